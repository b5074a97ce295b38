/*
 * Prepares a mission when CPreparePlayModeRequest arrives and ends by issuing CMissionStartRequest
 * with what it gathered on the way. Initialize registers the coroutine OnPreparePlayMode, which
 * recentres the map, fetches the points and animations over the event bus, works out enemy health,
 * warms the pools, switches objects, scans the path graph and prewarms bullet time, in that order.
 * The scene objects are held by reference and must outlive the starter.
 */
#include "game/mission/MissionStarter.h"

#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "engine/events/EventBus.h"
// The kill camera's header needs its authored references' classes.
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/camera/VirtualCamera.h"
#include "game/messages/GameplayRequests.h"
#include "game/messages/LoadingRequests.h"
#include "game/mission/MissionEnemyHealthProvider.h"
#include "game/mission/scene/MissionAnimationCollection.h"
#include "game/mission/scene/MissionFarClipOverride.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/mission/scene/MissionRootRecenter.h"
#include "game/modes/GameModeData.h"
#include "game/world/PathGraphData.h"
#include "game/world/PlayerPoint.h"
#include "game/world/PointsCollection.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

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

// Either pointer may be null; the step that needs it is then skipped and the mission still starts.
void CMissionStarter::Inject(CSnipePooledCollectionsLoader* pooledCollectionsLoader, CBulletTimeController* bulletTimeController)
{
    _pooledCollectionsLoader = pooledCollectionsLoader;
    _bulletTimeController = bulletTimeController;
}

void CMissionStarter::Initialize()
{
    _eventBus.AddAsyncTaskHandler(this, &CMissionStarter::OnPreparePlayMode);
}

Platform::CTask<> CMissionStarter::OnPreparePlayMode(CPreparePlayModeRequest request, Platform::CCancellationToken token)
{
    // Holds the mode across the awaits below, because the variant and mission config used after
    // them are references obtained from it.
    const std::shared_ptr<CGamePlayMode> mode = request.GamePlayMode;
    RecenterMap();
    const Platform::CRef<CPointsCollection> pointsCollection =
        _eventBus.ProcessTask<CGetPointsRequest, CGetPointsResponse>().value().PointsCollection;
    const Platform::CRef<CMissionAnimationCollection> animationCollection =
        _eventBus.ProcessTask<CGetMissionAnimationEventRequest, CGetMissionAnimationEventResponse>().value().MissionAnimationCollection;
    const ServerData::CMissionVariantConfig& variant = mode->MissionVariantConfig();
    const ServerData::CMissionConfig& missionConfig = mode->MissionConfig();
    const float baseEnemyHealth = _enemyHealthProvider.GetBaseEnemyHealth();
    const float enemyHealth = _enemyHealthProvider.GetEnemyHealth(mode->ChapterConfig(), missionConfig.Index(), missionConfig.Type());
    co_await WarmPools(mode, token);
    // Objects are switched and mounts closed before the scan, so that the path graph is scanned
    // with the scene as this variant plays it.
    _objectDisabler.DisableObjects(variant.ObjectsToDisable(), variant.ObjectsToEnable(), pointsCollection.Get(), variant.CombatPoints());
    ScanPathGraph();
    if (_bulletTimeController)
    {
        co_await _bulletTimeController->PrewarmAsync(token);
    }
    // Issued last, so the start handler does not run until the pools and bullet time have finished
    // their waits.
    _eventBus.ProcessTask(CMissionStartRequest(variant, missionConfig, pointsCollection, _playerPoint, baseEnemyHealth, _pathGraphData,
                                               enemyHealth, animationCollection, _farClipOverride.FarClipDistance()));
}

void CMissionStarter::RecenterMap()
{
    if (!_rootRecenter.UseRecenter())
    {
        return;
    }
    // Read before anything moves, since shifting the root would also shift a player point below
    // it. For p = (12, 3, -40) the request carries p itself, while the offset is (-12, 0, 40):
    // height is left alone, and a root at the origin ends at (-12, 0, 40).
    const Platform::vec3 p = PlayerStandingPoint();
    _eventBus.ProcessTask(CMapRecenterRequest(p));
    const Platform::vec3 offset(-p.x, 0.0f, -p.z);
    MovePathGraph(offset);
    Platform::CTransform& root = _rootRecenter.Transform();
    root.SetPosition(root.Position() + offset);
}

} // namespace Morvik
