/*
 * Fixes the country and language code tables: the enum numbers, the lookups between enum and text,
 * and the outcome for values without a row. GetCode turns text into an enum value, the string
 * functions go the other way, and a formatter can reshape their result. The last test points the
 * ISO file reader at another folder, which is static state, and puts the old one back before it
 * reads again.
 */
#include "engine/locale/CountryCodes.h"
#include "engine/locale/IsoCodeFiles.h"
#include "engine/locale/LanguageCodes.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;

namespace
{

// Wraps the raw code in brackets and leaves its case alone, so a result such as [deu] shows both
// that Format ran and which raw code it received. The standard given to the constructor is what
// GetStandard reports, and that selects the two or three letter code.
class CUpperFormatter final : public ILanguageCodeFormatter
{
public:
    explicit CUpperFormatter(ELanguageIsoStandard standard) : _standard(standard) {}
    ELanguageIsoStandard GetStandard() const override { return _standard; }
    std::string Format(const std::string& raw) const override { return "[" + raw + "]"; }

private:
    ELanguageIsoStandard _standard;
};

} // namespace

TEST(CountryCodesTest, EnumerationNumberingIsFixed)
{
    // The numbering is not alphabetical throughout: ZA already has 51, and AF follows it with 52.
    // A country inserted in the middle would shift the later numbers and fail here.
    EXPECT_EQ(static_cast<int>(ECountryCode::AE), 1);
    EXPECT_EQ(static_cast<int>(ECountryCode::DE), 12);
    EXPECT_EQ(static_cast<int>(ECountryCode::ZA), 51);
    EXPECT_EQ(static_cast<int>(ECountryCode::AF), 52);
    EXPECT_EQ(static_cast<int>(ECountryCode::ZW), 249);
    EXPECT_EQ(static_cast<int>(ECountryCode::XK), 250);
    // The 250 countries and None make 251 entries.
    EXPECT_EQ(Platform::EnumEntries<ECountryCode>().size(), 251u);
    EXPECT_EQ(Platform::EnumName(ECountryCode::XK), "XK");
    EXPECT_EQ(Platform::EnumParse<ECountryCode>("ZW"), ECountryCode::ZW);
    EXPECT_EQ(Platform::EnumName(ELanguageCode::Zh_Hans), "Zh_Hans");
    EXPECT_EQ(static_cast<int>(ELanguageCode::Ab), 1);
    EXPECT_EQ(static_cast<int>(ELanguageCode::En), 41);
    EXPECT_EQ(static_cast<int>(ELanguageCode::Pt), 129);
    EXPECT_EQ(static_cast<int>(ELanguageCode::Pt_Br), 130);
    EXPECT_EQ(static_cast<int>(ELanguageCode::Zu), 184);
    EXPECT_EQ(static_cast<int>(ELanguageCode::Zh_Hant), 187);
    // Zh_Hant has the highest number checked, 187, which with counting from 0 gives 188 entries.
    EXPECT_EQ(Platform::EnumEntries<ELanguageCode>().size(), 188u);
}

TEST(CountryCodesTest, EveryCountryHasBothCodesFromTheSystemTables)
{
    EXPECT_NO_THROW(CCountryCodes::ValidateDb());
    // None has no row, so the table is one shorter than the enum.
    EXPECT_EQ(CCountryCodes::CountryCodesDictionary().size(), 250u);
    EXPECT_EQ(CCountryCodes::GetStringThreeCharFormat(ECountryCode::DE), "DEU");
    EXPECT_EQ(CCountryCodes::GetStringThreeCharFormat(ECountryCode::GB), "GBR");
    // XK and XKX are user-assigned codes outside ISO 3166-1, which is why there are 250 rows here
    // but 249 in the ISO file read by the last test.
    EXPECT_EQ(CCountryCodes::GetStringThreeCharFormat(ECountryCode::XK), "XKX");
    EXPECT_EQ(CCountryCodes::GetCode(ECountryCode::US), "US");
}

