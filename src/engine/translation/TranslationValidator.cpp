#include "engine/translation/TranslationValidator.h"

#include "engine/translation/LanguageFiles.h"
#include "engine/translation/TranslationData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <map>
#include <regex>

namespace OrvaneEngine
{

namespace
{

enum class EKeyWordType
{
    None = 0,
    IsNew = 1,
    IsKey = 2,
    Color = 3,
    LocalizationParameter = 4,
};
ENUM_NAMES(EKeyWordType, None, IsNew, IsKey, Color, LocalizationParameter)

constexpr int ColumnCount = 4;
constexpr int TextColumn = 3;
const std::vector<std::string> ForbiddenCharacters = {"\u2013", "\u2026", "\u201D", "\u00B4", "\u201E", "\u201C", "\u2019"};

std::vector<std::string> ValidatorLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size())
    {
        auto end = text.find_first_of("\r\n", start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    if (!lines.empty() && lines.back().empty())
    {
        lines.pop_back();
    }
    return lines;
}

bool IsQuoted(const std::string& piece)
{
    return piece.size() >= 2 && piece.front() == '"' && piece.back() == '"';
}

/// Splits at every colon, then glues back pieces that are not quoted columns, so colons inside a text stay in it.
std::vector<std::string> SplitColumns(const std::string& line)
{
    std::vector<std::string> pieces = Platform::Split(line, ':');
    for (std::size_t i = pieces.size(); i-- > 1;)
    {
        if (!IsQuoted(pieces[i]))
        {
            pieces[i - 1] += ":" + pieces[i];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return pieces;
}

int CountKeyword(EKeyWordType type, const std::string& column)
{
    static const std::regex color(R"(<color=#([A-Fa-f0-9]{6})>.*?<\/color>)");
    static const std::regex parameter(R"(\{[0-9]\}{1})");
    switch (type)
    {
    case EKeyWordType::IsKey:
        return Platform::StartsWith(column, "\"<key>") ? 1 : 0;
    case EKeyWordType::Color:
        return static_cast<int>(std::distance(std::sregex_iterator(column.begin(), column.end(), color), std::sregex_iterator()));
    case EKeyWordType::LocalizationParameter:
        return static_cast<int>(std::distance(std::sregex_iterator(column.begin(), column.end(), parameter), std::sregex_iterator()));
    default:
        return 0;
    }
}

using SKeywordCounts = std::map<EKeyWordType, int>;

/// The keywords of the text column of each English line, by its first column.
std::map<std::string, SKeywordCounts> EnglishKeywords(std::string_view englishText)
{
    std::map<std::string, SKeywordCounts> result;
    auto lines = ValidatorLines(englishText);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        auto columns = SplitColumns(lines[i]);
        if (columns.size() != ColumnCount)
        {
            continue;
        }
        SKeywordCounts counts;
        for (auto type : {EKeyWordType::IsKey, EKeyWordType::Color, EKeyWordType::LocalizationParameter})
        {
            if (int count = CountKeyword(type, columns[TextColumn]); count > 0)
            {
                counts[type] = count;
            }
        }
        result[columns[0]] = counts;
    }
    return result;
}

void CheckLine(const std::string& line, const std::map<std::string, SKeywordCounts>* english, std::vector<std::string>& errors)
{
    auto columns = SplitColumns(line);
    const std::string& key = columns[0];
    if (columns.size() != ColumnCount || line.empty() || line.front() != '"' || line.back() != '"')
    {
        errors.push_back("Line with ID __" + key + "__ has wrong amount of columns! Most likely the line is badly formatted.");
        return;
    }
    for (int c = 0; c < ColumnCount; ++c)
    {
        const std::string& column = columns[static_cast<std::size_t>(c)];
        if (column.empty())
        {
            continue;
        }
        const SKeywordCounts* reference = nullptr;
        if (english)
        {
            auto found = english->find(key);
            if (found == english->end())
            {
                errors.push_back("Base language reference not found for localization key: __" + key + "__");
            }
            else
            {
                reference = &found->second;
            }
        }
        bool forbidden = false;
        if (c == TextColumn)
        {
            for (const auto& character : ForbiddenCharacters)
            {
                forbidden = forbidden || column.find(character) != std::string::npos;
            }
        }
        if (forbidden)
        {
            std::string joined;
            for (const auto& character : ForbiddenCharacters)
            {
                joined += (joined.empty() ? "" : ",") + character;
            }
            errors.push_back("Line with ID __" + key + "__ in column: __" + column + "__ has one or more forbidden characters of [" +
                             joined + "]");
        }
        else if (!IsQuoted(column))
        {
            errors.push_back(Platform::Format("Line with ID __{0}__ in column: __{1}__ is missing mandatory start or end character __{2}__",
                                              key, column, "\""));
        }
        else if (reference && c == TextColumn)
        {
            for (const auto& [type, expected] : *reference)
            {
                int count = CountKeyword(type, column);
                if (count == expected)
                {
                    continue;
                }
                errors.push_back(
                    Platform::Format(count == 0 ? "Line with ID __{0}__ in column: __{1}__ is missing keyword of type __{2}__"
                                                : "Line with ID __{0}__ in column: __{1}__ has wrong amount of keywords of type __{2}__",
                                     key, column, Platform::EnumName(type)));
            }
        }
    }
    if (columns[TextColumn] == "\"\"")
    {
        errors.push_back("Line: __" + line + "__ has empty localization!");
    }
}

} // namespace

std::vector<std::string> CTranslationValidator::ValidateFile(std::string_view name, std::string_view text, std::string_view englishText)
{
    std::map<std::string, SKeywordCounts> english;
    if (!englishText.empty())
    {
        english = EnglishKeywords(englishText);
    }
    std::vector<std::string> errors;
    auto lines = ValidatorLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        CheckLine(lines[i], englishText.empty() ? nullptr : &english, errors);
    }
    for (auto& error : errors)
    {
        error = std::string(name) + ": " + error;
    }
    return errors;
}

int CTranslationValidator::ValidateAll(const CBuiltInResources& resources)
{
    auto list = CLanguageFiles::Find(resources, CLanguageFiles::ListName);
    std::vector<std::string> names;
    for (const auto& line : list ? ValidatorLines(list->Text) : std::vector<std::string>{})
    {
        names.push_back(Platform::Trim(line));
    }
    if (auto en = std::ranges::find(names, "en"); en != names.end())
    {
        std::iter_swap(names.begin(), en);
    }
    if (names.empty())
    {
        Platform::LogError("No supported languages found in localizations");
        return 1;
    }
    int errorCount = 0;
    auto report = [&errorCount](const std::string& message)
    {
        Platform::LogError("{}", message);
        ++errorCount;
    };
    std::vector<std::string> texts;
    for (const auto& name : names)
    {
        auto file = CLanguageFiles::Find(resources, name);
        if (!file)
        {
            report("Text asset file not found at: " + name);
        }
        texts.push_back(file ? file->Text : std::string());
        // The loader's own reading comes first: a file it cannot read ends the run.
        try
        {
            CTranslationData data;
            data.Parse(texts.back(), true);
        }
        catch (const std::exception& error)
        {
            report(Platform::Format("Parsing of language {0} failed", name));
            report(error.what());
            return errorCount;
        }
    }
    Platform::LogInfo("{}", "VALIDATING: " + Platform::ToUpper(names[0]));
    auto baseErrors = ValidateFile(names[0], texts[0], "");
    Platform::LogInfo("{}", "END OF VALIDATION: " + Platform::ToUpper(names[0]));
    if (!baseErrors.empty())
    {
        // English is every other file's reference: a broken line there stops the run.
        report(baseErrors.front());
        return errorCount;
    }
    Platform::LogInfo("{}", "Parsing base language: " + Platform::ToUpper(names[0]));
    Platform::LogInfo("{}", "Parsing finished: " + Platform::ToUpper(names[0]));
    for (std::size_t i = 1; i < names.size(); ++i)
    {
        Platform::LogInfo("{}", "VALIDATING: " + Platform::ToUpper(names[i]));
        for (const auto& error : ValidateFile(names[i], texts[i], texts[0]))
        {
            report(error);
        }
        Platform::LogInfo("{}", "END OF VALIDATION: " + Platform::ToUpper(names[i]));
    }
    return errorCount;
}

std::vector<std::string> CTranslationValidator::MissingTextKeys(const CBuiltInResources& resources, const std::vector<std::string>& keys)
{
    CTranslationData english;
    if (auto file = CLanguageFiles::Find(resources, "en"))
    {
        english.Parse(file->Text, true);
    }
    std::vector<std::string> missing;
    for (const auto& key : keys)
    {
        if (!english.KeyExists(key))
        {
            missing.push_back(key);
        }
    }
    return missing;
}

} // namespace OrvaneEngine
