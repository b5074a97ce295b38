/*
 * Keeps two sets of entries, English loaded in Init and the chosen language loaded by SetLanguage
 * or ChangeLanguage, and answers text lookups from the chosen one first and English second. Init
 * also works out the system language from the device's language, the supported list and the
 * candidate table, and creates the event, so it has to run before a language is set. SetLanguage
 * must come before ChangeLanguage and GetAllValues, which throw without loaded data. Both setters
 * load first and raise the event last, because subscribers read their texts back through this
 * object.
 */
#include "engine/translation/Translation.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/build/Platform.h"
#include "engine/translation/LanguageFiles.h"

#include <algorithm>
#include <span>

namespace OrvaneEngine
{

namespace
{

// One device language with the language codes that may serve it, best first.
struct SLanguageCandidates
{
    ESystemLanguage Device;
    std::vector<ELanguageCode> Candidates;
};

// The order within a row is the preference: ChineseSimplified takes Zh_Hans when it is supported
// and Zh otherwise. A device language without a row ends as English in DetectLanguage.
const std::vector<SLanguageCandidates>& CandidateTable()
{
    using L = ELanguageCode;
    using S = ESystemLanguage;
    static const std::vector<SLanguageCandidates> table = {
        {S::Czech, {L::Cs, L::Sk}},
        {S::Slovak, {L::Sk, L::Cs}},
        {S::German, {L::De}},
        {S::English, {L::En}},
        {S::Spanish, {L::Es}},
        {S::French, {L::Fr}},
        {S::Portuguese, {L::Pt_Br, L::Pt}},
        {S::Ukrainian, {L::Uk}},
        {S::Russian, {L::Ru}},
        {S::Chinese, {L::Zh}},
        {S::ChineseSimplified, {L::Zh_Hans, L::Zh}},
        {S::ChineseTraditional, {L::Zh_Hant, L::Zh}},
        {S::Italian, {L::It}},
        {S::Vietnamese, {L::Vi}},
        {S::Japanese, {L::Ja}},
        {S::Romanian, {L::Ro}},
        {S::Hungarian, {L::Hu}},
        {S::Polish, {L::Pl}},
        {S::Indonesian, {L::Id}},
        {S::Turkish, {L::Tr}},
        {S::Korean, {L::Ko}},
        {S::Swedish, {L::Sv}},
        {S::Dutch, {L::Nl}},
        {S::Hindi, {L::Hi}},
        {S::Arabic, {L::Ar}},
    };
    return table;
}

bool Contains(const std::vector<ELanguageCode>& list, ELanguageCode code)
{
    return std::ranges::find(list, code) != list.end();
}

/// Logs every supported language the table never picks, so that a file nobody can reach is noticed.
[[maybe_unused]] void CheckLanguageUsage(const std::vector<ELanguageCode>& supported)
{
    std::vector<ELanguageCode> used;
    for (const auto& row : CandidateTable())
    {
        for (auto code : row.Candidates)
        {
            if (!Contains(used, code))
            {
                used.push_back(code);
            }
        }
    }
    // Ph stands in no row of the table, so without this entry a supported Ph would be logged as
    // unused.
    used.push_back(ELanguageCode::Hi);
    used.push_back(ELanguageCode::Ph);
    for (auto code : supported)
    {
        if (!Contains(used, code))
        {
            Platform::LogError(
                "{}", Platform::Format("Localization {0} exists but is not defined (not used) in CTranslation", Platform::EnumName(code)));
        }
    }
}

// Letter case is ignored, but spaces are not trimmed, so a name with a trailing space finds
// nothing.
std::optional<ELanguageCode> ParseLanguageName(std::string_view name)
{
    for (const auto& [value, text] : Platform::EnumEntries<ELanguageCode>())
    {
        if (Platform::ToLower(text) == Platform::ToLower(name))
        {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

void CTranslation::Init()
{
    if (_inited)
    {
        return;
    }
    _inited = true;
    DetectSystemLanguage();
    _defaultTranslationData = std::make_unique<CTranslationData>(ELanguageCode::En, true);
    // The preallocation size is read here, so a call to SetOnLanguageChangeEventAllocationSize
    // after Init has no effect on this event.
    _onLanguageChanged = std::make_unique<CEvent<ITranslation>>("translation", Object(), _languageChangeEventSizeToPreallocate);
}

void CTranslation::DetectSystemLanguage()
{
    // A missing list counts as an empty one, with which DetectLanguage can only answer English.
    auto supported = GetSupportedLanguages().value_or(std::vector<ELanguageCode>{});
    // Asked before the table because it goes by the locale's code and not by the device language;
    // when it holds, the table is not consulted.
    if (SystemLanguageIsHindi())
    {
        _systemLanguage = ELanguageCode::Hi;
        return;
    }
    if constexpr (CPlatform::IsEditor)
    {
        CheckLanguageUsage(supported);
    }
    _systemLanguage = DetectLanguage(CDeviceLanguage::Language(), supported);
}

// With Slovak as the device language and only En and Cs supported, the row gives Sk, which is not
// in the list, then Cs, which is returned. English is the answer even when the supported list does
// not contain it.
ELanguageCode CTranslation::DetectLanguage(ESystemLanguage deviceLanguage, const std::vector<ELanguageCode>& supported)
{
    for (const auto& row : CandidateTable())
    {
        if (row.Device != deviceLanguage)
        {
            continue;
        }
        for (auto code : row.Candidates)
        {
            if (Contains(supported, code))
            {
                return code;
            }
        }
    }
    return ELanguageCode::En;
}

bool CTranslation::SystemLanguageIsHindi() const
{
    if (CDeviceLanguage::LocaleLanguageCode() != "hi")
    {
        return false;
    }
    auto supported = GetSupportedLanguages();
    return supported && Contains(*supported, ELanguageCode::Hi);
}

void CTranslation::OnDestroy()
{
    if (_onLanguageChanged)
    {
        // Only the subscribers are dropped. The event object stays, so OnLanguageChanged() still
        // has something to refer to.
        _onLanguageChanged->Clear();
    }
    _translationData.reset();
    _defaultTranslationData.reset();
    CSingleton<CTranslation>::OnDestroy();
}

void CTranslation::SetLanguage(ELanguageCode language)
{
    if (language == _currentLanguage)
    {
        return;
    }
    // None asks for the system language found in Init, so _currentLanguage holds the real language
    // afterwards.
    _currentLanguage = language == ELanguageCode::None ? _systemLanguage : language;
    // Load leaves the entries alone when the language has no file. Starting from a new object
    // keeps the previous language's texts out in that case, and English answers instead.
    _translationData = std::make_unique<CTranslationData>();
    _translationData->Load(_currentLanguage, true);
    _onLanguageChanged->Invoke(*this);
}

// Loads into the existing data object, and does so even for the language already in use, which
// rereads its file and raises the event again.
void CTranslation::ChangeLanguage(ELanguageCode language)
{
    if (!_translationData)
    {
        throw std::logic_error("ChangeLanguage needs a language set first");
    }
    _currentLanguage = language;
    _translationData->Load(language, true);
    _onLanguageChanged->Invoke(*this);
}

std::optional<std::string> CTranslation::GetText(std::string_view key) const
{
    if (_translationData)
    {
        auto text = _translationData->GetText(key);
        // A missing key, an entry marked as new and an empty text all count as untranslated here
        // and go on to English.
        if (text && !text->empty())
        {
            return text;
        }
    }
    return GetTextDefaultLang(key);
}

std::optional<std::string> CTranslation::GetText(std::string_view key, std::span<const std::string> args) const
{
    // KeyExists asks the English entries alone, so English decides which keys can be formatted; a
    // key found only in the chosen language gives nothing here.
    if (!KeyExists(key))
    {
        return std::nullopt;
    }
    auto text = GetText(key);
    if (!text)
    {
        return std::nullopt;
    }
    return Platform::FormatText(*text, args);
}

std::optional<std::string> CTranslation::GetTextDefaultLang(std::string_view key) const
{
    return _defaultTranslationData ? _defaultTranslationData->GetText(key) : std::nullopt;
}

std::optional<std::string> CTranslation::GetTextPrefix(std::string_view key, std::string_view prefixText) const
{
    auto text = GetText(key);
    // A missing text becomes an empty one, so the result has a value in every case, at least the
    // prefix.
    return std::string(prefixText) + text.value_or("");
}

// Unlike the texts, modifiers have no English fallback: false comes back when no language is
// loaded or the chosen one lacks the key, and the modifier is then the default.
bool CTranslation::GetTextShowModifier(std::string_view key, SShowModifier& modifier) const
{
    modifier = {};
    return _translationData && _translationData->GetTextShowModifier(key, modifier);
}

bool CTranslation::KeyExists(std::string_view key) const
{
    return _defaultTranslationData && _defaultTranslationData->KeyExists(key);
}

std::vector<std::string> CTranslation::GetAllValues() const
{
    if (!_translationData)
    {
        throw std::logic_error("GetAllValues needs a language set first");
    }
    return _translationData->GetAllValues();
}

std::string CTranslation::FontName() const
{
    return _translationData ? _translationData->CurrentFont() : std::string();
}

std::string CTranslation::DefaultFontName() const
{
    return _defaultTranslationData ? _defaultTranslationData->CurrentFont() : std::string();
}

std::optional<std::vector<ELanguageCode>> CTranslation::GetSupportedLanguages()
{
    auto list = CLanguageFiles::Find(CLanguageFiles::ListName);
    if (!list)
    {
        return std::nullopt;
    }
    std::vector<ELanguageCode> languages;
    std::string_view text = list->Text;
    // The list's lines end like a language file's; a final line break ends the last line, not an empty one.
    std::size_t start = 0;
    while (start < text.size())
    {
        auto end = text.find_first_of("\r\n", start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        auto code = ParseLanguageName(line);
        // A blank line inside the list names no language and throws as well, and None is refused
        // although it is a valid enum name.
        if (!code || *code == ELanguageCode::None)
        {
            throw std::invalid_argument("Language code " + line + " not found");
        }
        languages.push_back(*code);
        if (end == std::string_view::npos)
        {
            break;
        }
        // Steps over "\r\n" as a single end; counting it as two would produce an empty line and so
        // throw.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return languages;
}

void CTranslation::ValidateAllLanguages()
{
    for (auto language : GetSupportedLanguages().value_or(std::vector<ELanguageCode>{}))
    {
        // The constructor loads and parses the file, and its exception ends the loop. A listed
        // language without a file passes, since Load returns quietly then.
        CTranslationData data(language, true);
    }
}

REGISTER_COMPONENT(CTranslation);

} // namespace OrvaneEngine
