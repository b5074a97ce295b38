#include "game/player/leagues/SavedLeaguesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CSavedLeaguePlayerData::CSavedLeaguePlayerData(ELeagueRankId leagueId, EWeaponId equippedWeaponId, bool isPlayer, int countStars,
                                               int countKills, int countHeadshots, std::string nickName, int flagIconId, int iconIndex,
                                               bool isUserAvatarCollectionIndex)
    : _leagueId(leagueId),
      _equippedWeaponId(equippedWeaponId),
      _isPlayer(isPlayer),
      _countStars(countStars),
      _countKills(countKills),
      _countHeadshots(countHeadshots),
      _nickName(std::move(nickName)),
      _flagIconId(flagIconId),
      _iconIndex(iconIndex),
      _isUserAvatarCollectionIndex(isUserAvatarCollectionIndex)
{
}

CJson CSavedLeaguePlayerData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_leagueId", static_cast<int>(_leagueId));
    json.Set("_equippedWeaponId", static_cast<int>(_equippedWeaponId));
    json.Set("_isPlayer", _isPlayer);
    json.Set("_countStars", _countStars);
    json.Set("_countKills", _countKills);
    json.Set("_countHeadshots", _countHeadshots);
    json.Set("_nickName", _nickName);
    json.Set("_flagIconId", _flagIconId);
    json.Set("_iconIndex", _iconIndex);
    json.Set("_isUserAvatarCollectionIndex", _isUserAvatarCollectionIndex);
    return json;
}

CSavedLeaguePlayerData CSavedLeaguePlayerData::FromJson(const CJson& json)
{
    return CSavedLeaguePlayerData(J::Enum<ELeagueRankId>(json, "_leagueId"), J::Enum<EWeaponId>(json, "_equippedWeaponId"),
                                  J::Bool(json, "_isPlayer"), J::Int(json, "_countStars"), J::Int(json, "_countKills"),
                                  J::Int(json, "_countHeadshots"), J::String(json, "_nickName"), J::Int(json, "_flagIconId"),
                                  J::Int(json, "_iconIndex"), J::Bool(json, "_isUserAvatarCollectionIndex"));
}

CSavedLeaguesData::CSavedLeaguesData(std::vector<CSavedLeaguePlayerData> leaguePlayers, std::vector<CSavedLeagueData> league,
                                     std::int64_t leagueGenerationTime)
    : _leaguePlayers(std::move(leaguePlayers)), _league(std::move(league)), _leagueGenerationTime(leagueGenerationTime)
{
}

CJson CSavedLeaguesData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_leaguePlayers", J::ArrayOf(_leaguePlayers, [](const CSavedLeaguePlayerData& player) { return player.ToJson(); }));
    json.Set("_league", J::ArrayOf(_league,
                                   [](const CSavedLeagueData& league)
                                   {
                                       CJson item = CJson::MakeObject();
                                       item.Set("_id", static_cast<int>(league.Id()));
                                       item.Set("_fakeCountPlayers", league.FakeCountPlayers());
                                       return item;
                                   }));
    json.Set("_leagueGenerationTime", _leagueGenerationTime);
    return json;
}

CSavedLeaguesData CSavedLeaguesData::FromJson(const CJson& json)
{
    std::vector<CSavedLeaguePlayerData> players;
    for (const CJson& item : J::Array(json, "_leaguePlayers"))
    {
        players.push_back(CSavedLeaguePlayerData::FromJson(item));
    }
    std::vector<CSavedLeagueData> leagues;
    for (const CJson& item : J::Array(json, "_league"))
    {
        leagues.emplace_back(J::Enum<ELeagueRankId>(item, "_id"), J::Int(item, "_fakeCountPlayers"));
    }
    return CSavedLeaguesData(std::move(players), std::move(leagues), J::Long(json, "_leagueGenerationTime"));
}

} // namespace Morvik
