#pragma once

namespace Morvik
{

/// The prizes of the headshot event: which the player has claimed and whether a claimed rifle is still unseen.
// PENDING: the headshot event, its prize track and its claims are to come with the live events; until then no
// rifle is ever claimed from it.
class CHeadshotManiaPrizeManager
{
public:
    bool CanShowMarkerForClaimedWeaponReward() const { return false; }
};

} // namespace Morvik
