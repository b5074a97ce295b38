#pragma once

namespace Morvik
{

/// Gives the player the cross-promotion's weapon once it is claimed.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoWeaponGranter final
{
};

} // namespace Morvik
