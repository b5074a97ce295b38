/*
 * Runs the preparation of a mission as one coroutine and ends it with a CMissionStartRequest,
 * which CMissionStartHandler takes up. The map is recentred before anything else, so the later
 * path graph scan works on the moved scene. Scene collections are asked for over the event bus,
 * and a failed answer becomes an exception that stops the preparation. The awaited warm-up steps
 * hold the start request back until they are done.
 */
#include "game/mission/flow/MissionStarter.h"

#include "platform/core/text/Format.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/mission/MissionEnemyHealthProvider.h"
#include "game/mission/scene/MissionAnimationCollection.h"
#include "game/mission/scene/MissionFarClipOverride.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointsCollection.h"

#include <stdexcept>

namespace Morvik
{

CMissionStarter::CMissionStarter(CMissionEnemyHealthProvider& enemyHealthProvider, CMissionObjectDisabler& objectDisabler,
                                 CMissionRootRecenter& rootRecenter, CMissionFarClipOverride& farClipOverride, CPlayerPoint& playerPoint,
                                 CPathGraphData& pathGraphData, OrvaneEngine::IEventBus& eventBus)
    : _enemyHealthProvider(enemyHealthProvider),
      _objectDisabler(objectDisabler),
      _rootRecenter(rootRecenter),
      _farClipOverride(farClipOverride),
      _playerPoint(playerPoint),
      _pathGraphData(pathGraphData),
      _eventBus(eventBus)
{
}

void CMissionStarter::Inject(CSnipePooledCollectionsLoader* pooledCollectionsLoader, CBulletTimeController* bulletTimeController,
                             CSceneBuilders* sceneBuilders)
{
    _pooledCollectionsLoader = pooledCollectionsLoader;
    _bulletTimeController = bulletTimeController;
    _sceneBuilders = sceneBuilders;
}

void CMissionStarter::Initialize()
{
    _eventBus.AddAsyncTaskHandler(this, &CMissionStarter::OnPreparePlayMode);
}

Platform::CTask<> CMissionStarter::OnPreparePlayMode(CPreparePlayModeRequest request, Platform::CCancellationToken token)
{
    // Keeps the mode alive across the co_awaits below, since variant and missionConfig are still
    // used after them.
    const std::shared_ptr<CGamePlayMode> mode = request.GamePlayMode;
    RecenterMap();
    const Platform::CRef<CPointsCollection> pointsCollection =
        AskScene<CGetPointsRequest, CGetPointsResponse>("CPointsCollection").PointsCollection;
    const Platform::CRef<CMissionAnimationCollection> animationCollection =
        AskScene<CGetMissionAnimationEventRequest, CGetMissionAnimationEventResponse>("CMissionAnimationCollection")
            .MissionAnimationCollection;
    const ServerData::CMissionVariantConfig& variant = mode->MissionVariantConfig();
    const ServerData::CMissionConfig& missionConfig = mode->MissionConfig();
    const float baseEnemyHealth = _enemyHealthProvider.GetBaseEnemyHealth();
    const float enemyHealth = _enemyHealthProvider.GetEnemyHealth(mode->ChapterConfig(), missionConfig.Index(), missionConfig.Type());
    co_await WarmPools(mode, token);
    // Comes before ScanPathGraph, so the graph is scanned with the mission's objects already
    // switched on or off.
    _objectDisabler.DisableObjects(variant.ObjectsToDisable(), variant.ObjectsToEnable(), pointsCollection.Get(), variant.CombatPoints());
    ScanPathGraph();
    if (_bulletTimeController)
    {
        co_await _bulletTimeController->PrewarmAsync(token);
    }
    // Reached only when no earlier step has thrown, so a failed preparation never starts the
    // mission.
    _eventBus.ProcessTask(CMissionStartRequest(variant, missionConfig, pointsCollection, _playerPoint, baseEnemyHealth, _pathGraphData,
                                               enemyHealth, animationCollection, _farClipOverride.FarClipDistance()));
}

// The template can be defined here because its instantiations are in this same source file; a call
// from another file would find no definition to instantiate.
template <class TRequest, class TResponse>
TResponse CMissionStarter::AskScene(const char* component)
{
    // An exception from the request or from value() ends up in the same catch, where the
    // component's name and the original text go into one message.
    try
    {
        return _eventBus.ProcessTask<TRequest, TResponse>().value();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(Platform::Format(
            "The mission's scenes hold no {0} to answer it ({1}); every mission needs one, even empty.", component, error.what()));
    }
}

void CMissionStarter::RecenterMap()
{
    if (!_rootRecenter.UseRecenter())
    {
        return;
    }
    // Read once before the moves below, so the recentre request, the path graph and the mission
    // root all work from the same point.
    const Platform::vec3 p = PlayerStandingPoint();
    // A failure here leaves the path graph and the mission root where they were, as both are moved
    // only after the request has succeeded.
    try
    {
        _eventBus.ProcessTask(CMapRecenterRequest(p));
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(
            Platform::Format("The mission recentres the map, but its location holds no CLocationMapRecenter ({0}).", error.what()));
    }
    // Only the horizontal position is cancelled and the height stays. With the player standing at
    // (12, 3, -5) the offset is (-12, 0, 5), which takes that point to (0, 3, 0).
    const Platform::vec3 offset(-p.x, 0.0f, -p.z);
    MovePathGraph(offset);
    Platform::CTransform& root = _rootRecenter.Transform();
    root.SetPosition(root.Position() + offset);
}

} // namespace Morvik
