#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CBulletTimeController;
class CSnipePooledCollectionsLoader;
class CGamePlayMode;
class CMissionEnemyHealthProvider;
class CMissionFarClipOverride;
class CMissionObjectDisabler;
class CMissionRootRecenter;
class CPathGraphData;
class CPlayerPoint;
class CSceneBuilders;
struct CPreparePlayModeRequest;

/// Answers the gameplay mode's prepare request: recentres the map, gathers waypoints and scene animations, works out
/// the enemies' health, warms the pools, switches the mission's objects, scans the path graph and pre-warms the kill
/// camera, then starts the mission.
class CMissionStarter final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMissionStarter(CMissionEnemyHealthProvider& enemyHealthProvider, CMissionObjectDisabler& objectDisabler,
                    CMissionRootRecenter& rootRecenter, CMissionFarClipOverride& farClipOverride, CPlayerPoint& playerPoint,
                    CPathGraphData& pathGraphData, OrvaneEngine::IEventBus& eventBus);
    /// The gameplay scene's pools loader and kill camera; a scene without them prepares without warming them. The
    /// scene builders' content folder holds the mission scenes' baked walkable surfaces; without them the surface is
    /// built.
    void Inject(CSnipePooledCollectionsLoader* pooledCollectionsLoader, CBulletTimeController* bulletTimeController,
                CSceneBuilders* sceneBuilders);

    void Initialize() override;

    Platform::CTask<> OnPreparePlayMode(CPreparePlayModeRequest request, Platform::CCancellationToken token);
    void RecenterMap();

private:
    /// Asks the scenes for one of their collections; a scene without it fails the preparation, saying which.
    template <class TRequest, class TResponse>
    TResponse AskScene(const char* component);
    // Calls into the mission world.
    Platform::vec3 PlayerStandingPoint() const;
    void MovePathGraph(Platform::vec3 offset);
    void ScanPathGraph();
    Platform::CTask<> WarmPools(std::shared_ptr<CGamePlayMode> mode, Platform::CCancellationToken token);

    CMissionEnemyHealthProvider& _enemyHealthProvider;
    CMissionObjectDisabler& _objectDisabler;
    CMissionRootRecenter& _rootRecenter;
    CMissionFarClipOverride& _farClipOverride;
    CPlayerPoint& _playerPoint;
    CPathGraphData& _pathGraphData;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CSnipePooledCollectionsLoader> _pooledCollectionsLoader;
    Platform::CServiceRef<CBulletTimeController> _bulletTimeController;
    Platform::CServiceRef<CSceneBuilders> _sceneBuilders;
};

} // namespace Morvik
