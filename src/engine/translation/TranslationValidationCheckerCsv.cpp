/*
 * Checks language files line by line and returns the problems as messages. A line is split into
 * its columns, and each column is tested against the rule of its type; in the full check, keyword
 * counts are also compared with those of the base language. ReadBaseLanguage collects those counts
 * and has to run before a Validate that is not basic, or no key finds its reference. The counts
 * stay in place between calls, so one reading serves many files.
 */
#include "engine/translation/TranslationValidationCheckerCsv.h"

#include "platform/core/text/Format.h"
#include "engine/translation/TextAssetReader.h"
#include "engine/translation/TranslationFilesLocator.h"

#include <regex>

namespace OrvaneEngine
{

namespace CsvCheckerDetail
{

/// The rule of one column: the keywords it may carry and the characters it may not.
struct SColumnRule
{
    std::vector<EKeyWordType> Keywords;
    std::vector<std::string> ForbiddenCharacters;
};

// Only the actual text has keywords and forbidden characters; the other columns share an empty
// rule, which leaves the quote check and, in the full check, the search for the key's reference.
const SColumnRule& RuleOf(EColumnType column)
{
    static const SColumnRule plain;
    static const SColumnRule text{{EKeyWordType::IsKey, EKeyWordType::Color, EKeyWordType::LocalizationParameter},
                                  {"\u2013", "\u2026", "\u201D", "\u00B4", "\u201E", "\u201C", "\u2019"}};
    return column == EColumnType::ActualText ? text : plain;
}

bool IsQuoted(const std::string& piece)
{
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one.
    return piece.size() >= 2 && piece.front() == CTranslationValidationCheckerCsv::Quote &&
           piece.back() == CTranslationValidationCheckerCsv::Quote;
}

// Expects the column with its quotes still on, which is why the key marker is looked for behind a
// quote.
int CountKeyword(EKeyWordType type, const std::string& column)
{
    // The shortest match is taken up to the closing tag, so two coloured parts in one text count
    // as two. Only six-digit colours with a closing tag count.
    static const std::regex color(R"(<color=#([A-Fa-f0-9]{6})>.*?<\/color>)");
    // One digit between braces: "{0} of {1}" counts 2, while "{10}" counts 0.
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

std::string Joined(const std::vector<std::string>& characters)
{
    std::string joined;
    for (const auto& character : characters)
    {
        joined += (joined.empty() ? "" : ",") + character;
    }
    return joined;
}

} // namespace CsvCheckerDetail

using namespace CsvCheckerDetail;

const std::vector<EColumnType>& CTranslationValidationCheckerCsv::Columns()
{
    static const std::vector<EColumnType> columns = {EColumnType::IdColumn, EColumnType::UsefulInformation, EColumnType::MaxCharacters,
                                                     EColumnType::ActualText};
    return columns;
}

// Separators inside a text split it too, so a piece that is not quoted on both sides is joined to
// the one before it. From the pieces "a", then "x, then y", the last is joined to the second,
// which is then quoted as a whole, leaving two columns.
std::vector<std::string> CTranslationValidationCheckerCsv::SplitColumns(const std::string& line)
{
    std::vector<std::string> pieces = Platform::Split(line, Separator);
    // Runs from the back so that a joined piece is itself tested in the next step and erasing does
    // not shift the pieces still to come. The first piece has none before it and is left as it is.
    for (std::size_t i = pieces.size(); i-- > 1;)
    {
        if (!IsQuoted(pieces[i]))
        {
            pieces[i - 1] += Separator + pieces[i];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return pieces;
}

std::string CTranslationValidationCheckerCsv::Unquoted(const std::string& column)
{
    return IsQuoted(column) ? column.substr(1, column.size() - 2) : column;
}

void CTranslationValidationCheckerCsv::ReadBaseLanguage(const STranslationFile& file)
{
    _baseKeywords.clear();
    CTextAssetReader reader(file.Text);
    std::string line;
    // Skips the heading line, as Validate does.
    reader.Next(line);
    while (reader.Next(line))
    {
        const auto columns = SplitColumns(line);
        if (columns.size() != Columns().size())
        {
            // Badly split lines are left out silently, so their keys have no reference later.
            continue;
        }
        CKeywordCounts counts;
        for (std::size_t c = 0; c < columns.size(); ++c)
        {
            for (auto keyword : RuleOf(Columns()[c]).Keywords)
            {
                // Zero counts are not stored; CheckColumn takes a missing keyword as nothing to
                // compare.
                if (const int count = CountKeyword(keyword, columns[c]); count > 0)
                {
                    counts[keyword] = count;
                }
            }
        }
        // The key keeps its quotes, just as CheckLine passes it on, so both sides match. A
        // repeated key replaces the earlier counts.
        _baseKeywords[columns[0]] = std::move(counts);
    }
}

// Appends its findings to problems. A missing reference does not stop the later checks, but a
// forbidden character or a missing quote ends the column, so at most one of those two is reported
// for it.
void CTranslationValidationCheckerCsv::CheckColumn(const std::string& key, EColumnType type, const std::string& column,
                                                   bool doOnlyBasicCheck, std::vector<std::string>& problems) const
{
    const CKeywordCounts* reference = nullptr;
    if (!doOnlyBasicCheck)
    {
        auto found = _baseKeywords.find(key);
        if (found == _baseKeywords.end())
        {
            problems.push_back("Base language reference not found for localization key: __" + key + "__");
        }
        else
        {
            reference = &found->second;
        }
    }
    const SColumnRule& rule = RuleOf(type);
    const bool forbidden = std::ranges::any_of(rule.ForbiddenCharacters, [&column](const std::string& character)
                                               { return column.find(character) != std::string::npos; });
    if (forbidden)
    {
        problems.push_back("Line with ID __" + key + "__ in column: __" + column + "__ has one or more forbidden characters of [" +
                           Joined(rule.ForbiddenCharacters) + "]");
        return;
    }
    if (!IsQuoted(column))
    {
        problems.push_back(Platform::Format("Line with ID __{0}__ in column: __{1}__ is missing mandatory start or end character __{2}__",
                                            key, column, std::string(1, Quote)));
        return;
    }
    // Null both in the basic check and when the base language lacks the key; there is nothing to
    // compare in either case.
    if (!reference)
    {
        return;
    }
    for (auto keyword : rule.Keywords)
    {
        auto expected = reference->find(keyword);
        if (expected == reference->end())
        {
            // A keyword the base text does not use is not checked, so a translation may add it
            // without a message.
            continue;
        }
        const int count = CountKeyword(keyword, column);
        // With {0} and {1} in the base text, a translation with one parameter has the wrong amount
        // and one with none is missing the keyword. Only the number counts, not which parameters
        // they are.
        if (count != expected->second)
        {
            problems.push_back(
                Platform::Format(count == 0 ? "Line with ID __{0}__ in column: __{1}__ is missing keyword of type __{2}__"
                                            : "Line with ID __{0}__ in column: __{1}__ has wrong amount of keywords of type __{2}__",
                                 key, column, Platform::EnumName(keyword)));
        }
    }
}

std::vector<std::string> CTranslationValidationCheckerCsv::CheckLine(const std::string& line, bool doOnlyBasicCheck) const
{
    std::vector<std::string> problems;
    const auto columns = SplitColumns(line);
    const std::string& key = columns[0];
    // The test for an empty line comes before front and back, which need at least one character. A
    // blank line is therefore reported as badly formatted.
    if (columns.size() != Columns().size() || line.empty() || line.front() != Quote || line.back() != Quote)
    {
        problems.push_back("Line with ID __" + key + "__ has wrong amount of columns! Most likely the line is badly formatted.");
        // The columns cannot be matched to their types in such a line, so no further check is
        // made.
        return problems;
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
    {
        if (!columns[c].empty())
        {
            CheckColumn(key, Columns()[c], columns[c], doOnlyBasicCheck, problems);
        }
    }
    // Catches a text column that is just a pair of quotes, which passes the quote check above.
    if (Unquoted(columns.back()).empty())
    {
        problems.push_back("Line: __" + line + "__ has empty localization!");
    }
    return problems;
}

// Problems come in line order with the file's name in front, and an empty result means none were
// found. An empty file gives none either, since there is no line to check.
std::vector<std::string> CTranslationValidationCheckerCsv::Validate(const STranslationFile& file, bool doOnlyBasicCheck)
{
    std::vector<std::string> problems;
    CTextAssetReader reader(file.Text);
    std::string line;
    // The first line names the columns for translators.
    reader.Next(line);
    while (reader.Next(line))
    {
        for (auto& problem : CheckLine(line, doOnlyBasicCheck))
        {
            problems.push_back(file.Name + ": " + problem);
        }
    }
    return problems;
}

} // namespace OrvaneEngine
