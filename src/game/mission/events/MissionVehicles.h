#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/messages/gameplay/EAgentState.h"

#include <cstdint>
#include <memory>

namespace ServerData
{
class CMissionSpawn;
enum class EVehicleId : std::int32_t;
} // namespace ServerData

namespace Morvik
{

class CWaypoint;

/// What the mission keeps of any vehicle or drone.
class IVehicle
{
public:
    virtual ~IVehicle() = default;
    virtual ServerData::EVehicleId VehicleId() const = 0;
    /// Gives the model back and stops ticking; a second call does nothing.
    virtual void Clear() = 0;
};

/// Makes the vehicles and drones of the mission's waves, each set up and ticking before it is handed back; the actors'
/// vehicle factory implements it.
class IVehicleFactory
{
public:
    virtual ~IVehicleFactory() = default;

    /// The transport spawn; none for a kind no vehicle class stands for.
    virtual std::shared_ptr<IVehicle> Create(const ServerData::CMissionSpawn& spawn) = 0;
    /// A combat drone of a wave, on its spawn point with its path and an enemy marker, flying before it is handed back.
    virtual std::shared_ptr<IVehicle> CreateDrone(const ServerData::CMissionSpawn& spawn, bool requiredToMission,
                                                  EAgentState initialState) = 0;
    /// The chest-room key drone on the point, with its own marker.
    virtual std::shared_ptr<IVehicle> CreateKeyDrone(Platform::CRef<CWaypoint> spawnPoint) = 0;
    /// Whether the vehicle carries a crew that the agents' factory seats.
    virtual bool CarriesCrew(const IVehicle& vehicle) const = 0;
};

/// The vehicles and drones of the running mission; the actors' vehicle collection implements it.
class IVehicleCollection
{
public:
    virtual ~IVehicleCollection() = default;

    virtual void Add(std::shared_ptr<IVehicle> vehicle) = 0;
};

} // namespace Morvik
