#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/translation/ITranslation.h"

namespace OrvaneEngine
{

class IEventBus;

/// A scene's own view of the translation service: it forwards to the service and re-raises its language changes on
/// an event of its own, so the scene's listeners end with the scene and the service keeps no trace of them.
class CResetableTranslation final : public ITranslation,
                                    public Platform::CLifetimeOwner,
                                    public OrvaneFramework::IInitializable,
                                    public OrvaneFramework::IDestroyable
{
public:
    CResetableTranslation(ITranslation& rootTranslation, IEventBus& eventBus);

    ELanguageCode SystemLanguage() const override;
    ELanguageCode CurrentLanguage() const override;
    CEvent<ITranslation>& OnLanguageChanged() override { return _onLanguageChanged; }
    std::optional<std::string> GetText(std::string_view key) const override;
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const override;
    void SetLanguage(ELanguageCode language) override;

    void Initialize() override;
    void OnObjectDestroy() override { Clear(); }
    /// Drops the scene's listeners and lets go of the service; afterwards nothing is forwarded.
    void Clear();

private:
    void OnRootLanguageChanged(const ITranslation& translation);

    Platform::CServiceRef<ITranslation> _rootTranslation;
    CEvent<ITranslation> _onLanguageChanged;
};

} // namespace OrvaneEngine
