#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace OrvaneEngine
{

/// The currencies of the price tables by ISO 4217 code, and one test value. The numbering binds.
enum class ECurrencyType : std::int32_t
{
    // clang-format off
    USD, NZD, AUD, EUR, GBP, HKD, CAD, JPY, DZD, BHD, BDT, BMD, INR, BOB, NOK, BRL, BGN, KHR, KYD, CLP, COP, CRC, HRK, CYP, CZK,
    DKK, IDR, ECS, EGP, SVC, EEK, GEL, GIP, HUF, IQD, ILS, JOD, KZT, KES, KRW, KWD, LVL, CHF, LTL, MOP, MYR, MXN, MAD, MMK, NGN,
    OMR, PKR, PAB, PYG, PEN, PHP, PLN, QAR, RON, SAR, SGD, SKK, ZAR, LKR, SEK, TWD, TZS, THB, TRY, UAH, AED, VND, GHS, RSD, TEST,
    // clang-format on
};
// clang-format off
ENUM_NAMES(ECurrencyType,
    USD, NZD, AUD, EUR, GBP, HKD, CAD, JPY, DZD, BHD, BDT, BMD, INR, BOB, NOK, BRL, BGN, KHR, KYD, CLP, COP, CRC, HRK, CYP, CZK,
    DKK, IDR, ECS, EGP, SVC, EEK, GEL, GIP, HUF, IQD, ILS, JOD, KZT, KES, KRW, KWD, LVL, CHF, LTL, MOP, MYR, MXN, MAD, MMK, NGN,
    OMR, PKR, PAB, PYG, PEN, PHP, PLN, QAR, RON, SAR, SGD, SKK, ZAR, LKR, SEK, TWD, TZS, THB, TRY, UAH, AED, VND, GHS, RSD, TEST)
// clang-format on

/// The countries the price tables know, by ISO 3166-1 alpha-2 code; not the country table of the locale codes.
/// The numbering binds.
enum class ECountryType : std::int32_t
{
    // clang-format off
    AE, AT, AU, BD, BE, BG, BH, BM, BO, BR, CA, CH, CL, CO, CR, CY, CZ, DE, DK, DZ, EC, EE, EG, ES, FI,
    FM, FR, GB, GE, GH, GI, GR, HK, HR, HU, ID, IE, IL, IN, IQ, IT, JO, JP, KE, KH, KR, KW, KY, KZ, LI,
    LK, LT, LU, LV, MA, MC, MM, MO, MX, MY, NG, NL, NO, NZ, OM, PA, PE, PH, PK, PL, PT, PY, QA, RO, RS,
    SA, SE, SG, SI, SK, SM, SV, TC, TH, TR, TW, TZ, UA, US, VA, VG, VN, ZA,
    // clang-format on
};
// clang-format off
ENUM_NAMES(ECountryType,
    AE, AT, AU, BD, BE, BG, BH, BM, BO, BR, CA, CH, CL, CO, CR, CY, CZ, DE, DK, DZ, EC, EE, EG, ES, FI,
    FM, FR, GB, GE, GH, GI, GR, HK, HR, HU, ID, IE, IL, IN, IQ, IT, JO, JP, KE, KH, KR, KW, KY, KZ, LI,
    LK, LT, LU, LV, MA, MC, MM, MO, MX, MY, NG, NL, NO, NZ, OM, PA, PE, PH, PK, PL, PT, PY, QA, RO, RS,
    SA, SE, SG, SI, SK, SM, SV, TC, TH, TR, TW, TZ, UA, US, VA, VG, VN, ZA)
// clang-format on

} // namespace OrvaneEngine
