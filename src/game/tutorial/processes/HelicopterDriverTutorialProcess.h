#pragma once

#include "game/tutorial/processes/MissionArrowTutorialProcess.h"

#include <memory>

namespace Morvik
{

class CAgent;
class CHelicopter;
struct CVehicleSpawnedSignal;

/// When a helicopter comes into a mission, an arrow points at its pilot until the pilot is killed or the passengers
/// have got out. Switched on by a remote flag.
class CHelicopterDriverTutorialProcess final : public CMissionArrowTutorialProcess
{
public:
    CHelicopterDriverTutorialProcess();

    ServerData::ETutorialType Type() const override;

    CHelicopter* TrackedHelicopter() const { return _trackedHelicopter.lock().get(); }
    /// The pilot's agent of the helicopter, or null.
    static CAgent* GetDriverOrDefault(CHelicopter& helicopter);

protected:
    OrvaneEngine::SSubscriptionId WatchTarget() override;
    bool HasTarget() const override { return TrackedHelicopter() != nullptr; }
    /// False when the tracked helicopter has no pilot left.
    bool BeginPointing() override;
    bool IsTargetDealtWith(const CTargetHitSignal& signal) const override;
    void ForgetTarget() override;

private:
    void OnVehicleSpawned(const CVehicleSpawnedSignal& signal);
    void OnPassengersDisembarked();
    void ShowArrowAtDriver(CAgent& agent);
    void SubscribeDisembark();
    void UnsubscribeDisembark();

    std::weak_ptr<CHelicopter> _trackedHelicopter;
    bool _isDisembarkSubscribed = false;
};

} // namespace Morvik
