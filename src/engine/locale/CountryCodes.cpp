/*
 * Maps countries to their two- and three-letter codes and back through one table built on first
 * use. Build walks the enumeration, joins each name with the system's alpha-3 code and stores the
 * rows through Add, which also fills two text indexes pointing at those rows. Lookups go through
 * Tables, so the first one pays for reading the file. Codes are kept in upper case, and text is
 * raised to match before a search.
 */
#include "engine/locale/CountryCodes.h"

#include "platform/core/text/Format.h"
#include "engine/locale/IsoCodeFiles.h"

#include <stdexcept>

namespace OrvaneEngine
{

namespace CountryCodesDetail
{

// ByCode owns the rows, and the two text maps point into it. An unordered_map keeps its elements
// in place when it rehashes or is moved, so the pointers survive further Adds and the return from
// Build; a copy of this struct would still point into the original.
struct STables
{
    std::unordered_map<ECountryCode, CCountryCode> ByCode;
    std::unordered_map<std::string, const CCountryCode*> ByTwoChars;
    std::unordered_map<std::string, const CCountryCode*> ByThreeChars;
    std::unordered_set<ECountryCode> PrivacyConsent;

    // The checks all run before the first insertion, so a rejected row leaves the three maps
    // unchanged and in step.
    void Add(ECountryCode code, const std::string& twoChars, const std::string& threeChars)
    {
        if (code == CCountryCodes::Empty)
        {
            throw std::runtime_error("Country code enum cannot be of value:" + Platform::EnumName(code));
        }
        if (ByCode.contains(code))
        {
            throw std::runtime_error("Country code:" + Platform::EnumName(code) + " is already in db!");
        }
        std::string two = Platform::ToUpper(twoChars);
        std::string three = Platform::ToUpper(threeChars);
        if (ByTwoChars.contains(two) || ByThreeChars.contains(three))
        {
            throw std::invalid_argument(Platform::Format("the country code {0} or {1} is in the table twice", two, three));
        }
        const CCountryCode& row = ByCode.emplace(code, CCountryCode{code, two, three}).first->second;
        ByTwoChars.emplace(two, &row);
        ByThreeChars.emplace(three, &row);
    }
};

STables Build()
{
    STables tables;
    std::unordered_map<std::string, std::string> alpha3 = CIsoCodeFiles::ReadCountryAlpha3();
    for (const auto& entry : Platform::EnumEntries<ECountryCode>())
    {
        // None is skipped because Add rejects it, and XK because its row is added by hand below; a
        // second XK row would make Add throw.
        if (entry.Value == ECountryCode::None || entry.Value == ECountryCode::XK)
        {
            continue;
        }
        // A code that the system's table lacks gets no row, which ValidateDb reports.
        if (auto found = alpha3.find(std::string(entry.Name)); found != alpha3.end())
        {
            tables.Add(entry.Value, std::string(entry.Name), found->second);
        }
    }
    // Kosovo has no ISO code yet; this user-assigned pair is what stores and platforms send.
    tables.Add(ECountryCode::XK, "XK", "XKX");

    using enum ECountryCode;
    // This set does not depend on the rows: a listed country stays in it even when the system's
    // table gave it no row.
    tables.PrivacyConsent = {BE, GR, LT, PT, BG, ES, LU, RO, CZ, FR, HU, SI, DK, HR, MT,
                             SK, DE, IT, NL, FI, EE, CY, AT, SE, IE, LV, PL, NO, IS, CH};
    return tables;
}

const STables& Tables()
{
    // The language runs this initialization once even when several threads arrive together; if
    // Build throws, the next call tries again.
    static const STables tables = Build();
    return tables;
}

[[noreturn]] void ThrowNoRow(const char* length, ECountryCode code)
{
    throw std::runtime_error(
        Platform::Format("{0} characters long language code enum not found for {1}:{2}", length, "countryCode", Platform::EnumName(code)));
}

} // namespace CountryCodesDetail

const std::unordered_map<ECountryCode, CCountryCode>& CCountryCodes::CountryCodesDictionary()
{
    return CountryCodesDetail::Tables().ByCode;
}

const std::unordered_map<std::string, const CCountryCode*>& CCountryCodes::CountryCodesTwoCharsDictionary()
{
    return CountryCodesDetail::Tables().ByTwoChars;
}

const std::unordered_map<std::string, const CCountryCode*>& CCountryCodes::CountryCodesThreeCharsDictionary()
{
    return CountryCodesDetail::Tables().ByThreeChars;
}

const std::unordered_set<ECountryCode>& CCountryCodes::CountriesWhichRequirePrivacyConsent()
{
    return CountryCodesDetail::Tables().PrivacyConsent;
}

ECountryCode CCountryCodes::GetCode(std::string_view code)
{
    if (code.size() != 2 && code.size() != 3)
    {
        return Empty;
    }
    // The length picks the index: "usa" becomes "USA" and is found among the three-letter keys as
    // US, while "U" has already returned Empty without touching the table.
    const auto& table = code.size() == 2 ? CountryCodesTwoCharsDictionary() : CountryCodesThreeCharsDictionary();
    auto found = table.find(Platform::ToUpper(code));
    return found == table.end() ? Empty : found->second->Code;
}

std::string CCountryCodes::GetCode(ECountryCode code)
{
    const CCountryCode* row = TryGetCodeData(code);
    if (row == nullptr)
    {
        throw std::out_of_range("no country row for " + Platform::EnumName(code));
    }
    return row->TwoCharName;
}

// Null covers None as well as a country that the system's table lacked. The pointer leads into the
// static table, so it outlasts the call.
const CCountryCode* CCountryCodes::TryGetCodeData(ECountryCode code)
{
    const auto& table = CountryCodesDictionary();
    auto found = table.find(code);
    return found == table.end() ? nullptr : &found->second;
}

std::string CCountryCodes::GetStringTwoCharFormat(ECountryCode code)
{
    const CCountryCode* row = TryGetCodeData(code);
    if (row == nullptr)
    {
        CountryCodesDetail::ThrowNoRow("Two", code);
    }
    return row->TwoCharName;
}

std::string CCountryCodes::GetStringThreeCharFormat(ECountryCode code)
{
    const CCountryCode* row = TryGetCodeData(code);
    if (row == nullptr)
    {
        CountryCodesDetail::ThrowNoRow("Three", code);
    }
    return row->ThreeCharName;
}

bool CCountryCodes::RequiresPrivacyConsent(ECountryCode country)
{
    return CountriesWhichRequirePrivacyConsent().contains(country);
}

void CCountryCodes::ValidateDb()
{
    for (const auto& entry : Platform::EnumEntries<ECountryCode>())
    {
        if (entry.Value == Empty)
        {
            continue;
        }
        // A missing row already throws inside the getter; this test catches a row whose stored
        // text is empty.
        if (GetStringTwoCharFormat(entry.Value).empty())
        {
            throw std::runtime_error(Platform::Format("Missing two characters long code definition for country: {0}", entry.Name));
        }
        if (GetStringThreeCharFormat(entry.Value).empty())
        {
            throw std::runtime_error(Platform::Format("Missing three characters long code definition for country: {0}", entry.Name));
        }
    }
}

} // namespace OrvaneEngine
