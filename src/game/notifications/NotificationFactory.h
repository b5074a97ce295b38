#pragma once

namespace Morvik
{

/// Makes the local notifications the game schedules (energy full, daily rewards, events) from their texts.
// PENDING: the notifications themselves are to come with the notifications feature; none is made yet.
class CNotificationFactory final
{
};

} // namespace Morvik
