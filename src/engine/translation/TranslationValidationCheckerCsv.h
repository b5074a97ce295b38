#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/translation/ValidationChecker.h"

#include <map>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// What a column of a language file's line holds, in column order.
enum class EColumnType
{
    None = 0,
    IdColumn = 1,
    UsefulInformation = 2,
    MaxCharacters = 3,
    ActualText = 4,
};
ENUM_NAMES(EColumnType, None, IdColumn, UsefulInformation, MaxCharacters, ActualText)

/// The markers a text may carry, which a translation must carry as often as English does.
enum class EKeyWordType
{
    None = 0,
    IsNew = 1,
    /// "<key>" at the start: the text is another text's key.
    IsKey = 2,
    /// A colour tag around some of the text.
    Color = 3,
    /// A hole such as "{0}".
    LocalizationParameter = 4,
};
ENUM_NAMES(EKeyWordType, None, IsNew, IsKey, Color, LocalizationParameter)

/// The rules of the language files' lines: four columns, "id":"note for translators":"max length":"text", each
/// between double quotes and parted by colons; no typographic dashes, ellipses or curly quotes in the text; and the
/// text's "<key>", colour tags and holes as many as in the English line of the same id.
class CTranslationValidationCheckerCsv final : public IValidationChecker
{
public:
    static constexpr char Separator = ':';
    static constexpr char Quote = '"';

    /// Splits at every colon, then glues back pieces that are not quoted columns, so colons inside a text stay in it.
    static std::vector<std::string> SplitColumns(const std::string& line);
    /// A column without its quotes.
    static std::string Unquoted(const std::string& column);
    static const std::vector<EColumnType>& Columns();

    /// The problems of one line, without the file's name in front.
    std::vector<std::string> CheckLine(const std::string& line, bool doOnlyBasicCheck) const;
    std::vector<std::string> Validate(const STranslationFile& file, bool doOnlyBasicCheck) override;
    void ReadBaseLanguage(const STranslationFile& file) override;

private:
    using CKeywordCounts = std::map<EKeyWordType, int>;

    void CheckColumn(const std::string& key, EColumnType type, const std::string& column, bool doOnlyBasicCheck,
                     std::vector<std::string>& problems) const;

    /// The keywords of the text of each English line, by its first column (quotes included).
    std::map<std::string, CKeywordCounts> _baseKeywords;
};

} // namespace OrvaneEngine
