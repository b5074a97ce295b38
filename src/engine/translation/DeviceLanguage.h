#pragma once

#include "platform/core/text/EnumNames.h"

#include <string>

namespace OrvaneEngine
{

/// The device's language as the system names it.
enum class ESystemLanguage
{
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Dutch,
    English,
    French,
    German,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
    Vietnamese,
    Other,
};
ENUM_NAMES(ESystemLanguage, Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Dutch, English, French, German, Hindi,
           Hungarian, Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Romanian, Russian, Slovak, Spanish, Swedish, Turkish,
           Ukrainian, Vietnamese, Other)

/// The language of the device's default locale. On a desktop the locale comes from the environment (LC_ALL,
/// LC_MESSAGES, LANG, as "cs_CZ.UTF-8").
class CDeviceLanguage final
{
public:
    CDeviceLanguage() = delete;

    /// The locale's language code in lower case ("cs", "zh"); empty when the device names none.
    static std::string LocaleLanguageCode();
    /// The locale's language as the system names it.
    static ESystemLanguage Language();

    /// The system language of a locale name such as "pt_BR.UTF-8" or "zh-Hans".
    static ESystemLanguage FromLocale(std::string_view locale);

private:
    static std::string Locale();
};

} // namespace OrvaneEngine
