#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/locale/LanguageCodes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// Marks of an entry: not yet translated, or an alias of another key.
enum class ETranslationFlags : std::int32_t
{
    None = 1,
    IsNew = 2,
    IsKey = 4,
};
ENUM_NAMES(ETranslationFlags, None, IsNew, IsKey)

/// How a text asks to be fitted; only files of the older layout carry one.
enum class ETextShowModifier : std::int32_t
{
    none = 0,
    scale = 1,
    scaleToWidth = 2,
    scaleToParentSprite = 3,
};
ENUM_NAMES(ETextShowModifier, none, scale, scaleToWidth, scaleToParentSprite)

struct SShowModifier
{
    ETextShowModifier Modifier = ETextShowModifier::none;
    int Value = 0;
};

/// The entries of one language file, by key.
class CTranslationData final
{
public:
    struct STranslationValue
    {
        std::string Text;
        /// Bits of ETranslationFlags; entries start with none set.
        std::int32_t Flag = 0;
        SShowModifier ShowModifier;
    };

    CTranslationData() = default;
    CTranslationData(ELanguageCode language, bool doEscapeTags);

    /// Loads the language's file from the built-in resources; a missing file leaves the entries as they are.
    /// A file that fails to parse logs the language and the error and throws it on.
    void Load(ELanguageCode language, bool doEscapeTags);
    /// The current layout: four quoted fields joined by colons (key, comment, length, text).
    void Parse(std::string_view text, bool doEscapeTags);
    /// One JSON object of key to text; no markers.
    void ParseJson(std::string_view text, bool doEscapeTags);
    /// The earlier layout, with an optional font line and show modifiers.
    void ParseOld(std::string_view text);

    bool KeyExists(std::string_view key) const;
    /// Nothing for a missing key or an entry not yet translated; an alias gives its target's text.
    std::optional<std::string> GetText(std::string_view key) const;
    bool HasFlag(std::string_view key, ETranslationFlags flag) const;
    bool GetTextShowModifier(std::string_view key, SShowModifier& modifier) const;
    std::vector<std::string> GetAllValues() const;
    void Clear() { _data.clear(); }
    const std::string& CurrentFont() const { return _currentFont; }
    std::size_t Count() const { return _data.size(); }

    ELanguageCode CurrentLang = ELanguageCode::En;

private:
    void AddEntry(std::string key, STranslationValue value);
    std::optional<std::string> Resolve(std::string_view key, int depth) const;

    std::unordered_map<std::string, STranslationValue> _data;
    std::string _currentFont;
};

/// A language file that cannot be read, such as one with a key twice.
class CTranslationParseError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace OrvaneEngine
