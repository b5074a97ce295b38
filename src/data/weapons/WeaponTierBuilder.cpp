/*
 * Fills a tier map through a chain of calls that remembers the tier and part added last. The order
 * must be tier, then part, then stat, since each call adds to the current holder; a call without
 * one throws std::logic_error.
 */
#include "data/weapons/WeaponTierBuilder.h"

#include <stdexcept>

namespace ServerData
{

CWeaponTierBuilder& CWeaponTierBuilder::AddWeaponTier(int tier)
{
    _tiers->Add(tier, CWeaponPartsConfig());
    _tier = tier;
    // Forgets the part of the previous tier, so a stat added straight after a new tier throws here
    // instead of being looked up in a tier without parts.
    _partType.reset();
    return *this;
}

CWeaponTierBuilder& CWeaponTierBuilder::AddWeaponPart(EWeaponPartType type, int countUpgrades, float rareMultiplier,
                                                      float headshotEventMultiplier, float liveEventMultiplier, float epicMultiplier,
                                                      float legendaryMultiplier)
{
    CurrentTier().AddWeaponPart(type, countUpgrades, rareMultiplier, headshotEventMultiplier, liveEventMultiplier, epicMultiplier,
                                legendaryMultiplier);
    // Set only after the part was added, so a rejected duplicate leaves the earlier part current.
    _partType = type;
    return *this;
}

CWeaponTierBuilder& CWeaponTierBuilder::AddStat(EWeaponStatId stat, float minValue, float maxValue)
{
    if (!_partType)
    {
        throw std::logic_error("A stat was added before any weapon part.");
    }
    CurrentTier().GetPart(*_partType).AddStat(stat, minValue, maxValue);
    return *this;
}

CWeaponPartsConfig& CWeaponTierBuilder::CurrentTier()
{
    if (!_tier)
    {
        throw std::logic_error("A weapon part was added before any tier.");
    }
    return _tiers->At(*_tier);
}

} // namespace ServerData
