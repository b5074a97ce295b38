#pragma once

#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/records/ViewArray.h"
#include "data/weapons/EWeaponId.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// One league of the saved league table.
class ILeagueData
{
public:
    virtual ~ILeagueData() = default;
    virtual ELeagueRankId Id() const = 0;
    virtual int FakeCountPlayers() const = 0;
};

/// One player of the saved league table, the player included.
class ILeaguePlayerData
{
public:
    virtual ~ILeaguePlayerData() = default;
    virtual const std::string& NickName() const = 0;
    virtual ELeagueRankId LeagueId() const = 0;
    virtual EWeaponId EquippedWeaponId() const = 0;
    virtual bool IsPlayer() const = 0;
    virtual int CountStars() const = 0;
    virtual int CountKills() const = 0;
    virtual int CountHeadshots() const = 0;
    virtual int FlagIconId() const = 0;
    virtual int IconIndex() const = 0;
    virtual bool IsUserAvatarCollectionIndex() const = 0;
    /// The premium badge beside the name; a save written before the badge was kept reads as none.
    virtual bool IsPremium() const = 0;
};

/// The full league tables, supplied only by the local save.
class ILeaguesData
{
public:
    virtual ~ILeaguesData() = default;
    virtual std::int64_t LeagueGenerationTime() const = 0;
    virtual CViewArray<ILeaguePlayerData> LeaguePlayers() const = 0;
    virtual CViewArray<ILeagueData> League() const = 0;
};

} // namespace ServerData
