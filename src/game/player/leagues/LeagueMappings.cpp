/*
 * Converts the live league model into two outgoing forms. The save takes the table entries, the
 * displayed populations and the generation time, while the server's record takes three values from
 * the player's own entry.
 */
#include "game/player/leagues/LeagueMappings.h"

#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"

#include <stdexcept>

namespace Morvik::LeagueMappings
{

CSavedLeaguePlayerData ToSaved(const CLeaguePlayer& player)
{
    return CSavedLeaguePlayerData(player.LeagueId(), player.EquippedWeaponId(), player.IsPlayer(), player.CountStars(), player.CountKills(),
                                  player.CountHeadshots(), player.NickName(), static_cast<int>(player.FlagIconId()),
                                  player.AvatarIconIndex(), player.IsUserAvatarCollectionIndex());
}

CSavedLeaguesData ToSaved(const CUserLeagues& leagues)
{
    std::vector<CSavedLeaguePlayerData> players;
    for (const auto& player : leagues.LeaguePlayersCollection())
    {
        // Entries are copied in table order, so later changes to a shared entry do not reach a
        // save already built.
        players.push_back(ToSaved(*player));
    }
    std::vector<CSavedLeagueData> counts;
    // The map is flattened into a list of rank and count pairs.
    for (const auto& [rank, count] : leagues.LeagueFakeCountPlayersMap())
    {
        counts.emplace_back(rank, count);
    }
    return CSavedLeaguesData(std::move(players), std::move(counts), leagues.LeagueGenerationTime());
}

ServerData::CLeagueUserDto ToDto(const CUserLeagues& leagues)
{
    // The own entry may be missing, so it is tested before its values are read.
    const auto& own = leagues.OwnPlayer();
    if (!own)
    {
        throw std::logic_error("the league has no entry of the player to send");
    }
    return ServerData::CLeagueUserDto(own->LeagueId(), own->CountKills(), own->CountHeadshots());
}

} // namespace Morvik::LeagueMappings
