#pragma once

#include "platform/core/UniqueId.h"
#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/MissionScriptIds.h"
#include "game/mission/events/MissionVehicles.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeDeactivatedSignal;

/// The vehicles and drones of the running mission, in spawn order; all of them are cleared when the mission ends.
/// A vehicle that took itself out stays listed, cleared, until then.
class CVehicleCollection final : public Platform::CLifetimeOwner,
                                 public IVehicleCollection,
                                 public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CVehicleCollection(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;
    void Add(std::shared_ptr<IVehicle> vehicle) override { _vehicles.push_back(std::move(vehicle)); }
    const std::vector<std::shared_ptr<IVehicle>>& Vehicles() const { return _vehicles; }
    /// The kind of the transport still in the mission whose driver has this health id; None when no driver has it.
    ServerData::EVehicleId GetVehicleId(Platform::SUniqueId driverId) const;
    void Clear();

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::shared_ptr<IVehicle>> _vehicles;
};

} // namespace Morvik
