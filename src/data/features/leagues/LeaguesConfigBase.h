#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"
#include "data/values/rewards/RangeInt.h"

#include <memory>
#include <vector>

namespace ServerData
{

class IValueEntity;

enum class ELeagueRankId : int
{
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    Emerald = 5,
    Diamond = 6,
    Mythic = 7,
    Legendary = 8,
    Godlike = 9,
};
ENUM_NAMES(ELeagueRankId, None, Bronze, Silver, Gold, Platinum, Emerald, Diamond, Mythic, Legendary, Godlike)

/// One league of the table: how many opponents it generates and how, the stars it takes to rank up and what
/// promotion out of it pays.
struct CLeagueConfig
{
    ELeagueRankId Id = ELeagueRankId::None;
    /// Generated opponents in the league's table.
    int PlayersCount = 0;
    /// The configured stars to rank up; GetStarsToRankUp gives what the player needs.
    int MaxRank = 0;
    /// Kills of generated opponents, in percent of the player's kills.
    SRangeInt PercentKillRange{0, 0};
    /// The range of the player count shown for the league.
    SRangeInt FakePlayerCountRange{0, 0};
    /// Soft currency, hard currency and energy, in that order.
    std::vector<std::shared_ptr<IValueEntity>> Rewards;
};

/// The league table and the rule that turns a league's configured stars into the stars needed to rank up.
class CLeaguesConfigBase
{
public:
    static constexpr float BaselineStarsToRankUpCoefficient = 1.0f;

    virtual ~CLeaguesConfigBase() = default;

    const Platform::COrderedMap<ELeagueRankId, CLeagueConfig>& Leagues() const { return _leaguesMap; }
    bool IsLeagueExist(ELeagueRankId rankId) const { return _leaguesMap.Contains(rankId); }
    /// The league of an id, or null.
    const CLeagueConfig* TryGetLeague(ELeagueRankId rankId) const { return _leaguesMap.Find(rankId); }
    /// The first league added keeps its stars; every other is scaled by the coefficient, never below 1.
    int GetStarsToRankUp(const CLeagueConfig& leagueConfig) const;
    /// The same for the league of an id; 0 for an id with no league.
    int GetStarsToRankUp(ELeagueRankId rankId) const;
    void SetStarsToRankUpCoefficient(float coefficient) { _starsToRankUpCoefficient = coefficient; }

    /// Stores the league under its id, replacing an earlier one of that id.
    void AddLeague(ELeagueRankId rankId, int playersCount, int starsToRankUp, SRangeInt percentKillRange, SRangeInt fakePlayerCountRange,
                   std::vector<std::shared_ptr<IValueEntity>> rewards);

private:
    Platform::COrderedMap<ELeagueRankId, CLeagueConfig> _leaguesMap;
    ELeagueRankId _firstLeagueRankId = ELeagueRankId::None;
    float _starsToRankUpCoefficient = BaselineStarsToRankUpCoefficient;
};

} // namespace ServerData
