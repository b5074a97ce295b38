/*
 * Turns the text of a language file into a map from key to entry and answers lookups from it. Load
 * finds the file and passes it to Parse; ParseJson and ParseOld fill the same map from other
 * layouts. Each parser clears the map first and adds through AddEntry, which throws on a repeated
 * key, so a failed parse leaves the entries read up to that point. Markers at parse time become
 * flag bits, and Resolve acts on those bits when a text is asked for.
 */
#include "engine/translation/TranslationData.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/json/Json.h"
#include "engine/translation/LanguageFiles.h"

#include <regex>

namespace OrvaneEngine
{

namespace
{

// The closing quote of one field, the colon and the opening quote of the next, so a colon inside a
// text does not split it.
constexpr std::string_view FieldSeparator = "\":\"";
constexpr std::string_view KeyMarker = "<key>";
constexpr std::string_view NewMarker = "<new>";
// An alias chain longer than this is taken as a loop and answers nothing.
constexpr int MaxAliasDepth = 16;

// The lines are views into the given text, which must outlive them. "a\r\n\nb\n" gives "a", an
// empty line and "b": the pair is one end, and the last end adds nothing.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n' || text[i] == '\r')
        {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size())
    {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// The outermost quotes stay on the first and last field: "k":"c":"9":"Play" gives "k, then c, then
// 9, then Play". Parse removes them with TrimQuotes.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (auto at = line.find(FieldSeparator); at != std::string_view::npos; at = line.find(FieldSeparator, start))
    {
        fields.push_back(line.substr(start, at - start));
        start = at + FieldSeparator.size();
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Takes off all quotes at both ends, not just one pair.
std::string TrimQuotes(std::string_view field)
{
    while (!field.empty() && field.front() == '"')
    {
        field.remove_prefix(1);
    }
    while (!field.empty() && field.back() == '"')
    {
        field.remove_suffix(1);
    }
    return std::string(field);
}

// Files hold a line break as a backslash followed by n. Those two characters shrink to one, so the
// search goes on at the next position.
std::string UnescapeLineBreaks(std::string text)
{
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    {
        text.replace(at, 2, "\n");
    }
    return text;
}

} // namespace

CTranslationData::CTranslationData(ELanguageCode language, bool doEscapeTags)
{
    Load(language, doEscapeTags);
}

void CTranslationData::Load(ELanguageCode language, bool doEscapeTags)
{
    // Set before the file is looked for, so it names the language asked for even when there is no
    // file.
    CurrentLang = language;
    auto file = CLanguageFiles::Find(Platform::EnumName(language));
    if (!file)
    {
        return;
    }
    try
    {
        Parse(file->Text, doEscapeTags);
    }
    catch (const std::exception& error)
    {
        Platform::LogError("{}", Platform::Format("Parsing of language {0} failed", Platform::EnumName(language)));
        Platform::LogError("{}", error.what());
        throw;
    }
}

void CTranslationData::Parse(std::string_view text, bool doEscapeTags)
{
    _data.clear();
    for (std::string_view line : SplitLines(text))
    {
        auto fields = SplitFields(line);
        // Blank and short lines are passed over without a message; fields after the fourth are
        // ignored.
        if (fields.size() < 4)
        {
            continue;
        }
        STranslationValue value;
        std::string raw = TrimQuotes(fields[3]);
        value.Text = raw;
        // Without doEscapeTags the markers stay in the text as ordinary characters and no flag is
        // set.
        if (doEscapeTags)
        {
            if (Platform::StartsWith(value.Text, KeyMarker))
            {
                // For an alias the text left after the marker is the key of the other entry:
                // "<key>ok" is stored as "ok" with IsKey, and Resolve looks "ok" up.
                value.Text = value.Text.substr(KeyMarker.size());
                value.Flag |= static_cast<std::int32_t>(ETranslationFlags::IsKey);
            }
            if (Platform::StartsWith(raw, NewMarker))
            {
                value.Text = raw.substr(NewMarker.size());
                value.Flag |= static_cast<std::int32_t>(ETranslationFlags::IsNew);
            }
        }
        value.Text = UnescapeLineBreaks(std::move(value.Text));
        AddEntry(TrimQuotes(fields[0]), std::move(value));
    }
}

void CTranslationData::ParseJson(std::string_view text, bool /*doEscapeTags*/)
{
    _data.clear();
    auto document = Platform::CJson::Parse(text);
    for (const auto& [key, value] : document.AsObject())
    {
        // The flag is 0 and the modifier the default, so a text beginning with "<key>" is returned
        // as it stands and not followed as an alias.
        AddEntry(key, STranslationValue{value.AsString(), 0, {}});
    }
}

void CTranslationData::ParseOld(std::string_view text)
{
    _data.clear();
    static const std::regex threeFields(R"re(^"([^"]+)":"([^"]*)":"([^"]+)"(:"([^"]*)")*$)re");
    static const std::regex fourFields(R"re(^"([^"]+)":"([^"]*)":"([^"]*)":"([^"]+)"(:"([^"]*)")*$)re");
    static const std::regex fontLine(R"re(^Font:"([^"]*)"$)re");
    bool fontSeen = false;
    for (std::string_view view : SplitLines(text))
    {
        std::string line(view);
        std::smatch match;
        if (!fontSeen && std::regex_match(line, match, fontLine))
        {
            _currentFont = match[1].str();
            fontSeen = true;
            continue;
        }
        std::string key;
        std::string valueText;
        std::string modifier;
        // Four fields are tried first because the three-field pattern accepts such a line too and
        // would take its third field as the text. For "k":"note":"12":"Play":"2;80" the key is k,
        // the text Play and the modifier 2;80, since a repeated group keeps its last match.
        if (std::regex_match(line, match, fourFields))
        {
            key = match[1].str();
            valueText = match[4].str();
            modifier = match[6].str();
        }
        else if (std::regex_match(line, match, threeFields))
        {
            key = match[1].str();
            valueText = match[3].str();
            modifier = match[5].str();
        }
        else
        {
            continue;
        }
        STranslationValue value;
        value.Text = UnescapeLineBreaks(valueText);
        // Here the new marker counts anywhere in the text, not just at its start, and it stays in
        // the stored text.
        if (value.Text.find(NewMarker) != std::string::npos)
        {
            value.Flag |= static_cast<std::int32_t>(ETranslationFlags::IsNew);
        }
        if (Platform::StartsWith(value.Text, KeyMarker))
        {
            value.Flag |= static_cast<std::int32_t>(ETranslationFlags::IsKey);
            value.Text = value.Text.substr(KeyMarker.size());
        }
        if (!modifier.empty())
        {
            // The kind comes first and the amount second: "2;80" gives scaleToWidth with 80, while
            // "2" alone leaves the amount at 0. A part that is not a number leaves its default.
            auto parts = Platform::Split(modifier, ';');
            if (auto kind = Platform::ParseInt32(parts[0]))
            {
                value.ShowModifier.Modifier = static_cast<ETextShowModifier>(*kind);
            }
            if (parts.size() == 2)
            {
                if (auto amount = Platform::ParseInt32(parts[1]))
                {
                    value.ShowModifier.Value = *amount;
                }
            }
        }
        AddEntry(std::move(key), std::move(value));
    }
}

void CTranslationData::AddEntry(std::string key, STranslationValue value)
{
    // Checked by hand because emplace would quietly keep the first entry and drop the second.
    if (_data.contains(key))
    {
        throw CTranslationParseError(Platform::Format("An item with the same key has already been added. Key: {0}", key));
    }
    _data.emplace(std::move(key), std::move(value));
}

// Flags are not looked at: an entry marked as new exists, although GetText gives nothing for it.
bool CTranslationData::KeyExists(std::string_view key) const
{
    return !key.empty() && _data.contains(std::string(key));
}

std::optional<std::string> CTranslationData::GetText(std::string_view key) const
{
    return Resolve(key, 0);
}

// Follows aliases from entry to entry. The first lookup has depth 0, so up to 16 aliases in a row
// can be followed; two that name each other stop at depth 17 with nothing.
std::optional<std::string> CTranslationData::Resolve(std::string_view key, int depth) const
{
    auto found = _data.find(std::string(key));
    if (found == _data.end() || depth > MaxAliasDepth)
    {
        return std::nullopt;
    }
    const auto& value = found->second;
    // Tested before the alias bit because ParseOld can set both, and an untranslated entry then
    // gives nothing.
    if ((value.Flag & static_cast<std::int32_t>(ETranslationFlags::IsNew)) != 0)
    {
        return std::nullopt;
    }
    if ((value.Flag & static_cast<std::int32_t>(ETranslationFlags::IsKey)) != 0)
    {
        return Resolve(value.Text, depth + 1);
    }
    return value.Text;
}

// None is the bit 1 and not 0, and no parser sets it, so asking for None gives false for parsed
// entries.
bool CTranslationData::HasFlag(std::string_view key, ETranslationFlags flag) const
{
    auto found = _data.find(std::string(key));
    auto bits = static_cast<std::int32_t>(flag);
    return found != _data.end() && (found->second.Flag & bits) == bits;
}

bool CTranslationData::GetTextShowModifier(std::string_view key, SShowModifier& modifier) const
{
    modifier = {};
    if (key.empty())
    {
        return false;
    }
    auto found = _data.find(std::string(key));
    if (found == _data.end())
    {
        return false;
    }
    // This is the entry's own modifier; an alias is not followed to its target here.
    modifier = found->second.ShowModifier;
    return true;
}

// Gives the stored texts without resolving them: an alias yields its target's key, entries marked
// as new are included, and the order is that of the hash map.
std::vector<std::string> CTranslationData::GetAllValues() const
{
    std::vector<std::string> values;
    values.reserve(_data.size());
    for (const auto& [key, value] : _data)
    {
        values.push_back(value.Text);
    }
    return values;
}

} // namespace OrvaneEngine
