/*
 * Gathers perk durations in a builder and hands the finished table to a config; the steps before
 * Build return the builder so that calls chain.
 */
#include "data/features/perks/PerksBaseConfig.h"

namespace ServerData
{

void CPerkConfig::AddPerk(EPerkId perkId, float perkDurationInMinutes, float perkLuckyWheelExtendDurationInMinutes)
{
    _perkMap.Add(perkId, SPerkDuration{perkDurationInMinutes, perkLuckyWheelExtendDurationInMinutes});
}

CPerkConfigBuilder& CPerkConfigBuilder::NewConfig()
{
    _config = CPerkConfig();
    return *this;
}

CPerkConfigBuilder& CPerkConfigBuilder::AddPerk(EPerkId perkId, float perkDurationInMinutes, float perkLuckyWheelExtendDurationInMinutes)
{
    _config.AddPerk(perkId, perkDurationInMinutes, perkLuckyWheelExtendDurationInMinutes);
    return *this;
}

void CPerkConfigBuilder::Build(CPerksBaseConfig& config)
{
    // The table is copied, so the builder still holds its rows; NewConfig is what empties it for
    // another table.
    config.Init(_config);
}

} // namespace ServerData
