/*
 * Fills a shop-perk table through chained calls, with Build copying it into the given config.
 */
#include "data/features/perks/ShopPerksBaseConfig.h"

namespace ServerData
{

CShopPerkConfigBuilder& CShopPerkConfigBuilder::NewConfig()
{
    _config = CShopPerkConfig();
    return *this;
}

CShopPerkConfigBuilder& CShopPerkConfigBuilder::AddShopPerk(EPerkId perkId, float durationInMinutes,
                                                            float luckyWheelExtendDurationInMinutes, float bonusValue)
{
    // The braces fill the fields by position, extension before run time; both are floats, so
    // swapped arguments would compile unnoticed.
    _config.AddShopPerk(perkId, SShopPerkDefinition{luckyWheelExtendDurationInMinutes, durationInMinutes, bonusValue});
    return *this;
}

void CShopPerkConfigBuilder::Build(CShopPerksBaseConfig& config)
{
    config.Init(_config);
}

} // namespace ServerData
