#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionRequirementWeaponProvider.h"

namespace ServerData
{
class CMissionConfig;
class CWeaponTierConfigBase;
class CWeaponUpgradesPriceManagerBase;
} // namespace ServerData

namespace Morvik
{

/// The stored form of one mission's progress.
struct SMissionRecord
{
    int Index = 0;
    bool Complete = false;
};

/// The progress of one mission of a play mode.
class IMission
{
public:
    virtual ~IMission() = default;

    virtual ServerData::EMissionType Type() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void SetComplete(bool complete) = 0;
    virtual bool IsUnlocked() const = 0;
    /// The mission's index within its chapter.
    virtual int Index() const = 0;
    virtual int GlobalIndex() const = 0;
    virtual int UseWeaponTier() const = 0;
    virtual ServerData::CMissionRequirementWeaponProvider::CPartCounts
    GetRequiredWeaponUpgrades(const ServerData::CWeaponTierConfigBase& tierConfig,
                              const ServerData::CWeaponUpgradesPriceManagerBase& priceManager) const = 0;
    virtual ServerData::CMissionRequirementWeaponProvider::CPartCounts
    GetRequiredWeaponUpgradesSequence(const ServerData::CWeaponTierConfigBase& tierConfig,
                                      const ServerData::CWeaponUpgradesPriceManagerBase& priceManager) const = 0;
    /// Takes the record's completion; its index is not read.
    virtual void DataSetup(const SMissionRecord& data) = 0;
    virtual const ServerData::CMissionConfig& GetServerConfig() const = 0;
};

} // namespace Morvik
