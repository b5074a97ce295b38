#pragma once

namespace Morvik
{

/// Names the weapon the cross-promotion gives.
// PENDING: the cross-promotion is to come with its own feature; no partner game exists on this machine.
class CCrossPromoWeaponProvider final
{
};

} // namespace Morvik
