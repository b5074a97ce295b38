/*
 * Implements and registers the components that a mission scene carries. The animation collection,
 * the death zone and the map recentring each add a bus handler in Initialize, so their event bus
 * must be injected first. The animation and the object disabler are instead called directly. The
 * handlers work on the component's own state: the death zone compares against its transform, while
 * recentring moves its transform.
 */
#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/mission/scene/DeathZone.h"
#include "game/mission/scene/LocationMapRecenter.h"
#include "game/mission/scene/MissionAnimation.h"
#include "game/mission/scene/MissionAnimationCollection.h"
#include "game/mission/scene/MissionFarClipOverride.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/mission/scene/MissionRootRecenter.h"

#include <algorithm>

namespace Morvik
{

void CMissionAnimation::Play()
{
    _animator->Play("Play");
}

void CMissionAnimationCollection::Initialize()
{
    _eventBus->AddTaskHandler(this, &CMissionAnimationCollection::GetMissionAnimationEvent);
}

const std::vector<Platform::CRef<CMissionAnimation>>& CMissionAnimationCollection::MissionEvents()
{
    // The search runs once, so animations added below this object later do not show up in the
    // list.
    if (!_missionEvents)
    {
        _missionEvents.emplace();
        for (CMissionAnimation* animation : Object().GetComponentsInChildren<CMissionAnimation>(true))
        {
            _missionEvents->emplace_back(animation);
        }
    }
    return *_missionEvents;
}

CGetMissionAnimationEventResponse CMissionAnimationCollection::GetMissionAnimationEvent(const CGetMissionAnimationEventRequest&)
{
    // The response refers to the collection and not to its list, so the search waits until someone
    // calls MissionEvents.
    return CGetMissionAnimationEventResponse(Platform::CRef<CMissionAnimationCollection>(this));
}

void CDeathZone::Initialize()
{
    _eventBus->AddTaskHandler(this, &CDeathZone::IsInDeadZone);
}

CGetDeathZoneResponse CDeathZone::IsInDeadZone(const CGetDeathZoneRequest& request)
{
    // The top edge counts as inside: with the zone at height -10, positions at -10 and -12 are in
    // it and -9 is not. The second value tells the caller whether the zone is in use, as the first
    // is false at any height when it is not.
    return CGetDeathZoneResponse(_useDeathZone && request.Position.y <= Transform().Position().y, _useDeathZone);
}

void CLocationMapRecenter::Initialize()
{
    _eventBus->AddTaskHandler(this, &CLocationMapRecenter::RecenterMap);
}

void CLocationMapRecenter::RecenterMap(const CMapRecenterRequest& request)
{
    // Height is left alone: a spawn point of (12, 3, -5) gives the offset (-12, 0, 5), which
    // brings that point to (0, 3, 0).
    const Platform::vec3 offset(-request.PlayerSpawnPoint.x, 0.0f, -request.PlayerSpawnPoint.z);
    // The offset is added to the present position, so a second request moves the location further
    // instead of replacing the first move.
    Transform().SetPosition(Transform().Position() + offset);
    if (_sceneContext)
    {
        Platform::CTransform& context = _sceneContext->Transform();
        context.SetPosition(context.Position() + offset);
    }
    // The renderer bakes no light probes; nothing else of the location needs moving.
}

void CMissionObjectDisabler::DisableObjects(std::span<const ServerData::ESceneObject> objectsToDisable,
                                            std::span<const ServerData::ESceneObject> objectsToEnable, CPointsCollection* pointsCollection,
                                            std::span<const ServerData::EWaypointId> combatPoints)
{
    for (const Platform::CRef<CMissionObject>& missionObject : _missionObjects)
    {
        if (!missionObject)
        {
            continue;
        }
        const ServerData::ESceneObject id = missionObject->SceneObject();
        // Each object obeys just one of the two lists. One that is off by default follows the
        // enable list and is switched off when missing from it; any other follows the disable list
        // and keeps its state when missing from it. An id in both lists thus ends up on in the
        // first case and off in the second.
        if (missionObject->DefaultDisabled())
        {
            missionObject->Object().SetActive(std::ranges::find(objectsToEnable, id) != objectsToEnable.end());
        }
        else if (std::ranges::find(objectsToDisable, id) != objectsToDisable.end())
        {
            missionObject->Object().SetActive(false);
        }
    }
    DisableMountsOutside(pointsCollection, combatPoints);
}

REGISTER_COMPONENT(CMissionAnimation);
REGISTER_COMPONENT(CMissionAnimationCollection);
REGISTER_COMPONENT(CDeathZone);
REGISTER_COMPONENT(CLocationMapRecenter);
REGISTER_COMPONENT(CMissionObject);
REGISTER_COMPONENT(CMissionObjectDisabler);
REGISTER_COMPONENT(CMissionFarClipOverride);
REGISTER_COMPONENT(CMissionRootRecenter);

} // namespace Morvik