TEST(CountryCodesTest, StringLookups)
{
    struct SCase
    {
        const char* Text;
        ECountryCode Code;
    };
    // Two and three letter texts match in any case. A wrong length, an empty text or an unknown
    // pair such as QQ gives None instead of an error.
    for (const SCase& c :
         {SCase{"de", ECountryCode::DE}, SCase{"DE", ECountryCode::DE}, SCase{"deu", ECountryCode::DE}, SCase{"D", ECountryCode::None},
          SCase{"DEUT", ECountryCode::None}, SCase{"", ECountryCode::None}, SCase{"XK", ECountryCode::XK}, SCase{"xkx", ECountryCode::XK},
          SCase{"QQ", ECountryCode::None}, SCase{"gBr", ECountryCode::GB}})
    {
        // GetCode is overloaded: text gives an enum value, as here, while an enum value gives its
        // two letter text, as with US above.
        EXPECT_EQ(CCountryCodes::GetCode(std::string_view(c.Text)), c.Code) << c.Text;
    }
    EXPECT_EQ(static_cast<int>(CCountryCodes::GetCode(std::string_view("XK"))), 250);
}

TEST(CountryCodesTest, PrivacyConsentAndMissingRows)
{
    for (ECountryCode code : {ECountryCode::DE, ECountryCode::NO, ECountryCode::IS, ECountryCode::CH, ECountryCode::CY})
    {
        EXPECT_TRUE(CCountryCodes::RequiresPrivacyConsent(code)) << Platform::EnumName(code);
    }
    for (ECountryCode code : {ECountryCode::GB, ECountryCode::LI, ECountryCode::US, ECountryCode::None})
    {
        EXPECT_FALSE(CCountryCodes::RequiresPrivacyConsent(code)) << Platform::EnumName(code);
    }
    // The total guards the countries not named above: adding or removing one changes 30 and must
    // be done here as well.
    EXPECT_EQ(CCountryCodes::CountriesWhichRequirePrivacyConsent().size(), 30u);

    // 999 has no name in the enum, so the error text shows the number, whereas None is a named
    // entry without a row and appears by name.
    auto undefined = static_cast<ECountryCode>(999);
    EXPECT_EQ(TestSupport::ErrorOf([&] { CCountryCodes::GetStringTwoCharFormat(undefined); }),
              "Two characters long language code enum not found for countryCode:999");
    EXPECT_EQ(TestSupport::ErrorOf([&] { CCountryCodes::GetStringThreeCharFormat(ECountryCode::None); }),
              "Three characters long language code enum not found for countryCode:None");
    // A missing row is reported in three ways: the string functions throw with a message, GetCode
    // throws std::out_of_range, and TryGetCodeData returns null for callers that want to test for
    // it.
    EXPECT_THROW(CCountryCodes::GetCode(undefined), std::out_of_range);
    EXPECT_EQ(CCountryCodes::TryGetCodeData(undefined), nullptr);
    ASSERT_NE(CCountryCodes::TryGetCodeData(ECountryCode::JP), nullptr);
    EXPECT_EQ(CCountryCodes::TryGetCodeData(ECountryCode::JP)->ThreeCharName, "JPN");
}

TEST(LanguageCodesTest, LookupsInAnyCaseAndTheRegionalEntries)
{
    EXPECT_NO_THROW(CLanguageCodes::ValidateDb());
    struct SCase
    {
        const char* Text;
        ELanguageCode Code;
    };
    // Regional entries are written with a hyphen, so PT-BR finds Pt_Br. Ph answers to both ph and
    // fil. Of the two ISO 639-2 codes for German, the terminology code deu is known and the
    // bibliographic ger gives None.
    for (const SCase& c : {SCase{"EN", ELanguageCode::En}, SCase{"en", ELanguageCode::En}, SCase{"eng", ELanguageCode::En},
                           SCase{"PT-BR", ELanguageCode::Pt_Br}, SCase{"zh-Hant", ELanguageCode::Zh_Hant}, SCase{"fil", ELanguageCode::Ph},
                           SCase{"ph", ELanguageCode::Ph}, SCase{"xx", ELanguageCode::None}, SCase{"", ELanguageCode::None},
                           SCase{"deu", ELanguageCode::De}, SCase{"ger", ELanguageCode::None}})
    {
        EXPECT_EQ(CLanguageCodes::GetCode(c.Text), c.Code) << c.Text;
    }
}

