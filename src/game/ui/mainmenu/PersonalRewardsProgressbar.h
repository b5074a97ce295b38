#pragma once

namespace Morvik
{

/// Follows the player's progress towards an event's personal rewards.
// PENDING: it is to come with the live events' screens.
class CPersonalRewardsProgressbar final
{
};

} // namespace Morvik
