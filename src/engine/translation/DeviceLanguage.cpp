/*
 * Finds the user's language from the locale variables of the environment. Locale picks the raw
 * name, LocaleParts splits it into lower-case language and region, and FromLocale maps these to
 * ESystemLanguage. LocaleLanguageCode stops at the language part, so it can also return codes that
 * the table in FromLocale lacks.
 */
#include "engine/translation/DeviceLanguage.h"

#include "platform/core/text/Format.h"

#include <cstdlib>
#include <utility>

namespace OrvaneEngine
{

namespace
{

/// The language part and the rest of a locale name, lower case: "zh_Hant.UTF-8" is ("zh", "hant").
std::pair<std::string, std::string> LocaleParts(std::string_view locale)
{
    // Cuts off the encoding and modifier; with neither present, end is npos and the whole name is
    // kept.
    auto end = locale.find_first_of(".@");
    std::string name = Platform::ToLower(locale.substr(0, end));
    auto separator = name.find_first_of("_-");
    if (separator == std::string::npos)
    {
        return {name, ""};
    }
    // Splits at the first separator only, so "zh-Hant-TW" becomes ("zh", "hant-tw") and the script
    // stays at the front of the second part, where FromLocale looks for it.
    return {name.substr(0, separator), name.substr(separator + 1)};
}

} // namespace

std::string CDeviceLanguage::Locale()
{
    // The order is the POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A
    // variable set to an empty string counts as unset and the search goes on.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
        {
            return value;
        }
    }
    return "";
}

std::string CDeviceLanguage::LocaleLanguageCode()
{
    std::string locale = Locale();
    // "C" and "POSIX" are the absence of a locale, not a language.
    if (locale == "C" || locale == "POSIX" || Platform::StartsWith(locale, "C."))
    {
        return "";
    }
    return LocaleParts(locale).first;
}

ESystemLanguage CDeviceLanguage::Language()
{
    return FromLocale(Locale());
}

// Unknown means that no language was named, while Other means one that the table does not list.
// The region matters for Chinese alone: "pt_BR" and "pt_PT" both give Portuguese.
ESystemLanguage CDeviceLanguage::FromLocale(std::string_view locale)
{
    auto [language, region] = LocaleParts(locale);
    if (language.empty() || language == "c" || language == "posix")
    {
        return ESystemLanguage::Unknown;
    }
    if (language == "zh")
    {
        // A script decides before any territory after it: "zh_Hans_HK" has the region "hans_hk",
        // which matches the "hans" prefix and not "hk". A bare "zh" or an unlisted region falls
        // through to plain Chinese.
        if (region == "hans" || region == "cn" || region == "sg" || Platform::StartsWith(region, "hans"))
        {
            return ESystemLanguage::ChineseSimplified;
        }
        if (region == "hant" || region == "tw" || region == "hk" || region == "mo" || Platform::StartsWith(region, "hant"))
        {
            return ESystemLanguage::ChineseTraditional;
        }
        return ESystemLanguage::Chinese;
    }
    // Indonesian is listed twice because "in" is the former ISO 639 code for "id".
    static constexpr std::pair<std::string_view, ESystemLanguage> Table[] = {
        {"ar", ESystemLanguage::Arabic},     {"cs", ESystemLanguage::Czech},      {"nl", ESystemLanguage::Dutch},
        {"en", ESystemLanguage::English},    {"fr", ESystemLanguage::French},     {"de", ESystemLanguage::German},
        {"hi", ESystemLanguage::Hindi},      {"hu", ESystemLanguage::Hungarian},  {"id", ESystemLanguage::Indonesian},
        {"in", ESystemLanguage::Indonesian}, {"it", ESystemLanguage::Italian},    {"ja", ESystemLanguage::Japanese},
        {"ko", ESystemLanguage::Korean},     {"pl", ESystemLanguage::Polish},     {"pt", ESystemLanguage::Portuguese},
        {"ro", ESystemLanguage::Romanian},   {"ru", ESystemLanguage::Russian},    {"sk", ESystemLanguage::Slovak},
        {"es", ESystemLanguage::Spanish},    {"sv", ESystemLanguage::Swedish},    {"tr", ESystemLanguage::Turkish},
        {"uk", ESystemLanguage::Ukrainian},  {"vi", ESystemLanguage::Vietnamese},
    };
    for (const auto& [code, system] : Table)
    {
        if (language == code)
        {
            return system;
        }
    }
    return ESystemLanguage::Other;
}

} // namespace OrvaneEngine
