#include "data/features/perks/ShopPerksConfig.h"

namespace ServerData
{

CShopPerksConfig::CShopPerksConfig()
{
    // Minutes for run time and lucky-wheel extension; the bonus is percent of extra cash, or gold per mission.
    // clang-format off
    CShopPerkConfigBuilder()
        .NewConfig()
        //           shop perk               run  wheel  bonus
        .AddShopPerk(EPerkId::ShopPerkCash,  10,  10,    10)
        .AddShopPerk(EPerkId::ShopPerkGold,  10,  10,    1)
        .Build(*this);
    // clang-format on
}

} // namespace ServerData
