#pragma once

namespace Morvik
{

/// The perks the player bought in the shop.
// PENDING: the shop perks and their mission bonuses are to come; none is active yet.
class CUserShopPerks
{
public:
    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    void FirstSetup() {}
    float GetMissionCashBonusPercent() const { return 0.0f; }
    int GetMissionGoldBonus() const { return 0; }
};

} // namespace Morvik
