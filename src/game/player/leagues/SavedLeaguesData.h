#pragma once

#include "data/records/user/LeaguesData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One entry of the saved league tables.
class CSavedLeaguePlayerData final : public ServerData::ILeaguePlayerData
{
public:
    CSavedLeaguePlayerData() = default;
    CSavedLeaguePlayerData(ServerData::ELeagueRankId leagueId, ServerData::EWeaponId equippedWeaponId, bool isPlayer, int countStars,
                           int countKills, int countHeadshots, std::string nickName, int flagIconId, int iconIndex,
                           bool isUserAvatarCollectionIndex, bool isPremium);

    const std::string& NickName() const override { return _nickName; }
    ServerData::ELeagueRankId LeagueId() const override { return _leagueId; }
    ServerData::EWeaponId EquippedWeaponId() const override { return _equippedWeaponId; }
    bool IsPlayer() const override { return _isPlayer; }
    int CountStars() const override { return _countStars; }
    int CountKills() const override { return _countKills; }
    int CountHeadshots() const override { return _countHeadshots; }
    int FlagIconId() const override { return _flagIconId; }
    int IconIndex() const override { return _iconIndex; }
    bool IsUserAvatarCollectionIndex() const override { return _isUserAvatarCollectionIndex; }
    bool IsPremium() const override { return _isPremium; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::ELeagueRankId _leagueId{};
    ServerData::EWeaponId _equippedWeaponId{};
    bool _isPlayer = false;
    int _countStars = 0;
    int _countKills = 0;
    int _countHeadshots = 0;
    std::string _nickName;
    int _flagIconId = 0;
    int _iconIndex = 0;
    bool _isUserAvatarCollectionIndex = false;
    bool _isPremium = false;
};

/// The displayed population of one league.
class CSavedLeagueData final : public ServerData::ILeagueData
{
public:
    CSavedLeagueData() = default;
    CSavedLeagueData(ServerData::ELeagueRankId id, int fakeCountPlayers) : _id(id), _fakeCountPlayers(fakeCountPlayers) {}

    ServerData::ELeagueRankId Id() const override { return _id; }
    int FakeCountPlayers() const override { return _fakeCountPlayers; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::ELeagueRankId _id{};
    int _fakeCountPlayers = 0;
};

/// The league member of the saved user data: the whole tables, so that the league goes on from the device alone.
class CSavedLeaguesData final : public ServerData::ILeaguesData
{
public:
    static constexpr const char* MemberName = "_leaguesData";

    CSavedLeaguesData() = default;
    CSavedLeaguesData(std::vector<CSavedLeaguePlayerData> leaguePlayers, std::vector<CSavedLeagueData> league,
                      std::int64_t leagueGenerationTime);

    std::int64_t LeagueGenerationTime() const override { return _leagueGenerationTime; }
    ServerData::CViewArray<ServerData::ILeaguePlayerData> LeaguePlayers() const override { return _leaguePlayers; }
    ServerData::CViewArray<ServerData::ILeagueData> League() const override { return _league; }

    Platform::CJson ToJson() const;
    /// Absent or mistyped members read as empty.
    static CSavedLeaguesData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedLeaguePlayerData> _leaguePlayers;
    std::vector<CSavedLeagueData> _league;
    std::int64_t _leagueGenerationTime = 0;
};

} // namespace Morvik
