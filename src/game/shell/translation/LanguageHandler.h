#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/locale/LanguageCodes.h"

#include <string>
#include <vector>

namespace Morvik
{

/// The languages the game offers, by their codes, in the order the language menu lists them.
class CLanguageHandler final
{
public:
    CLanguageHandler() = delete;

    /// Code text to language, in menu order.
    static const Platform::COrderedMap<std::string, OrvaneEngine::ELanguageCode>& LanguagesDb();
    /// The languages in menu order: one button each.
    static std::vector<OrvaneEngine::ELanguageCode> ValidLanguages();
};

} // namespace Morvik
