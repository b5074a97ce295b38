#pragma once

#include "engine/events/Event.h"
#include "engine/locale/LanguageCodes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// The game's texts in the player's language, and the event that tells the texts on screen to follow a change.
class ITranslation
{
public:
    virtual ~ITranslation() = default;

    /// The device's language, or English when the game has no texts in it.
    virtual ELanguageCode SystemLanguage() const = 0;
    /// The language whose file is loaded; None until a language is set.
    virtual ELanguageCode CurrentLanguage() const = 0;
    /// Raised with the service after each switch of language.
    virtual CEvent<ITranslation>& OnLanguageChanged() = 0;
    /// The text of a key in the current language, else in English; nothing for an unknown key.
    virtual std::optional<std::string> GetText(std::string_view key) const = 0;
    /// The text of a key with its "{0}" holes filled; nothing for a key English does not have.
    virtual std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const = 0;
    /// Switches every text to the language; None stands for the device's language.
    virtual void SetLanguage(ELanguageCode language) = 0;
};

} // namespace OrvaneEngine
