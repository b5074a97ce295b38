#pragma once

#include "platform/core/OrderedMap.h"
#include "data/features/perks/PerkId.h"

namespace ServerData
{

/// How long a perk runs once switched on, and how much a lucky-wheel win adds to a running one.
struct SPerkDuration
{
    float DurationInMinutes = 0.0f;
    float LuckyWheelExtendDurationInMinutes = 0.0f;
};

/// The configured perks in table order; the keys are the perks the game offers.
class CPerkConfig
{
public:
    /// Throws std::invalid_argument for a perk added twice.
    void AddPerk(EPerkId perkId, float perkDurationInMinutes, float perkLuckyWheelExtendDurationInMinutes);

    const Platform::COrderedMap<EPerkId, SPerkDuration>& PerkMap() const { return _perkMap; }

private:
    Platform::COrderedMap<EPerkId, SPerkDuration> _perkMap;
};

/// Holds the perk table that the perks model reads.
class CPerksBaseConfig
{
public:
    virtual ~CPerksBaseConfig() = default;

    void Init(CPerkConfig config) { _config = std::move(config); }
    const CPerkConfig& GetConfig() const { return _config; }

private:
    CPerkConfig _config;
};

/// Fills a perk table line by line and hands it to its config.
class CPerkConfigBuilder
{
public:
    CPerkConfigBuilder& NewConfig();
    CPerkConfigBuilder& AddPerk(EPerkId perkId, float perkDurationInMinutes, float perkLuckyWheelExtendDurationInMinutes);
    void Build(CPerksBaseConfig& config);

private:
    CPerkConfig _config;
};

} // namespace ServerData
