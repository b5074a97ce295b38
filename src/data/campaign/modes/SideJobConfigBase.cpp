/*
 * Holds the side-job tables that a derived config fills through the Add and Set methods and
 * answers lookups on them. Missions are chosen by type and difficulties are found by enum value.
 * Career rungs go by position, so the order of the AddCareer calls is the order of the ladder. The
 * fallback reward stands in for each rung past the listed ones, both when a reward is fetched and
 * when its experience target is summed.
 */
#include "data/campaign/modes/SideJobConfigBase.h"

#include "platform/core/text/Format.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace ServerData
{

const std::vector<CMissionId>& CSideJobConfigBase::GetMissions(EMissionType type) const
{
    // The returned reference points into this config, so it is good only while the config lives,
    // and adding a mission of the same type changes the list behind it.
    switch (type)
    {
    case EMissionType::Survive:
        return _surviveMissions;
    case EMissionType::Target:
        return _targetMissions;
    default:
        throw std::invalid_argument(Platform::Format("Unsupported side job mission type: {0}", Platform::EnumName(type)));
    }
}

const SSurviveDifficulty& CSideJobConfigBase::GetSurviveDifficulty(ESideJobDifficulty difficulty) const
{
    // The projection compares only the Difficulty field. When a difficulty was added twice, the
    // earlier entry answers here, while SurviveDifficulties() still lists both.
    auto found = std::ranges::find(_surviveDifficulties, difficulty, &SSurviveDifficulty::Difficulty);
    if (found == _surviveDifficulties.end())
    {
        throw std::out_of_range(Platform::Format("Survive difficulty {0} is not configured.", Platform::EnumName(difficulty)));
    }
    return *found;
}

float CSideJobConfigBase::GetEnemyDamageMultiplier(ESideJobDifficulty difficulty) const
{
    return GetSurviveDifficulty(difficulty).EnemyDamageMultiplier;
}

float CSideJobConfigBase::GetCareerXpMultiplier(ESideJobDifficulty difficulty) const
{
    return GetSurviveDifficulty(difficulty).CareerXpMultiplier;
}

const CCareerRewardConfig& CSideJobConfigBase::GetCareerReward(int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < _careerRewards.size())
    {
        // A later AddCareer call may reallocate the list, so a reference taken from here must not
        // be kept while rewards are still being added.
        return _careerRewards[static_cast<std::size_t>(index)];
    }
    if (index >= 0 && _careerFallbackReward)
    {
        return *_careerFallbackReward;
    }
    throw std::out_of_range(Platform::Format("Career reward index {0} is out of range and no fallback reward is set.", index));
}

int CSideJobConfigBase::GetXpTargetForReward(int index) const
{
    // This check must precede the casts below: a negative index turned into std::size_t would
    // become huge and count as past the list.
    if (index < 0)
    {
        return 0;
    }
    std::int64_t target = 0;
    // The rung at the index is itself included. With costs 300, 400 and 500, index 0 needs 300 and
    // index 2 needs 1200.
    auto listed = std::min(static_cast<std::size_t>(index) + 1, _careerRewards.size());
    for (std::size_t i = 0; i < listed; ++i)
    {
        target += _careerRewards[i].XpCost();
    }
    if (static_cast<std::size_t>(index) >= _careerRewards.size())
    {
        // Every index past the list costs the fallback once; counted at once, and held at the largest int, so a
        // far index neither loops for long nor overflows.
        auto pastList = static_cast<std::int64_t>(index) - static_cast<std::int64_t>(_careerRewards.size()) + 1;
        // With 15 listed rungs adding up to 15100 and a fallback of 2000, index 16 gives pastList
        // 2 and a target of 19100. Without a fallback, GetCareerReward throws std::out_of_range
        // here.
        target += pastList * GetCareerReward(index).XpCost();
    }
    return static_cast<int>(std::clamp<std::int64_t>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CSideJobConfigBase::AddTargetMission(EMissionId missionId, EMissionVariant variant)
{
    _targetMissions.emplace_back(missionId, variant);
}

void CSideJobConfigBase::AddSurviveMission(EMissionId missionId, EMissionVariant variant)
{
    _surviveMissions.emplace_back(missionId, variant);
}

void CSideJobConfigBase::AddSurviveDifficulty(ESideJobDifficulty difficulty, int chancePercent, float enemyDamageMultiplier,
                                              float careerXpMultiplier)
{
    // The struct keeps the chance last although it is the second parameter, so the order of this
    // list must follow the fields and not the signature.
    _surviveDifficulties.push_back({difficulty, enemyDamageMultiplier, careerXpMultiplier, chancePercent});
}

void CSideJobConfigBase::AddCareerBriefcaseReward(int xpCost, CCareerRewardConfig::CRewards rewards)
{
    _careerRewards.push_back(CCareerRewardConfig::Briefcase(xpCost, std::move(rewards)));
}

void CSideJobConfigBase::AddCareerBoostReward(int xpCost, ECareerBoostId boostId, float boostValue)
{
    // This overload has no perk to pass on and stores EPerkId::None, which would leave a
    // perk-duration boost without the perk it lengthens.
    if (boostId == ECareerBoostId::PerkDuration)
    {
        throw std::invalid_argument("PerkDuration boost requires a target perk - use the overload with EPerkId");
    }
    _careerRewards.push_back(CCareerRewardConfig::TopSecretFile(xpCost, boostId, boostValue, EPerkId::None));
}

void CSideJobConfigBase::AddCareerBoostReward(int xpCost, ECareerBoostId boostId, float boostValue, EPerkId targetPerk)
{
    // Only PerkDuration is checked for a perk; with another boost the given perk is passed on as
    // it is.
    if (boostId == ECareerBoostId::PerkDuration && targetPerk == EPerkId::None)
    {
        throw std::invalid_argument("PerkDuration boost requires a target perk, got EPerkId.None");
    }
    _careerRewards.push_back(CCareerRewardConfig::TopSecretFile(xpCost, boostId, boostValue, targetPerk));
}

void CSideJobConfigBase::SetCareerFallbackReward(int xpCost, CCareerRewardConfig::CRewards rewards)
{
    // There is a single fallback, so a second call replaces the first, whereas the AddCareer
    // methods append.
    _careerFallbackReward = CCareerRewardConfig::Briefcase(xpCost, std::move(rewards));
}

} // namespace ServerData
