/*
 * Works out the upgrades a mission expects by replaying the upgrade steps of the missions before
 * it. WalkSteps does the replay from the tier's totals and the price manager's part order, and
 * both public methods start from its list. One condenses that list into a total per part, the
 * other keeps each step and numbers it within its part. Nothing is cached, so each call walks
 * again.
 */
#include "data/campaign/MissionRequirementWeaponProvider.h"

#include "platform/core/OrderedMap.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/weapons/WeaponTierConfigBase.h"
#include "data/weapons/WeaponUpgradesPriceManagerBase.h"

#include <algorithm>

namespace ServerData
{

CMissionRequirementWeaponProvider::CMissionRequirementWeaponProvider(const CChapterMissionsConfig& parentSet,
                                                                     const CMissionConfig& parentMission, EMissionType targetType,
                                                                     int targetStageIndex, int targetWeaponsTier)
    : _parentSet(parentSet),
      _parentMission(parentMission),
      _targetType(targetType),
      _targetStageIndex(targetStageIndex),
      _targetWeaponsTier(targetWeaponsTier)
{
}

CMissionRequirementWeaponProvider::SSteps
CMissionRequirementWeaponProvider::WalkSteps(const CWeaponTierConfigBase& tierConfig,
                                             const CWeaponUpgradesPriceManagerBase& priceManager) const
{
    SSteps steps;
    // The first mission of a set requires nothing, and a set of one mission has nothing to spread over.
    int missionCount = _parentSet.GetCampaignMissionsCount();
    // Index -1 of a tutorial mission stops here too. The mission count test also keeps the
    // division by missionCount - 1 from dividing by zero, and the tier is checked before its parts
    // config is fetched.
    if (_targetType == EMissionType::Grinding || _targetStageIndex < 1 || missionCount < 2 ||
        !tierConfig.HasPartForTier(_targetWeaponsTier))
    {
        return steps;
    }
    int totalSteps = tierConfig.GetWeaponPartsConfig(_targetWeaponsTier).GetCountUpgrades();
    int partCount = tierConfig.GetWeaponPartsCount();
    auto order = priceManager.OrderParts();
    if (partCount <= 0 || order.empty())
    {
        return steps;
    }

    // The first mission asks for nothing, so the total is split over the others: 10 upgrades in 5
    // missions give a share of 2.5, with whole 2 and fraction 0.5.
    steps.Share = static_cast<float>(totalSteps) / static_cast<float>(missionCount - 1);
    int whole = static_cast<int>(steps.Share);
    float fraction = steps.Share - static_cast<float>(whole);

    float carry = 0.0f;
    int stepIndex = 0;
    // With a share of 2.5 the missions add 2, 3, 2 and 3 steps, so index 2 has walked 5 steps and
    // index 4 all 10.
    for (int mission = 0; mission < _targetStageIndex; ++mission)
    {
        // A share below one still walks one step per mission.
        int count = std::max(whole, 1);
        for (int step = 0; step < count; ++step)
        {
            if (step == 0)
            {
                // The fraction is added once per mission, on its first step, however many steps
                // follow.
                carry += fraction;
            }
            // A carry that reaches a whole upgrade gives this mission one step more.
            if (carry >= 1.0f)
            {
                carry = std::max(carry - static_cast<float>(static_cast<int>(carry)), 0.0f);
                // The loop condition reads count again, so the extra step runs within this same
                // mission. The carry is below 1 afterwards and can't trigger a second one.
                ++count;
            }
            // The cycle length is partCount, so the order must hold at least that many parts.
            steps.Parts.push_back(order.at(static_cast<std::size_t>((stepIndex + step) % partCount)));
        }
        // Includes any extra step, so the next mission goes on with the part after the last one
        // used.
        stepIndex += count;
    }
    return steps;
}

CMissionRequirementWeaponProvider::CPartCounts
CMissionRequirementWeaponProvider::GetWeaponParts(const CWeaponTierConfigBase& tierConfig,
                                                  const CWeaponUpgradesPriceManagerBase& priceManager) const
{
    auto steps = WalkSteps(tierConfig, priceManager);
    Platform::COrderedMap<EWeaponPartType, float> sums;
    for (auto part : steps.Parts)
    {
        if (auto* sum = sums.Find(part))
        {
            *sum += steps.Share;
        }
        else
        {
            sums.Insert(part, steps.Share);
        }
    }
    CPartCounts counts;
    for (const auto& [part, sum] : sums)
    {
        // The fraction is cut only after adding up: two steps of 2.5 give 5, not 4.
        counts.emplace_back(part, static_cast<int>(sum));
    }
    return counts;
}

CMissionRequirementWeaponProvider::CPartCounts
CMissionRequirementWeaponProvider::GetWeaponPartsSequence(const CWeaponTierConfigBase& tierConfig,
                                                          const CWeaponUpgradesPriceManagerBase& priceManager) const
{
    auto steps = WalkSteps(tierConfig, priceManager);
    CPartCounts sequence;
    Platform::COrderedMap<EWeaponPartType, int> earlier;
    for (auto part : steps.Parts)
    {
        // A part's first step relies on the new entry starting at 0. Steps A, B, A are listed with
        // counts 0, 0, 1.
        int& count = earlier[part];
        sequence.emplace_back(part, count);
        ++count;
    }
    return sequence;
}

} // namespace ServerData
