#pragma once

namespace Morvik
{

/// Shows a league rank-up on the main menu, pausing the start-up queue while it plays.
// PENDING: the reveal is to come with the league screens.
class CLeagueRankUpRevealHandler final
{
};

} // namespace Morvik
