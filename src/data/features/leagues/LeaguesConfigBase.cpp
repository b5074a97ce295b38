/*
 * Stores the leagues and works out the stars needed to rank up, remembering which league was added
 * first because the coefficient does not apply to it.
 */
#include "data/features/leagues/LeaguesConfigBase.h"

#include "engine/math/Math.h"
#include "data/values/IValueEntity.h"

namespace ServerData
{

int CLeaguesConfigBase::GetStarsToRankUp(const CLeagueConfig& leagueConfig) const
{
    if (leagueConfig.Id == _firstLeagueRankId)
    {
        return leagueConfig.MaxRank;
    }
    float scaled = _starsToRankUpCoefficient * static_cast<float>(leagueConfig.MaxRank);
    // At a coefficient of 0.2, 85 stars become 17; at 0.001 they would round to 0, and the floor
    // keeps the requirement at 1.
    return std::max(1, OrvaneEngine::CMath::RoundToInt(scaled));
}

int CLeaguesConfigBase::GetStarsToRankUp(ELeagueRankId rankId) const
{
    const CLeagueConfig* league = TryGetLeague(rankId);
    return league ? GetStarsToRankUp(*league) : 0;
}

void CLeaguesConfigBase::AddLeague(ELeagueRankId rankId, int playersCount, int starsToRankUp, SRangeInt percentKillRange,
                                   SRangeInt fakePlayerCountRange, std::vector<std::shared_ptr<IValueEntity>> rewards)
{
    _leaguesMap.Insert(rankId,
                       CLeagueConfig{rankId, playersCount, starsToRankUp, percentKillRange, fakePlayerCountRange, std::move(rewards)});
    // None means no league has been added yet, so later calls leave the first id alone.
    if (_firstLeagueRankId == ELeagueRankId::None)
    {
        _firstLeagueRankId = rankId;
    }
}

} // namespace ServerData
