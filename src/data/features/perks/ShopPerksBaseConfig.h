#pragma once

#include "platform/core/OrderedMap.h"
#include "data/features/perks/PerkId.h"

namespace ServerData
{

/// A bought boost: its run time, what a lucky-wheel win adds to it, and its bonus (percent of extra mission cash,
/// or extra gold per mission).
struct SShopPerkDefinition
{
    float LuckyWheelExtendDurationInMinutes = 0.0f;
    float DurationInMinutes = 0.0f;
    float BonusValue = 0.0f;
};

/// The configured shop perks in table order.
class CShopPerkConfig
{
public:
    /// Throws std::invalid_argument for a shop perk added twice.
    void AddShopPerk(EPerkId perkId, SShopPerkDefinition definition) { _shopPerkMap.Add(perkId, definition); }

    const Platform::COrderedMap<EPerkId, SShopPerkDefinition>& ShopPerkMap() const { return _shopPerkMap; }

private:
    Platform::COrderedMap<EPerkId, SShopPerkDefinition> _shopPerkMap;
};

/// Holds the shop-perk table that the perks model reads.
class CShopPerksBaseConfig
{
public:
    virtual ~CShopPerksBaseConfig() = default;

    void Init(CShopPerkConfig config) { _config = std::move(config); }
    const CShopPerkConfig& GetConfig() const { return _config; }

private:
    CShopPerkConfig _config;
};

/// Fills a shop-perk table line by line and hands it to its config.
class CShopPerkConfigBuilder
{
public:
    CShopPerkConfigBuilder& NewConfig();
    /// Takes the run time first, as a designer reads a line; the definition keeps the extension first.
    CShopPerkConfigBuilder& AddShopPerk(EPerkId perkId, float durationInMinutes, float luckyWheelExtendDurationInMinutes, float bonusValue);
    void Build(CShopPerksBaseConfig& config);

private:
    CShopPerkConfig _config;
};

} // namespace ServerData
