/*
 * Fades a vehicle out and calls its despawn action, driven from two sides: state changes start the
 * fade or report the end, and Tick counts the fade down. Setup must come first; until then Tick
 * does nothing.
 */
#include "game/vehicles/spawning/VehicleDespawner.h"

#include "engine/logging/OrvaneException.h"
#include "game/vehicles/VehicleModel.h"

namespace Morvik
{

void CVehicleDespawner::Setup(CVehicleState& state, CScriptedVehicleModel& model, std::function<void()> despawnAction,
                              EVehicleEnd vehicleEnd)
{
    _state = &state;
    _model = dynamic_cast<IVehicleHaveDissolve*>(&model);
    _despawnAction = std::move(despawnAction);
    _despawnOnEnd = vehicleEnd == EVehicleEnd::Despawn;
    // A vehicle that leaves at its route's end must hear of it even when it cannot fade.
    if (_model || _despawnOnEnd)
    {
        state.OnStateChanged().Subscribe(this, &CVehicleDespawner::OnStateChanged);
    }
}

void CVehicleDespawner::OnStateChanged()
{
    const ETransportState state = _state->State();
    if (state == ETransportState::Dissolving)
    {
        if (!_model)
        {
            throw OrvaneEngine::COrvaneException("Dissolving vehicle that is not IVehicleHaveDissolve");
        }
        _model->Dissolve(1.0f);
        _dissolveTimer = DissolveDuration;
    }
    else if (state == ETransportState::End && _despawnOnEnd)
    {
        _despawnAction();
    }
}

void CVehicleDespawner::Tick(float deltaTime)
{
    if (!_state || _state->State() != ETransportState::Dissolving)
    {
        return;
    }
    _dissolveTimer -= deltaTime;
    if (_dissolveTimer > 0)
    {
        // The remaining time doubles as the alpha, 0.4 seconds left giving 0.4; this works only
        // because DissolveDuration is 1.
        _model->Dissolve(_dissolveTimer);
        return;
    }
    // End raises the state change, and OnStateChanged already runs the despawn action when
    // _despawnOnEnd is set; the check that follows keeps it from running twice.
    _state->End();
    if (!_despawnOnEnd)
    {
        _despawnAction();
    }
}

} // namespace Morvik
