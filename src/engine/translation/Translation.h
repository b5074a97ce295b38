#pragma once

#include "engine/configs/Singleton.h"
#include "engine/translation/DeviceLanguage.h"
#include "engine/translation/ITranslation.h"
#include "engine/translation/TranslationData.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{

/// The translation service: the English entries and those of the chosen language side by side, English standing in
/// for whatever the chosen language lacks, and the language-changed event the texts on screen follow. It picks no
/// language by itself: the settings set the stored or detected one.
class CTranslation final : public CSingleton<CTranslation>, public ITranslation
{
public:
    static constexpr CSingletonAttribute SingletonAttribute{"", true};
    static constexpr std::size_t DefaultLanguageChangeEventSize = 100;

    ELanguageCode SystemLanguage() const override { return _systemLanguage; }
    ELanguageCode CurrentLanguage() const override { return _currentLanguage; }
    CEvent<ITranslation>& OnLanguageChanged() override { return *_onLanguageChanged; }
    std::optional<std::string> GetText(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const override;
    void SetLanguage(ELanguageCode language) override;

    /// Reloads the current entries with a language, without comparing or mapping it; needs an earlier SetLanguage.
    void ChangeLanguage(ELanguageCode language);
    std::optional<std::string> GetTextDefaultLang(std::string_view key) const;
    std::optional<std::string> GetTextPrefix(std::string_view key, std::string_view prefixText) const;
    bool GetTextShowModifier(std::string_view key, SShowModifier& modifier) const;
    /// Whether English has the key.
    bool KeyExists(std::string_view key) const;
    std::vector<std::string> GetAllValues() const;
    std::string FontName() const;
    std::string DefaultFontName() const;
    const CTranslationData* TranslationData() const { return _translationData.get(); }
    /// True when the device's locale is Hindi and the game ships Hindi texts.
    bool SystemLanguageIsHindi() const;

    /// The languages of the list file in its order; nothing when the list is missing. Throws for a line that
    /// names no language.
    static std::optional<std::vector<ELanguageCode>> GetSupportedLanguages();
    static void SetOnLanguageChangeEventAllocationSize(std::size_t size) { _languageChangeEventSizeToPreallocate = size; }
    /// Parses every supported language's file once, so that broken files show; throws the first failure.
    static void ValidateAllLanguages();

    /// The language chosen for a device language among the supported ones: the first candidate the list has,
    /// else English.
    static ELanguageCode DetectLanguage(ESystemLanguage deviceLanguage, const std::vector<ELanguageCode>& supported);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void DetectSystemLanguage();

    std::unique_ptr<CEvent<ITranslation>> _onLanguageChanged;
    ELanguageCode _currentLanguage = ELanguageCode::None;
    ELanguageCode _systemLanguage = ELanguageCode::None;
    std::unique_ptr<CTranslationData> _defaultTranslationData;
    std::unique_ptr<CTranslationData> _translationData;
    bool _inited = false;

    static inline std::size_t _languageChangeEventSizeToPreallocate = DefaultLanguageChangeEventSize;
};

} // namespace OrvaneEngine
