#pragma once

#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/weapons/EWeaponId.h"
#include "game/config/CountryFlagConfig.h"

#include <string>

namespace Morvik
{

/// One entry of a league table: the player or a generated opponent. Screens keep entries (shared) across rebuilds
/// of the table; the own entry's setters change only the player's entry.
class CLeaguePlayer final
{
public:
    CLeaguePlayer(std::string nickName, ServerData::ELeagueRankId leagueId, ECountryFlagIcon flagIconId,
                  ServerData::EWeaponId equippedWeaponId, bool isPlayer, bool isPremium, int countStars, int countKills, int countHeadshots,
                  int avatarIconIndex, bool isUserAvatarCollectionIndex)
        : _nickName(std::move(nickName)),
          _leagueId(leagueId),
          _flagIconId(flagIconId),
          _equippedWeaponId(equippedWeaponId),
          _isPlayer(isPlayer),
          _isPremium(isPremium),
          _countStars(countStars),
          _countKills(countKills),
          _countHeadshots(countHeadshots),
          _avatarIconIndex(avatarIconIndex),
          _isUserAvatarCollectionIndex(isUserAvatarCollectionIndex)
    {
    }

    const std::string& NickName() const { return _nickName; }
    ServerData::ELeagueRankId LeagueId() const { return _leagueId; }
    ECountryFlagIcon FlagIconId() const { return _flagIconId; }
    ServerData::EWeaponId EquippedWeaponId() const { return _equippedWeaponId; }
    bool IsPlayer() const { return _isPlayer; }
    bool IsPremium() const { return _isPremium; }
    int CountStars() const { return _countStars; }
    int CountKills() const { return _countKills; }
    int CountHeadshots() const { return _countHeadshots; }
    int AvatarIconIndex() const { return _avatarIconIndex; }
    /// The index points into the avatars a player can choose rather than into the generic opponent pictures.
    bool IsUserAvatarCollectionIndex() const { return _isUserAvatarCollectionIndex; }

    void SetLeagueId(ServerData::ELeagueRankId leagueId)
    {
        if (_isPlayer)
        {
            _leagueId = leagueId;
        }
    }
    void SetEquippedWeapon(ServerData::EWeaponId weaponId)
    {
        if (_isPlayer)
        {
            _equippedWeaponId = weaponId;
        }
    }
    void SetStars(int stars)
    {
        if (_isPlayer)
        {
            _countStars = stars;
        }
    }
    void SetNickName(std::string nickName)
    {
        if (_isPlayer)
        {
            _nickName = std::move(nickName);
        }
    }
    void SetAvatarIconIndex(int index)
    {
        if (_isPlayer)
        {
            _avatarIconIndex = index;
        }
    }
    /// Adds a mission's kills and headshot kills; the counters stop at the largest int rather than wrap.
    void AddKillsAndHeadshots(int kills, int headshots)
    {
        if (_isPlayer)
        {
            _countKills = SaturatedAdd(_countKills, kills);
            _countHeadshots = SaturatedAdd(_countHeadshots, headshots);
        }
    }
    void SetPremiumForPlayer(bool isPremium) { _isPremium = isPremium; }

    bool operator==(const CLeaguePlayer&) const = default;

private:
    static int SaturatedAdd(int a, int b)
    {
        const long long sum = static_cast<long long>(a) + b;
        return sum > INT32_MAX ? INT32_MAX : sum < 0 ? 0 : static_cast<int>(sum);
    }

    std::string _nickName;
    ServerData::ELeagueRankId _leagueId;
    ECountryFlagIcon _flagIconId;
    ServerData::EWeaponId _equippedWeaponId;
    bool _isPlayer;
    bool _isPremium;
    int _countStars;
    int _countKills;
    int _countHeadshots;
    int _avatarIconIndex;
    bool _isUserAvatarCollectionIndex;
};

} // namespace Morvik
