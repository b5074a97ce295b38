/*
 * Keeps a marker in step with the damage handler's events. Setup subscribes and borrows a marker
 * from the provider, hits and death change it, and Clear unsubscribes and gives it back. The
 * marker's abilities are found by casting, so one that lacks health, alert or shooting support
 * just skips that part.
 */
#include "game/vehicles/tank/VehicleMarkHandler.h"

#include "data/missions/MissionScriptIds.h"
#include "game/mission/targets/ShowAgent.h"
#include "game/vehicles/VehicleModel.h"
#include "game/vehicles/transport/TransportDamageHandler.h"

#include <utility>

namespace Morvik
{

void CVehicleMarkHandler::Setup(CScriptedVehicleModel& model, CTransportDamageHandler& damageHandler)
{
    _damageHandler = &damageHandler;
    // Subscribed before the early returns below, so the callbacks also run for a vehicle without a
    // marker and have to cope with none.
    damageHandler.OnHit().Subscribe(this, &CVehicleMarkHandler::OnHit);
    damageHandler.OnDeath().Subscribe(this, &CVehicleMarkHandler::OnDeath);
    auto* showModel = dynamic_cast<IShowEnemyVehicleModel*>(&model);
    if (!showModel || !_showAgentProvider)
    {
        return;
    }
    _showAgent = _showAgentProvider->Get(ServerData::EShowAgentType::Enemy);
    if (!_showAgent)
    {
        return;
    }
    _showAgent->Setup(_gameCameraController, showModel->PopUpTransform(), false);
    // A tank comes in fighting: its marker is alerted from the start.
    if (auto* alerted = dynamic_cast<IShowAgentAlerted*>(_showAgent.Get()))
    {
        alerted->ShowAlerted();
    }
}

void CVehicleMarkHandler::OnHit()
{
    // A cast of a null pointer gives null, so this one test covers both no marker and a marker
    // without health.
    if (auto* health = dynamic_cast<IShowAgentHealth*>(_showAgent.Get()))
    {
        health->SetValue(_damageHandler->HealthPercent());
    }
}

void CVehicleMarkHandler::OnDeath()
{
    if (_showAgent)
    {
        // Only hidden: the marker stays borrowed until Clear returns it.
        _showAgent->Hide();
    }
}

void CVehicleMarkHandler::OnShoot()
{
    if (auto* shooting = dynamic_cast<IShowAgentShooting*>(_showAgent.Get()))
    {
        shooting->ShowShooting();
    }
}

void CVehicleMarkHandler::Clear()
{
    if (_damageHandler)
    {
        _damageHandler->OnHit().Unsubscribe(this, &CVehicleMarkHandler::OnHit);
        _damageHandler->OnDeath().Unsubscribe(this, &CVehicleMarkHandler::OnDeath);
        _damageHandler = nullptr;
    }
    // The field is emptied as the marker is taken out, so a second Clear cannot return it twice.
    if (IShowAgent* marker = std::exchange(_showAgent, nullptr).Get())
    {
        _showAgentProvider->Return(*marker);
    }
}

} // namespace Morvik
