#pragma once

#include "engine/locale/LanguageCodes.h"

namespace OrvaneEngine
{

/// The game's texts in the current language.
// PENDING: text look-up, text resources and the language-changed event are to come with the translation service.
class ITranslation
{
public:
    virtual ~ITranslation() = default;

    /// The device's language, or English when the game has no texts in it.
    virtual ELanguageCode GetSystemLanguage() const = 0;
    virtual ELanguageCode GetLanguage() const = 0;
    /// Switches every text to the language.
    virtual void SetLanguage(ELanguageCode language) = 0;
};

} // namespace OrvaneEngine
