/*
 * Translates languages between enumeration values and text codes kept in lower case, and can pass
 * the outgoing text through a formatter. Build fills the rows from two sources: the system's ISO
 * table for plain two-letter names, and a short list of entries written here. Text lookups reach
 * the same rows through two indexes. The first call that needs the table builds it, and the
 * getters by value share Row, which throws when there is no entry.
 */
#include "engine/locale/LanguageCodes.h"

#include "platform/core/text/Format.h"
#include "engine/locale/IsoCodeFiles.h"

#include <stdexcept>

namespace OrvaneEngine
{

namespace LanguageCodesDetail
{

// Rows live in ByCode and the other maps hold pointers to them, so erasing a row would leave its
// index entries dangling. Moving the whole struct is fine, because map elements keep their
// addresses.
struct STables
{
    std::unordered_map<ELanguageCode, CLanguageCode> ByCode;
    std::unordered_map<std::string, const CLanguageCode*> ByTwoChars;
    std::unordered_map<std::string, const CLanguageCode*> ByThreeChars;

    void Add(ELanguageCode code, const std::string& twoChars, const std::string& threeChars)
    {
        if (code == CLanguageCodes::Empty)
        {
            throw std::runtime_error("Language code enum cannot be of value:" + Platform::EnumName(code));
        }
        if (ByCode.contains(code))
        {
            throw std::runtime_error("Language code:" + Platform::EnumName(code) + " is already in db!");
        }
        std::string two = Platform::ToLower(twoChars);
        std::string three = Platform::ToLower(threeChars);
        // Both keys must be new: emplace would keep the older entry, and the later language could
        // not be found by that text.
        if (ByTwoChars.contains(two) || ByThreeChars.contains(three))
        {
            throw std::invalid_argument(Platform::Format("the language code {0} or {1} is in the table twice", two, three));
        }
        const CLanguageCode& row = ByCode.emplace(code, CLanguageCode{code, two, three}).first->second;
        ByTwoChars.emplace(two, &row);
        ByThreeChars.emplace(three, &row);
    }
};

// Values whose rows Build adds by hand instead of looking up their names. A new one belongs in
// both places: named only here, it gets no row and ValidateDb throws.
bool IsRegional(ELanguageCode code)
{
    using enum ELanguageCode;
    return code == Pt_Br || code == Ph || code == Zh_Hans || code == Zh_Hant;
}

STables Build()
{
    STables tables;
    std::unordered_map<std::string, std::string> alpha3 = CIsoCodeFiles::ReadLanguageAlpha3();
    for (const auto& entry : Platform::EnumEntries<ELanguageCode>())
    {
        if (entry.Value == ELanguageCode::None || IsRegional(entry.Value))
        {
            continue;
        }
        // ReadLanguageAlpha3 gives lower-case keys, so the name is lowered before the search.
        std::string two = Platform::ToLower(entry.Name);
        // A code that the system's table lacks gets no row, which ValidateDb reports.
        if (auto found = alpha3.find(two); found != alpha3.end())
        {
            tables.Add(entry.Value, two, found->second);
        }
    }
    // The game's own entries beyond ISO 639-1, as stores and platforms name them.
    tables.Add(ELanguageCode::Pt_Br, "pt-br", "_");
    tables.Add(ELanguageCode::Ph, "ph", "fil");
    // Add lowers these texts, so the row stores and returns "zh-hans". The same key may go into
    // both indexes, because each index is checked only for its own duplicates.
    tables.Add(ELanguageCode::Zh_Hans, "zh-Hans", "zh-Hans");
    tables.Add(ELanguageCode::Zh_Hant, "zh-Hant", "zh-Hant");
    return tables;
}

const STables& Tables()
{
    static const STables tables = Build();
    return tables;
}

// The reference points into the static table and stays valid after the call; length serves only
// the error text.
const CLanguageCode& Row(const char* length, ELanguageCode code)
{
    const auto& table = Tables().ByCode;
    auto found = table.find(code);
    if (found == table.end())
    {
        throw std::runtime_error(Platform::Format("{0} characters long language code enum not found for {1}:{2}", length, "languageCode",
                                                  Platform::EnumName(code)));
    }
    return found->second;
}

} // namespace LanguageCodesDetail

const std::unordered_map<ELanguageCode, CLanguageCode>& CLanguageCodes::LanguageCodesDictionary()
{
    return LanguageCodesDetail::Tables().ByCode;
}

const std::unordered_map<std::string, const CLanguageCode*>& CLanguageCodes::LanguageCodesTwoCharsDictionary()
{
    return LanguageCodesDetail::Tables().ByTwoChars;
}

const std::unordered_map<std::string, const CLanguageCode*>& CLanguageCodes::LanguageCodesThreeCharsDictionary()
{
    return LanguageCodesDetail::Tables().ByThreeChars;
}

ELanguageCode CLanguageCodes::GetCode(std::string_view code)
{
    // Length is not tested, as keys such as "pt-br" and "zh-hans" exceed three characters. "FIL"
    // is lowered to "fil", missed in the first index and found in the second as Ph; "pt_br" with
    // an underscore is in neither and gives Empty.
    std::string key = Platform::ToLower(code);
    for (const auto* table : {&LanguageCodesTwoCharsDictionary(), &LanguageCodesThreeCharsDictionary()})
    {
        if (auto found = table->find(key); found != table->end())
        {
            return found->second->Code;
        }
    }
    return Empty;
}

std::string CLanguageCodes::GetRawStringTwoChar(ELanguageCode code)
{
    return LanguageCodesDetail::Row("Two", code).TwoCharName;
}

std::string CLanguageCodes::GetRawStringThreeChar(ELanguageCode code)
{
    // For Pt_Br this is "_", the text its row holds in this place.
    return LanguageCodesDetail::Row("Three", code).ThreeCharName;
}

std::string CLanguageCodes::GetString(ELanguageCode code, ELanguageIsoStandard standard)
{
    switch (standard)
    {
    case ELanguageIsoStandard::ThreeLetters_ISO6392:
        return GetRawStringThreeChar(code);
    case ELanguageIsoStandard::TwoLetters_ISO6391:
        return GetRawStringTwoChar(code);
    default:
        throw std::runtime_error("Unknown code:" + Platform::EnumName(standard));
    }
}

std::string CLanguageCodes::GetString(ELanguageCode code, const ILanguageCodeFormatter& formatter)
{
    // The formatter's standard chooses which raw text it receives. A value without a row throws in
    // the getter, before Format runs.
    switch (formatter.GetStandard())
    {
    case ELanguageIsoStandard::ThreeLetters_ISO6392:
        return formatter.Format(GetRawStringThreeChar(code));
    case ELanguageIsoStandard::TwoLetters_ISO6391:
        return formatter.Format(GetRawStringTwoChar(code));
    default:
        throw std::runtime_error("Unknown length");
    }
}

void CLanguageCodes::ValidateDb()
{
    for (const auto& entry : Platform::EnumEntries<ELanguageCode>())
    {
        if (entry.Value == Empty)
        {
            continue;
        }
        // Only emptiness is tested here, since a value without a row makes the getter throw first
        // with its own message.
        if (GetRawStringTwoChar(entry.Value).empty())
        {
            throw std::runtime_error(Platform::Format("Missing two characters long code definition for language: {0}", entry.Name));
        }
        if (GetRawStringThreeChar(entry.Value).empty())
        {
            throw std::runtime_error(Platform::Format("Missing three characters long code definition for language: {0}", entry.Name));
        }
    }
}

} // namespace OrvaneEngine
