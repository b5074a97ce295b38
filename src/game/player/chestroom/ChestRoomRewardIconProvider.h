#pragma once

namespace Morvik
{

/// Picks the icon of a chest room reward.
// PENDING: it is to come with the chest room's screens.
class CChestRoomRewardIconProvider final
{
};

} // namespace Morvik
