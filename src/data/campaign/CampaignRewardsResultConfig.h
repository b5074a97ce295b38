#pragma once

#include "platform/core/OrderedMap.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/ConsumableValueEntity.h"

#include <memory>
#include <vector>

namespace ServerData
{

/// The special hits a mission pays a little extra for.
enum class EMissionExtraRewardType : int
{
    None = 0,
    LongShot = 1,
    Injury = 2,
    ExplosiveKill = 3,
    DriverKill = 4,
    MovingTargetHit = 5,
    HeadshotHit = 6,
};
ENUM_NAMES(EMissionExtraRewardType, None, LongShot, Injury, ExplosiveKill, DriverKill, MovingTargetHit, HeadshotHit)

/// What a campaign mission pays. Every screen that shows or pays a mission's reward goes through these formulas,
/// so a mission shows and pays the same everywhere. The arithmetic is single precision, one product at a time.
/// Inputs: the start reward S and chapter multiplier m of the active economy scaling, the chapter's soft-currency
/// inflation f and the mission's index i in its set.
class CCampaignRewardsResultConfig final
{
public:
    static constexpr float GrindingMissionMultiplier = 1.0f;
    static constexpr int BossesMissionMultiplier = 1;
    static constexpr int BaseBossesMissionRewardValue = 2;
    static constexpr int BaseFinalBossesMissionRewardValue = 5;
    static constexpr int BossesMissionRewardValueChapterIncrement = 0;
    static constexpr int BossesMissionStarsCount = 10;
    /// A hit farther than this is a long shot.
    static constexpr float LongShotInMeters = 110.0f;

    static const Platform::COrderedMap<EMissionExtraRewardType, int>& ExtraRewardValues();
    static const Platform::COrderedMap<EChapterId, int>& ExtraRewardChaptersMultiplier();

    /// Soft currency of (S + A) + RoundToInt((S + A) x m x i), where A = RoundToInt((f - 1) x S).
    static std::shared_ptr<CConsumableValueEntity> GetNormalMissionRewardValueByIndex(int missionIndex, int startReward,
                                                                                      float chapterMultiplier, float inflation);
    static std::shared_ptr<CConsumableValueEntity> GetGrindingMissionRewardValueByIndex(int missionIndex, int startReward,
                                                                                        float chapterMultiplier, float inflation);
    /// Soft currency (0 for the final boss while its soft currency is switched off), hard currency, and stars once the
    /// league is unlocked. The chapter takes no part.
    static std::vector<std::shared_ptr<IValueEntity>>
    GetBossesMissionRewardsValueByIndex(EChapterId chapterId, int missionIndex, bool leagueUnlocked, int startReward,
                                        float chapterMultiplier, float inflation, bool finalBossMission, bool finalBossSoftCurrencyOn);
    /// RoundToInt(count x value x chapter number x coefficient), at least 1.
    static int GetExtraRewardValue(EMissionExtraRewardType type, int count, EChapterId chapterId, float coefficient);
    /// The same for a chapter number as the player sees it, which goes on past the table's thirty in the next cycles.
    static int GetExtraRewardValueForChapterNumber(EMissionExtraRewardType type, int count, int chapterNumber, float coefficient);
};

} // namespace ServerData
