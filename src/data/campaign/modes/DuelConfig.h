#pragma once

#include "data/campaign/modes/DuelConfigBase.h"

namespace ServerData
{

/// The duels: a minute against an opponent on the same map, scored by kills. A new player's first duel is played on
/// its own level; later duels draw one of the maps below.
class CDuelConfig final : public CDuelConfigBase
{
public:
    static constexpr SDuelMap FirstDuelMap{EMissionId::FakeDuelMission, EMissionVariant::VariantDuel1};
    static constexpr float WinRewardCoef = 1.0f;
    /// A lost duel pays RoundToInt(count x 0.7) of the reward.
    static constexpr float LoseRewardCoef = 0.7f;
    /// The duel clock counts down from this many seconds.
    static constexpr float DuelMissionTime = 60.0f;
    /// Points lost when the player dies; the points never go below 0.
    static constexpr int PointsPenaltyOnDeath = 10;
    static constexpr float PointsCoefOnHeadshot = 2.0f;
    static constexpr int StarsForWin = 5;
    static constexpr int UpgradePartCountStars = 3;

    CDuelConfig();
};

} // namespace ServerData
