#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "game/vehicles/VehicleState.h"

#include <functional>

namespace Morvik
{

class CScriptedVehicleModel;
class IVehicleHaveDissolve;

/// Takes a vehicle out of the mission: a wreck that can fade fades over a second and goes; a vehicle whose route
/// ends in leaving goes as its route ends.
class CVehicleDespawner final : public Platform::CLifetimeOwner
{
public:
    static constexpr float DissolveDuration = 1.0f;

    void Setup(CVehicleState& state, CScriptedVehicleModel& model, std::function<void()> despawnAction, EVehicleEnd vehicleEnd);
    void Tick(float deltaTime);

private:
    void OnStateChanged();

    CVehicleState* _state = nullptr;
    Platform::CRef<IVehicleHaveDissolve> _model;
    std::function<void()> _despawnAction;
    bool _despawnOnEnd = false;
    float _dissolveTimer = 0.0f;
};

} // namespace Morvik
