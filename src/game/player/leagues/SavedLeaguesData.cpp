/*
 * Defines the JSON form of the saved league tables. Each class lists its keys and fields once in
 * SavedMembers, and the top-level class passes its list to both the writer and the reader, so the
 * two directions cannot drift apart.
 */
#include "game/player/leagues/SavedLeaguesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
using SaveJson::SMember;

// Arguments go by position and several neighbours share a type, so swapping two counts, such as
// kills and headshots, would compile without complaint.
CSavedLeaguePlayerData::CSavedLeaguePlayerData(ELeagueRankId leagueId, EWeaponId equippedWeaponId, bool isPlayer, int countStars,
                                               int countKills, int countHeadshots, std::string nickName, int flagIconId, int iconIndex,
                                               bool isUserAvatarCollectionIndex, bool isPremium)
    : _leagueId(leagueId),
      _equippedWeaponId(equippedWeaponId),
      _isPlayer(isPlayer),
      _countStars(countStars),
      _countKills(countKills),
      _countHeadshots(countHeadshots),
      _nickName(std::move(nickName)),
      _flagIconId(flagIconId),
      _iconIndex(iconIndex),
      _isUserAvatarCollectionIndex(isUserAvatarCollectionIndex),
      _isPremium(isPremium)
{
}

// The return type is deduced from the body, so this definition has to stand above any code that
// calls it, and other source files cannot call it.
auto CSavedLeaguePlayerData::SavedMembers()
{
    using Self = CSavedLeaguePlayerData;
    // The strings are the keys in existing saves. After a key is renamed, the value stored under
    // the old one is no longer found and reads as empty; renaming just the C++ field does no such
    // harm.
    return std::tuple{
        SMember{"_leagueId", &Self::_leagueId},     SMember{"_equippedWeaponId", &Self::_equippedWeaponId},
        SMember{"_isPlayer", &Self::_isPlayer},     SMember{"_countStars", &Self::_countStars},
        SMember{"_countKills", &Self::_countKills}, SMember{"_countHeadshots", &Self::_countHeadshots},
        SMember{"_nickName", &Self::_nickName},     SMember{"_flagIconId", &Self::_flagIconId},
        SMember{"_iconIndex", &Self::_iconIndex},   SMember{"_isUserAvatarCollectionIndex", &Self::_isUserAvatarCollectionIndex},
        SMember{"_isPremium", &Self::_isPremium}};
}

auto CSavedLeagueData::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedLeagueData::_id}, SMember{"_fakeCountPlayers", &CSavedLeagueData::_fakeCountPlayers}};
}

// Takes both lists by value and moves them in, so a caller that hands over temporaries or moved
// lists pays for no copy.
CSavedLeaguesData::CSavedLeaguesData(std::vector<CSavedLeaguePlayerData> leaguePlayers, std::vector<CSavedLeagueData> league,
                                     std::int64_t leagueGenerationTime)
    : _leaguePlayers(std::move(leaguePlayers)), _league(std::move(league)), _leagueGenerationTime(leagueGenerationTime)
{
}

auto CSavedLeaguesData::SavedMembers()
{
    // The two lists hold objects of the classes above, whose own member lists name the keys inside
    // each element.
    return std::tuple{SMember{"_leaguePlayers", &CSavedLeaguesData::_leaguePlayers}, SMember{"_league", &CSavedLeaguesData::_league},
                      SMember{"_leagueGenerationTime", &CSavedLeaguesData::_leagueGenerationTime}};
}

CJson CSavedLeaguesData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedLeaguesData CSavedLeaguesData::FromJson(const CJson& json)
{
    // Uses the same member list as ToJson, so a field added there is both written and read.
    return SaveJson::ReadMembers<CSavedLeaguesData>(json, SavedMembers());
}

} // namespace Morvik
