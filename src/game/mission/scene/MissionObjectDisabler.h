#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "data/missions/MissionScriptIds.h"
#include "data/missions/WaypointId.h"

#include <span>
#include <vector>

namespace Morvik
{

class CPointsCollection;

/// A scene object that a level script can switch on or off by its id.
class CMissionObject final : public Platform::CComponent
{
public:
    ServerData::ESceneObject SceneObject() const { return _sceneObject; }
    bool DefaultDisabled() const { return _defaultDisabled; }

private:
    ServerData::ESceneObject _sceneObject = ServerData::ESceneObject::None;
    bool _defaultDisabled = false;

    AUTHORED_FIELDS(CMissionObject, _sceneObject, _defaultDisabled)
};

/// Switches the mission's objects as the level script asks, and closes the mounts outside its combat points.
class CMissionObjectDisabler final : public Platform::CComponent
{
public:
    void DisableObjects(std::span<const ServerData::ESceneObject> objectsToDisable,
                        std::span<const ServerData::ESceneObject> objectsToEnable, CPointsCollection* pointsCollection,
                        std::span<const ServerData::EWaypointId> combatPoints);

    const std::vector<Platform::CRef<CMissionObject>>& MissionObjects() const { return _missionObjects; }

private:
    /// Agents of this mission take no mount outside its combat points.
    void DisableMountsOutside(CPointsCollection* pointsCollection, std::span<const ServerData::EWaypointId> combatPoints);

    std::vector<Platform::CRef<CMissionObject>> _missionObjects;

    AUTHORED_FIELDS(CMissionObjectDisabler, _missionObjects)
};

} // namespace Morvik
