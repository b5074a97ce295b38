#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace OrvaneEngine
{

/// Languages by their ISO 639-1 code with the first letter capitalised, plus four regional or non-standard entries
/// (Brazilian Portuguese, Filipino under "ph", simplified and traditional Chinese). The numbering is stored and sent, so
/// it never changes: the codes in the order of their English names, Pt_Br after Pt, and the last three at the end.
enum class ELanguageCode : std::int32_t
{
    None = 0,
    // clang-format off
    Ab, Aa, Af, Ak, Sq, Am, Ar, An, Hy, As, Av, Ae, Ay, Az, Bm, Ba, Eu, Be, Bn, Bi,
    Bs, Br, Bg, My, Ca, Ch, Ce, Ny, Zh, Cu, Cv, Kw, Co, Cr, Hr, Cs, Da, Dv, Nl, Dz,
    En, Eo, Et, Ee, Fo, Fj, Fi, Fr, Fy, Ff, Gd, Gl, Lg, Ka, De, El, Kl, Gn, Gu, Ht,
    Ha, He, Hz, Hi, Ho, Hu, Is, Io, Ig, Id, Ia, Ie, Iu, Ik, Ga, It, Ja, Jv, Kn, Kr,
    Ks, Kk, Km, Ki, Rw, Ky, Kv, Kg, Ko, Kj, Ku, Lo, La, Lv, Li, Ln, Lt, Lu, Lb, Mk,
    Mg, Ms, Ml, Mt, Gv, Mi, Mr, Mh, Mn, Na, Nv, Nd, Nr, Ng, Ne, No, Nb, Nn, Ii, Oc,
    Oj, Or, Om, Os, Pi, Ps, Fa, Pl, Pt, Pt_Br, Pa, Qu, Ro, Rm, Rn, Ru, Se, Sm, Sg, Sa,
    Sc, Sr, Sn, Sd, Si, Sk, Sl, So, St, Es, Su, Sw, Ss, Sv, Tl, Ty, Tg, Ta, Tt, Te,
    Th, Bo, Ti, To, Ts, Tn, Tr, Tk, Tw, Ug, Uk, Ur, Uz, Ve, Vi, Vo, Wa, Cy, Wo, Xh,
    Yi, Yo, Za, Zu, Ph, Zh_Hans, Zh_Hant,
    // clang-format on
};
// clang-format off
ENUM_NAMES_LONG(ELanguageCode, None,
    Ab, Aa, Af, Ak, Sq, Am, Ar, An, Hy, As, Av, Ae, Ay, Az, Bm, Ba, Eu, Be, Bn, Bi,
    Bs, Br, Bg, My, Ca, Ch, Ce, Ny, Zh, Cu, Cv, Kw, Co, Cr, Hr, Cs, Da, Dv, Nl, Dz,
    En, Eo, Et, Ee, Fo, Fj, Fi, Fr, Fy, Ff, Gd, Gl, Lg, Ka, De, El, Kl, Gn, Gu, Ht,
    Ha, He, Hz, Hi, Ho, Hu, Is, Io, Ig, Id, Ia, Ie, Iu, Ik, Ga, It, Ja, Jv, Kn, Kr,
    Ks, Kk, Km, Ki, Rw, Ky, Kv, Kg, Ko, Kj, Ku, Lo, La, Lv, Li, Ln, Lt, Lu, Lb, Mk,
    Mg, Ms, Ml, Mt, Gv, Mi, Mr, Mh, Mn, Na, Nv, Nd, Nr, Ng, Ne, No, Nb, Nn, Ii, Oc,
    Oj, Or, Om, Os, Pi, Ps, Fa, Pl, Pt, Pt_Br, Pa, Qu, Ro, Rm, Rn, Ru, Se, Sm, Sg, Sa,
    Sc, Sr, Sn, Sd, Si, Sk, Sl, So, St, Es, Su, Sw, Ss, Sv, Tl, Ty, Tg, Ta, Tt, Te,
    Th, Bo, Ti, To, Ts, Tn, Tr, Tk, Tw, Ug, Uk, Ur, Uz, Ve, Vi, Vo, Wa, Cy, Wo, Xh,
    Yi, Yo, Za, Zu, Ph, Zh_Hans, Zh_Hant)
// clang-format on

enum class ELanguageIsoStandard : std::int32_t
{
    None = 0,
    TwoLetters_ISO6391 = 1,
    ThreeLetters_ISO6392 = 2,
};
ENUM_NAMES(ELanguageIsoStandard, None, TwoLetters_ISO6391, ThreeLetters_ISO6392)

/// One row of the language table; both names are lower case.
struct CLanguageCode
{
    ELanguageCode Code = ELanguageCode::None;
    std::string TwoCharName;
    std::string ThreeCharName;
};

/// A caller's way of writing a language code: which standard it wants, and how to format the raw code.
class ILanguageCodeFormatter
{
public:
    virtual ~ILanguageCodeFormatter() = default;
    virtual ELanguageIsoStandard GetStandard() const = 0;
    virtual std::string Format(const std::string& raw) const = 0;
};

/// Turns languages between their enumeration values and their two- and three-letter codes (ISO 639-1 and the
/// terminology form of ISO 639-2: German is "deu", not "ger"). The codes are read from the system's ISO tables (see
/// CIsoCodeFiles) when the table is first used; it is read-only afterwards, so any thread may read it.
class CLanguageCodes final
{
public:
    CLanguageCodes() = delete;

    static constexpr ELanguageCode Empty = ELanguageCode::None;

    static const std::unordered_map<ELanguageCode, CLanguageCode>& LanguageCodesDictionary();
    static const std::unordered_map<std::string, const CLanguageCode*>& LanguageCodesTwoCharsDictionary();
    static const std::unordered_map<std::string, const CLanguageCode*>& LanguageCodesThreeCharsDictionary();

    /// Any letter case; looked up among the two-letter names, then the three-letter ones (so "pt-br", "zh-hans" and
    /// "fil" resolve). None for anything else. Never throws.
    static ELanguageCode GetCode(std::string_view code);
    /// Throw std::runtime_error for a value without a row.
    static std::string GetRawStringTwoChar(ELanguageCode code);
    static std::string GetRawStringThreeChar(ELanguageCode code);
    /// Throws std::runtime_error "Unknown code:{0}" for a standard other than the two.
    static std::string GetString(ELanguageCode code, ELanguageIsoStandard standard);
    /// Throws std::runtime_error "Unknown length" when the formatter asks for a standard other than the two.
    static std::string GetString(ELanguageCode code, const ILanguageCodeFormatter& formatter);
    static bool IsEmpty(ELanguageCode code) { return code == Empty; }
    /// Checks that every value but Empty has both codes; throws naming the first that does not.
    static void ValidateDb();
};

} // namespace OrvaneEngine
