#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// What the success footer asks of the screen that holds it: book the rewards on that screen (its panels and
/// particles) and lead back to the main menu.
class CBaseMissionMenuController : public Platform::CComponent
{
public:
    /// Seconds added to the footer's wait after a multiplied claim.
    virtual float ClaimDelayExtension() const { return 0; }
    /// Whether the footer may offer the multiplier that grows with skipped ads.
    virtual bool IsDynamicMultiplierSupported() const { return false; }
    virtual void ReturnToMainMenu() = 0;
    virtual void AddTotalRewardsWithMultiplier(float multiplier) = 0;
    virtual void AddTotalRewards() = 0;
};

} // namespace Morvik
