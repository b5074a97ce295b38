#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace OrvaneEngine
{

/// Countries by their ISO 3166-1 alpha-2 code. The numbering is stored and sent, so it never changes: first a core set
/// in alphabetical order, then the other codes in the order of their English names, then Kosovo's user-assigned code.
enum class ECountryCode : std::int32_t
{
    None = 0,
    // clang-format off
    AE, AR, AT, AU, BE, BR, CA, CH, CL, CO, CZ, DE, DK, EG, ES, FI, FR, GB, GR, HK, HR, HU, ID, IE, IL, IN, IT, JP, KR, MX,
    MY, NL, NO, NZ, PH, PL, PT, RO, RU, SA, SE, SG, SI, SK, TH, TR, TW, UA, US, VN, ZA, AF, AX, AL, DZ, AS, AD, AO, AI, AQ,
    AG, AM, AW, AZ, BS, BH, BD, BB, BY, BZ, BJ, BM, BT, BO, BQ, BA, BW, BV, IO, BN, BG, BF, BI, CV, KH, CM, KY, CF, TD, CN,
    CX, CC, KM, CD, CG, CK, CR, CI, CU, CW, CY, DJ, DM, DO, EC, SV, GQ, ER, EE, SZ, ET, FK, FO, FJ, GF, PF, TF, GA, GM, GE,
    GH, GI, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, IS, IR, IQ, IM, JM, JE, JO, KZ, KE, KI, KP, KW, KG, LA, LV,
    LB, LS, LR, LY, LI, LT, LU, MO, MK, MG, MW, MV, ML, MT, MH, MQ, MR, MU, YT, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR,
    NP, NC, NI, NE, NG, NU, NF, MP, OM, PK, PW, PS, PA, PG, PY, PE, PN, PR, QA, RE, RW, BL, SH, KN, LC, MF, PM, VC, WS, SM,
    ST, SN, RS, SC, SL, SX, SB, SO, GS, SS, LK, SD, SR, SJ, SY, TJ, TZ, TL, TG, TK, TO, TT, TN, TM, TC, TV, UG, UM, UY, UZ,
    VU, VE, VG, VI, WF, EH, YE, ZM, ZW, XK,
    // clang-format on
};
// clang-format off
ENUM_NAMES_LONG(ECountryCode, None,
    AE, AR, AT, AU, BE, BR, CA, CH, CL, CO, CZ, DE, DK, EG, ES, FI, FR, GB, GR, HK, HR, HU, ID, IE, IL, IN, IT, JP, KR, MX,
    MY, NL, NO, NZ, PH, PL, PT, RO, RU, SA, SE, SG, SI, SK, TH, TR, TW, UA, US, VN, ZA, AF, AX, AL, DZ, AS, AD, AO, AI, AQ,
    AG, AM, AW, AZ, BS, BH, BD, BB, BY, BZ, BJ, BM, BT, BO, BQ, BA, BW, BV, IO, BN, BG, BF, BI, CV, KH, CM, KY, CF, TD, CN,
    CX, CC, KM, CD, CG, CK, CR, CI, CU, CW, CY, DJ, DM, DO, EC, SV, GQ, ER, EE, SZ, ET, FK, FO, FJ, GF, PF, TF, GA, GM, GE,
    GH, GI, GL, GD, GP, GU, GT, GG, GN, GW, GY, HT, HM, VA, HN, IS, IR, IQ, IM, JM, JE, JO, KZ, KE, KI, KP, KW, KG, LA, LV,
    LB, LS, LR, LY, LI, LT, LU, MO, MK, MG, MW, MV, ML, MT, MH, MQ, MR, MU, YT, FM, MD, MC, MN, ME, MS, MA, MZ, MM, NA, NR,
    NP, NC, NI, NE, NG, NU, NF, MP, OM, PK, PW, PS, PA, PG, PY, PE, PN, PR, QA, RE, RW, BL, SH, KN, LC, MF, PM, VC, WS, SM,
    ST, SN, RS, SC, SL, SX, SB, SO, GS, SS, LK, SD, SR, SJ, SY, TJ, TZ, TL, TG, TK, TO, TT, TN, TM, TC, TV, UG, UM, UY, UZ,
    VU, VE, VG, VI, WF, EH, YE, ZM, ZW, XK)
// clang-format on

/// One row of the country table.
struct CCountryCode
{
    ECountryCode Code = ECountryCode::None;
    std::string TwoCharName;
    std::string ThreeCharName;
};

/// Turns countries between their enumeration values and their two- and three-letter codes, and knows where the game
/// must ask for privacy consent. The codes are read from the system's ISO tables (see CIsoCodeFiles) when the table is
/// first used; it is read-only afterwards, so any thread may read it.
class CCountryCodes final
{
public:
    CCountryCodes() = delete;

    static constexpr ECountryCode Empty = ECountryCode::None;

    static const std::unordered_map<ECountryCode, CCountryCode>& CountryCodesDictionary();
    static const std::unordered_map<std::string, const CCountryCode*>& CountryCodesTwoCharsDictionary();
    static const std::unordered_map<std::string, const CCountryCode*>& CountryCodesThreeCharsDictionary();
    /// The member states of the European Union, Norway, Iceland and Switzerland.
    static const std::unordered_set<ECountryCode>& CountriesWhichRequirePrivacyConsent();

    /// A two- or three-letter code in any letter case; Empty for anything else. Never throws.
    static ECountryCode GetCode(std::string_view code);
    /// The two-letter code; throws std::out_of_range for a value without a row.
    static std::string GetCode(ECountryCode code);
    static bool IsEmpty(ECountryCode code) { return code == Empty; }
    static const CCountryCode* TryGetCodeData(ECountryCode code);
    /// Throw std::runtime_error for a value without a row.
    static std::string GetStringTwoCharFormat(ECountryCode code);
    static std::string GetStringThreeCharFormat(ECountryCode code);
    static bool RequiresPrivacyConsent(ECountryCode country);
    /// Checks that every value but Empty has both codes; throws naming the first that does not.
    static void ValidateDb();
};

} // namespace OrvaneEngine
