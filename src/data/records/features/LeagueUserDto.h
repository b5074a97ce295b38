/*
 * Keeps the player's standing in a league as a rank and two counts, filled by the constructor or a
 * wire read and read through ILeagueUser.
 */
#pragma once

#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/net/WireFormat.h"

namespace ServerData
{

/// The player's league rank and the kill and headshot counts that rank them in it.
class ILeagueUser
{
public:
    virtual ~ILeagueUser() = default;
    virtual ELeagueRankId RankId() const = 0;
    virtual int CountKills() const = 0;
    virtual int CountHeadshots() const = 0;
};

class CLeagueUserDto final : public ILeagueUser
{
public:
    CLeagueUserDto() = default;
    // Kills come before headshots. Both are plain ints stored as given, with no check that they
    // are in range or fit each other.
    CLeagueUserDto(ELeagueRankId rankId, int countKills, int countHeadshots)
        : _rankId(rankId), _countKills(countKills), _countHeadshots(countHeadshots)
    {
    }

    ELeagueRankId RankId() const override { return _rankId; }
    int CountKills() const override { return _countKills; }
    int CountHeadshots() const override { return _countHeadshots; }

private:
    // Starts at the rank of value 0, with both counts at 0.
    ELeagueRankId _rankId{};
    int _countKills = 0;
    int _countHeadshots = 0;

    WIRE_FIELDS(CLeagueUserDto, _rankId, _countKills, _countHeadshots)
};

} // namespace ServerData
