#pragma once

namespace Morvik
{

/// Hands the screens the player's social-network picture, kept with the save once fetched.
// PENDING: the picture comes with the account services; until then the profile shows the chosen avatar.
class CFacebookAvatarProvider final
{
};

} // namespace Morvik
