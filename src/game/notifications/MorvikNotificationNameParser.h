#pragma once

namespace Morvik
{

/// Reads which of the game's notifications a tapped notification was from its name.
// PENDING: the names are to come with the notifications feature.
class CMorvikNotificationNameParser final
{
};

} // namespace Morvik
