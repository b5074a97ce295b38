#pragma once

#include "data/records/features/LeagueUserDto.h"
#include "game/player/leagues/SavedLeaguesData.h"

namespace Morvik
{

class CLeaguePlayer;
class CUserLeagues;

/// The league's conversions: the whole tables into the save, the player's own rank and counts onto the wire.
namespace LeagueMappings
{

CSavedLeaguePlayerData ToSaved(const CLeaguePlayer& player);
CSavedLeaguesData ToSaved(const CUserLeagues& leagues);
/// Throws std::logic_error for a league model without the player's own entry.
ServerData::CLeagueUserDto ToDto(const CUserLeagues& leagues);

} // namespace LeagueMappings

} // namespace Morvik
