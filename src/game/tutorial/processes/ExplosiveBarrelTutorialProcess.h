#pragma once

#include "game/tutorial/processes/MissionArrowTutorialProcess.h"

namespace Morvik
{

class CExplosionBarrel;
struct CLoadingScreenHiddenSignal;

/// In a mission with a loose explosive barrel, an arrow points at the barrel until the player shoots one. Switched on
/// by a remote flag.
class CExplosiveBarrelTutorialProcess final : public CMissionArrowTutorialProcess
{
public:
    CExplosiveBarrelTutorialProcess();

    ServerData::ETutorialType Type() const override;

    /// The first active barrel of the loaded scenes that is not fixed to a vehicle, or null.
    static CExplosionBarrel* FindFirstActiveBarrelOrDefault();

protected:
    OrvaneEngine::SSubscriptionId WatchTarget() override;
    bool HasTarget() const override { return FindFirstActiveBarrelOrDefault() != nullptr; }
    /// The arrow waits for the loading screen to go, when the barrels stand where the player sees them.
    bool BeginPointing() override { return true; }
    bool IsTargetDealtWith(const CTargetHitSignal& signal) const override;

private:
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void ShowArrow();
};

} // namespace Morvik
