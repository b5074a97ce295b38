#pragma once

namespace Morvik
{

/// The phone's local notifications: schedules and cancels them and tells which one opened the game.
// PENDING: scheduling is to come with the notifications feature; this desktop build shows none.
class CPlatformNotifications final
{
};

} // namespace Morvik
