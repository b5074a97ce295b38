#pragma once

namespace Morvik
{

/// Welcomes the player into a new cycle of the campaign.
// PENDING: the welcome screen is to come with the new cycle's screens.
class CNewGamePlusWelcomeHandler final
{
};

} // namespace Morvik
