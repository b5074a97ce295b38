#pragma once

#include "data/campaign/MissionId.h"
#include "data/campaign/PlayModeConfig.h"
#include "data/campaign/modes/CareerRewardConfig.h"

#include <optional>
#include <vector>

namespace ServerData
{

enum class ESideJobDifficulty : int
{
    Base = 0,
    Medium = 1,
    Hard = 2,
};
ENUM_NAMES(ESideJobDifficulty, Base, Medium, Hard)

/// How hard a survive client's job is, and how often a client of that difficulty turns up.
struct SSurviveDifficulty
{
    ESideJobDifficulty Difficulty = ESideJobDifficulty::Base;
    float EnemyDamageMultiplier = 1.0f;
    float CareerXpMultiplier = 1.0f;
    /// The difficulty's weight when a client's difficulty is drawn.
    int ChancePercent = 0;
};

/// The side-job play mode: the clients' difficulties, the missions they hire the player for, and the career the
/// experience of finished jobs climbs.
class CSideJobConfigBase : public CPlayModeConfig
{
public:
    EPlayModeId Id() const override { return EPlayModeId::SideJob; }

    /// Survive or target missions; any other type throws std::invalid_argument.
    const std::vector<CMissionId>& GetMissions(EMissionType type) const;
    /// The first entry of that difficulty; throws std::out_of_range when there is none.
    const SSurviveDifficulty& GetSurviveDifficulty(ESideJobDifficulty difficulty) const;
    float GetEnemyDamageMultiplier(ESideJobDifficulty difficulty) const;
    float GetCareerXpMultiplier(ESideJobDifficulty difficulty) const;
    /// The reward at that index, the fallback past the list; throws std::out_of_range past the list without one.
    const CCareerRewardConfig& GetCareerReward(int index) const;
    /// The career experience needed from the start to reach the reward at that index; 0 for a negative index.
    int GetXpTargetForReward(int index) const;

    void AddTargetMission(EMissionId missionId, EMissionVariant variant);
    void AddSurviveMission(EMissionId missionId, EMissionVariant variant);
    void AddSurviveDifficulty(ESideJobDifficulty difficulty, int chancePercent, float enemyDamageMultiplier, float careerXpMultiplier);
    void AddCareerBriefcaseReward(int xpCost, CCareerRewardConfig::CRewards rewards);
    /// A top-secret file; PerkDuration needs the overload with a perk and throws std::invalid_argument here.
    void AddCareerBoostReward(int xpCost, ECareerBoostId boostId, float boostValue);
    void AddCareerBoostReward(int xpCost, ECareerBoostId boostId, float boostValue, EPerkId targetPerk);
    void SetCareerFallbackReward(int xpCost, CCareerRewardConfig::CRewards rewards);
    void SetJobMissionBaseXp(int xp) { _jobMissionBaseXp = xp; }

    const std::vector<SSurviveDifficulty>& SurviveDifficulties() const { return _surviveDifficulties; }
    const std::vector<CCareerRewardConfig>& CareerRewards() const { return _careerRewards; }
    const std::optional<CCareerRewardConfig>& CareerFallbackReward() const { return _careerFallbackReward; }
    const std::vector<CMissionId>& SurviveMissions() const { return _surviveMissions; }
    const std::vector<CMissionId>& TargetMissions() const { return _targetMissions; }
    /// Career experience of a job at multiplier 1.
    int JobMissionBaseXp() const { return _jobMissionBaseXp; }

private:
    std::vector<SSurviveDifficulty> _surviveDifficulties;
    std::vector<CCareerRewardConfig> _careerRewards;
    std::optional<CCareerRewardConfig> _careerFallbackReward;
    std::vector<CMissionId> _surviveMissions;
    std::vector<CMissionId> _targetMissions;
    int _jobMissionBaseXp = 0;
};

} // namespace ServerData
