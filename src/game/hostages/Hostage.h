#pragma once

#include "data/missions/MissionScriptIds.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// A hostage of the mission scene, freed when the player shoots its binding.
// PENDING: the binding, the rescue animation, the marker and the failure when the hostage is shot come with the
// hostages; for now a rescue only waits to be marked freed.
class CHostage final : public Platform::CComponent
{
public:
    ServerData::EHostageId HostageId() const { return _hostageId; }
    /// Put the hostage in this mission, waiting for a rescue.
    void SetupForMission();
    void StartRescue() { _isRescueRunning = true; }
    bool IsRescueRunning() const { return _isRescueRunning; }
    void MarkFreed() { _isFreed = true; }
    bool IsFreed() const { return _isFreed; }

private:
    ServerData::EHostageId _hostageId = ServerData::EHostageId::None;
    bool _isRescueRunning = false;
    bool _isFreed = false;

    AUTHORED_FIELDS(CHostage, _hostageId)
};

} // namespace Morvik
