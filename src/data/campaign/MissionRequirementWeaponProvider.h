#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/weapons/EWeaponPartType.h"

#include <utility>
#include <vector>

namespace ServerData
{

class CChapterMissionsConfig;
class CMissionConfig;
class CWeaponTierConfigBase;
class CWeaponUpgradesPriceManagerBase;

/// Which weapon part upgrades the player is expected to have bought by the time a mission is played. The upgrades
/// of the chapter's weapon tier are spread evenly over the set's campaign missions and handed to the parts in the
/// price manager's cyclic order, so every mission asks for about the same number more and every part grows in turn.
class CMissionRequirementWeaponProvider final
{
public:
    using CPartCounts = std::vector<std::pair<EWeaponPartType, int>>;

    CMissionRequirementWeaponProvider(const CChapterMissionsConfig& parentSet, const CMissionConfig& parentMission, EMissionType targetType,
                                      int targetStageIndex, int targetWeaponsTier);

    /// Upgrades per part, for the parts that got at least one, in the order they first got one.
    CPartCounts GetWeaponParts(const CWeaponTierConfigBase& tierConfig, const CWeaponUpgradesPriceManagerBase& priceManager) const;
    /// Every single upgrade in step order, with the count of that part's earlier upgrades.
    CPartCounts GetWeaponPartsSequence(const CWeaponTierConfigBase& tierConfig, const CWeaponUpgradesPriceManagerBase& priceManager) const;

private:
    /// The parts of the upgrade steps of the missions before this one, and the share of upgrades one step stands for.
    struct SSteps
    {
        float Share = 0.0f;
        std::vector<EWeaponPartType> Parts;
    };

    SSteps WalkSteps(const CWeaponTierConfigBase& tierConfig, const CWeaponUpgradesPriceManagerBase& priceManager) const;

    const CChapterMissionsConfig& _parentSet;
    const CMissionConfig& _parentMission;
    EMissionType _targetType;
    int _targetStageIndex;
    int _targetWeaponsTier;
};

} // namespace ServerData
