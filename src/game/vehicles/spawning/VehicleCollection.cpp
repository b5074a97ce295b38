/*
 * Keeps the vehicles of a mission alive and clears them together when the game mode is
 * deactivated. It also finds which kind of transport a given driver is in by searching that list.
 */
#include "game/vehicles/spawning/VehicleCollection.h"

#include "engine/events/EventBus.h"
#include "game/actors/Agent.h"
#include "game/actors/health/AgentHealth.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/transport/TransportCrew.h"

namespace Morvik
{

void CVehicleCollection::Initialize()
{
    _eventBus.Subscribe(this, &CVehicleCollection::OnGameModeDeactivated);
}

void CVehicleCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    Clear();
}

ServerData::EVehicleId CVehicleCollection::GetVehicleId(Platform::SUniqueId driverId) const
{
    for (const auto& vehicle : _vehicles)
    {
        auto* transport = dynamic_cast<CTransport*>(vehicle.get());
        // Drones and other vehicles that are not transports fail the cast; cleared transports are
        // still listed, so they are skipped here.
        if (!transport || transport->IsCleared())
        {
            continue;
        }
        const CTransportCrew* driver = transport->CrewHandler().Driver();
        if (driver && driver->Agent().AgentHealth().Id() == driverId)
        {
            return transport->VehicleId();
        }
    }
    return ServerData::EVehicleId::None;
}

void CVehicleCollection::Clear()
{
    // A copy: clearing a vehicle may tell listeners that reach the collection.
    const std::vector<std::shared_ptr<IVehicle>> vehicles = std::move(_vehicles);
    // The local vector owns the vehicles until the loop ends, so a vehicle stays alive through its
    // own Clear even if others let go of it.
    _vehicles.clear();
    for (const auto& vehicle : vehicles)
    {
        vehicle->Clear();
    }
}

} // namespace Morvik
