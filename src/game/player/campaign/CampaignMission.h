/*
 * Pairs a mission's changeable completion flag with a reference to its fixed configuration.
 * Whether the mission is unlocked is not stored but asked of the previous mission each time, so
 * completing or resetting one mission changes the next one's answer at once.
 */
#pragma once

#include "game/player/campaign/IMission.h"

#include <memory>

namespace Morvik
{

/// One campaign mission's progress; it unlocks when the mission before it in its chain is complete.
class CCampaignMission final : public IMission
{
public:
    CCampaignMission(const ServerData::CMissionConfig& config, std::shared_ptr<IMission> previous, int index)
        : _config(config), _previous(std::move(previous)), _index(index)
    {
    }

    ServerData::EMissionType Type() const override;
    bool IsComplete() const override { return _isComplete; }
    void SetComplete(bool complete) override { _isComplete = complete; }
    // Looks one step back only: in a chain A, B, C with B complete and A not, C is unlocked while
    // B is not. A null previous mission marks the start of a chain, which is unlocked from the
    // outset.
    bool IsUnlocked() const override { return !_previous || _previous->IsComplete(); }
    int Index() const override { return _index; }
    int GlobalIndex() const override;
    int UseWeaponTier() const override;
    ServerData::CMissionRequirementWeaponProvider::CPartCounts
    GetRequiredWeaponUpgrades(const ServerData::CWeaponTierConfigBase& tierConfig,
                              const ServerData::CWeaponUpgradesPriceManagerBase& priceManager) const override;
    ServerData::CMissionRequirementWeaponProvider::CPartCounts
    GetRequiredWeaponUpgradesSequence(const ServerData::CWeaponTierConfigBase& tierConfig,
                                      const ServerData::CWeaponUpgradesPriceManagerBase& priceManager) const override;
    void DataSetup(const SMissionRecord& data) override { _isComplete = data.Complete; }
    const ServerData::CMissionConfig& GetServerConfig() const override { return _config; }

private:
    // Held by reference, so the config must outlive the mission.
    const ServerData::CMissionConfig& _config;
    std::shared_ptr<IMission> _previous;
    int _index;
    bool _isComplete = false;
};

} // namespace Morvik
