#pragma once

#include "engine/pooledview/IPooledViewDataItem.h"

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

/// One row of the world ranking map: a league, how many players it shows, whether the player is in it or has not
/// reached it yet, and which side of the path its card sits on.
class CLeagueMapRankData final : public OrvaneEngine::IPooledViewDataItem
{
public:
    CLeagueMapRankData(ServerData::ELeagueRankId rankId, int playersCount, bool isPlayer, bool isLock, bool isLeftSide)
        : RankId(rankId), PlayersCount(playersCount), IsPlayer(isPlayer), IsLock(isLock), IsLeftSide(isLeftSide)
    {
    }

    const ServerData::ELeagueRankId RankId;
    const int PlayersCount;
    const bool IsPlayer;
    const bool IsLock;
    const bool IsLeftSide;
};

} // namespace Morvik