TEST(LanguageCodesTest, StringFormsUseTheTerminologyCodes)
{
    using enum ELanguageIsoStandard;
    struct SCase
    {
        ELanguageCode Code;
        ELanguageIsoStandard Standard;
        const char* Expected;
    };
    // Languages such as German and French have two ISO 639-2 codes, deu and ger or fra and fre,
    // and the terminology one is expected. Regional entries differ: Zh_Hans gives zh-hans under
    // both standards, while Pt_Br gives an underscore for three letters.
    for (const SCase& c :
         {SCase{ELanguageCode::De, ThreeLetters_ISO6392, "deu"}, SCase{ELanguageCode::Fr, ThreeLetters_ISO6392, "fra"},
          SCase{ELanguageCode::Zh, ThreeLetters_ISO6392, "zho"}, SCase{ELanguageCode::Cs, ThreeLetters_ISO6392, "ces"},
          SCase{ELanguageCode::Nl, ThreeLetters_ISO6392, "nld"}, SCase{ELanguageCode::Fa, ThreeLetters_ISO6392, "fas"},
          SCase{ELanguageCode::Zh_Hans, TwoLetters_ISO6391, "zh-hans"}, SCase{ELanguageCode::Zh_Hans, ThreeLetters_ISO6392, "zh-hans"},
          SCase{ELanguageCode::Pt_Br, ThreeLetters_ISO6392, "_"}, SCase{ELanguageCode::Ph, ThreeLetters_ISO6392, "fil"},
          SCase{ELanguageCode::En, TwoLetters_ISO6391, "en"}})
    {
        EXPECT_EQ(CLanguageCodes::GetString(c.Code, c.Standard), c.Expected) << Platform::EnumName(c.Code);
    }
    // None is the standard here, brought in by the using enum above, not the language of that
    // name.
    EXPECT_EQ(TestSupport::ErrorOf([] { CLanguageCodes::GetString(ELanguageCode::De, None); }), "Unknown code:None");
    // GetStandard picks the raw code before Format sees it, so the same language gives [deu] or
    // [de]. A formatter that reports None fails with a message of its own, different from the one
    // above.
    EXPECT_EQ(CLanguageCodes::GetString(ELanguageCode::De, CUpperFormatter(ThreeLetters_ISO6392)), "[deu]");
    EXPECT_EQ(CLanguageCodes::GetString(ELanguageCode::De, CUpperFormatter(TwoLetters_ISO6391)), "[de]");
    EXPECT_EQ(TestSupport::ErrorOf([] { CLanguageCodes::GetString(ELanguageCode::De, CUpperFormatter(None)); }), "Unknown length");
    EXPECT_EQ(TestSupport::ErrorOf([] { CLanguageCodes::GetRawStringTwoChar(static_cast<ELanguageCode>(500)); }),
              "Two characters long language code enum not found for languageCode:500");
}

TEST(IsoCodeFilesTest, AMissingFolderIsAClearError)
{
    // The folder is shared by the whole process, so it is saved and restored; otherwise later
    // reads would still go to the missing path.
    std::filesystem::path saved = CIsoCodeFiles::Folder();
    CIsoCodeFiles::SetFolder("/nonexistent/iso");
    // The error must name the full file path, so that a wrong folder can be spotted from the
    // message alone.
    EXPECT_NE(TestSupport::ErrorOf([] { CIsoCodeFiles::ReadCountryAlpha3(); }).find("/nonexistent/iso/iso_3166-1.json"), std::string::npos);
    CIsoCodeFiles::SetFolder(saved);
    EXPECT_EQ(CIsoCodeFiles::ReadCountryAlpha3().size(), 249u);
}
