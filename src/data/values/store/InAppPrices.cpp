/*
 * Fills the price table of the base class with the fixed list of store products when the object is
 * built. After construction the inherited look-ups work in both directions: Usd17 gives
 * "telvar.specialpack15", and that id gives Usd17 back. The class has no public way to add a
 * product later.
 */
#include "data/values/store/InAppPrices.h"

#include <array>
#include <string_view>
#include <utility>

namespace ServerData
{

// The ids are written out and not computed from the price, because the two numbers drift apart:
// Usd10 is pack 10, Usd15 is pack 14 after the gap at 11, and Usd17 is pack 15 after the gap at
// 16. None has no row, so GetStoreId throws for it. The array size must match the rows, 31 packs
// and 4 subscription products; a larger size would leave zeroed rows that register as None.
CInAppPrices::CInAppPrices()
{
    // The pack number counts the price points, so 12 dollars is pack 11.
    // clang-format off
    constexpr std::array<std::pair<EInAppPrice, std::string_view>, 35> products = {{
        {EInAppPrice::Usd1,                  "telvar.specialpack1"},
        {EInAppPrice::Usd2,                  "telvar.specialpack2"},
        {EInAppPrice::Usd3,                  "telvar.specialpack3"},
        {EInAppPrice::Usd4,                  "telvar.specialpack4"},
        {EInAppPrice::Usd5,                  "telvar.specialpack5"},
        {EInAppPrice::Usd6,                  "telvar.specialpack6"},
        {EInAppPrice::Usd7,                  "telvar.specialpack7"},
        {EInAppPrice::Usd8,                  "telvar.specialpack8"},
        {EInAppPrice::Usd9,                  "telvar.specialpack9"},
        {EInAppPrice::Usd10,                 "telvar.specialpack10"},
        {EInAppPrice::Usd12,                 "telvar.specialpack11"},
        {EInAppPrice::Usd13,                 "telvar.specialpack12"},
        {EInAppPrice::Usd14,                 "telvar.specialpack13"},
        {EInAppPrice::Usd15,                 "telvar.specialpack14"},
        {EInAppPrice::Usd17,                 "telvar.specialpack15"},
        {EInAppPrice::Usd20,                 "telvar.specialpack16"},
        {EInAppPrice::Usd25,                 "telvar.specialpack17"},
        {EInAppPrice::Usd30,                 "telvar.specialpack18"},
        {EInAppPrice::Usd35,                 "telvar.specialpack19"},
        {EInAppPrice::Usd40,                 "telvar.specialpack20"},
        {EInAppPrice::Usd45,                 "telvar.specialpack21"},
        {EInAppPrice::Usd50,                 "telvar.specialpack22"},
        {EInAppPrice::Usd55,                 "telvar.specialpack23"},
        {EInAppPrice::Usd60,                 "telvar.specialpack24"},
        {EInAppPrice::Usd70,                 "telvar.specialpack25"},
        {EInAppPrice::Usd80,                 "telvar.specialpack26"},
        {EInAppPrice::Usd100,                "telvar.specialpack27"},
        {EInAppPrice::Usd120,                "telvar.specialpack28"},
        {EInAppPrice::Usd140,                "telvar.specialpack29"},
        {EInAppPrice::Usd160,                "telvar.specialpack30"},
        {EInAppPrice::Usd200,                "telvar.specialpack31"},
        {EInAppPrice::PremiumSubscriptionA,  "qvn.premiumsubscription_default"},
        {EInAppPrice::PremiumSubscriptionB,  "qvn.premiumsubscription_launchcheaper"},
        {EInAppPrice::PremiumSubscriptionC,  "qvn.premiumsubscription_trial"},
        {EInAppPrice::PremiumSubscriptionD,  "qvn.premiumsubscription_cheaper"},
    }};
    // clang-format on
    for (const auto& [price, storeId] : products)
    {
        // Two rows with the same price point make AddPrice throw, and with it the constructor. A
        // repeated product id is not noticed here; GetPriceId would then return the earlier row.
        AddPrice(price, std::string(storeId));
    }
}

} // namespace ServerData
