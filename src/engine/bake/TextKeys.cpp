/*
 * Gathers the text keys of the English language file so that names used in content can be looked
 * up among them. Load finds a file in the texts folder whose stem is en and reads it by its
 * extension: YAML gives its top-level keys, anything else is read as lines of quoted columns. Each
 * such line passes the translators' checker, then LengthProblem, before its key is stored, and the
 * first fault ends the load with an exception.
 */
#include "engine/bake/TextKeys.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "engine/translation/TextAssetReader.h"
#include "engine/translation/TranslationValidationCheckerCsv.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace OrvaneEngine
{

namespace TextKeysDetail
{

/// Why a line's text does not fit the maximum length it gives its translators, or nothing when it fits. An empty
/// maximum sets no limit; lengths count UTF-16 units, as the game cuts texts.
std::optional<std::string> LengthProblem(const std::vector<std::string>& columns)
{
    // The columns are indexed without a size check, so the line must already have passed
    // CheckLine, as it has in Load.
    const std::string maximum = CTranslationValidationCheckerCsv::Unquoted(columns[2]);
    if (maximum.empty())
    {
        return std::nullopt;
    }
    std::size_t limit = 0;
    const auto [end, error] = std::from_chars(maximum.data(), maximum.data() + maximum.size(), limit);
    // Parsing stops at the first character that is no digit, so "12a" leaves end short of the
    // text's end. A sign, a leading space or a number too large for size_t sets error instead.
    if (error != std::errc() || end != maximum.data() + maximum.size())
    {
        return "the maximum length \"" + maximum + "\" is not a whole number";
    }
    const std::size_t length = Platform::Utf16Length(CTranslationValidationCheckerCsv::Unquoted(columns[3]));
    // A text exactly at its limit fits: with a maximum of 12, 12 units pass and 13 are reported. A
    // character outside the basic plane, such as an emoji, counts as two.
    if (length > limit)
    {
        return "the text of \"" + CTranslationValidationCheckerCsv::Unquoted(columns[0]) + "\" is " + std::to_string(length) +
               " characters long, over its maximum of " + maximum;
    }
    return std::nullopt;
}

} // namespace TextKeysDetail

std::unique_ptr<CLanguageFileKeys> CLanguageFileKeys::Load(const std::filesystem::path& content)
{
    std::filesystem::path folder = content / "texts";
    if (!std::filesystem::is_directory(folder))
    {
        return nullptr;
    }
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        // The stem is compared in lower case, so EN.txt matches too, while a folder called en is
        // passed over.
        if (entry.is_regular_file() && Platform::ToLower(entry.path().stem().string()) == "en")
        {
            found = entry.path();
            break;
        }
    }
    if (found.empty())
    {
        return nullptr;
    }
    auto keys = std::make_unique<CLanguageFileKeys>();
    keys->_file = "texts/" + found.filename().string();
    keys->_source = "content/" + keys->_file;
    if (found.extension() == ".yaml" || found.extension() == ".yml")
    {
        Platform::CJson map = Platform::LoadYamlFile(found.string());
        for (const auto& [key, value] : map.AsObject())
        {
            // Names that start with two underscores are left out, so Contains answers false for
            // them.
            if (!key.starts_with("__"))
            {
                keys->_keys.insert(key);
            }
        }
        return keys;
    }
    const std::string text = Platform::ReadFile(found).value_or(std::string());
    // The same rules as the translators' check, on the English file alone.
    CTranslationValidationCheckerCsv checker;
    CTextAssetReader reader(text);
    for (std::string line; reader.Next(line);)
    {
        // The first line is a header for translators; blank lines carry nothing.
        if (reader.LineNumber() == 1 || line.empty())
        {
            continue;
        }
        // This must come before the columns are used, since LengthProblem relies on all four being
        // there.
        const auto problems = checker.CheckLine(line, true);
        if (!problems.empty())
        {
            throw Platform::CContentError(keys->_source + ":" + std::to_string(reader.LineNumber()) + ": " + problems.front() +
                                          " (a line is \"key\":\"comment\":\"max length\":\"text\")");
        }
        const auto columns = CTranslationValidationCheckerCsv::SplitColumns(line);
        if (auto problem = TextKeysDetail::LengthProblem(columns))
        {
            throw Platform::CContentError(keys->_source + ":" + std::to_string(reader.LineNumber()) + ": " + *problem);
        }
        keys->_keys.insert(CTranslationValidationCheckerCsv::Unquoted(columns.front()));
    }
    return keys;
}

} // namespace OrvaneEngine
