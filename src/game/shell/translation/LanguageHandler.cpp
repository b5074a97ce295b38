/*
 * Holds the table of offered languages and derives the plain language list from it, so a new table
 * entry appears in both.
 */
#include "game/shell/translation/LanguageHandler.h"

namespace Morvik
{

const Platform::COrderedMap<std::string, OrvaneEngine::ELanguageCode>& CLanguageHandler::LanguagesDb()
{
    using L = OrvaneEngine::ELanguageCode;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const Platform::COrderedMap<std::string, L> languages{
        {"en", L::En}, {"de", L::De},       {"es", L::Es}, {"fr", L::Fr}, {"it", L::It},           {"cs", L::Cs},
        {"pl", L::Pl}, {"pt_br", L::Pt_Br}, {"tr", L::Tr}, {"ph", L::Ph}, {"uk", L::Uk},           {"vi", L::Vi},
        {"id", L::Id}, {"ja", L::Ja},       {"ko", L::Ko}, {"hi", L::Hi}, {"zh-Hans", L::Zh_Hans}, {"zh-Hant", L::Zh_Hant},
    };
    return languages;
}

std::vector<OrvaneEngine::ELanguageCode> CLanguageHandler::ValidLanguages()
{
    std::vector<OrvaneEngine::ELanguageCode> languages;
    for (const auto& [code, language] : LanguagesDb())
    {
        languages.push_back(language);
    }
    return languages;
}

} // namespace Morvik
