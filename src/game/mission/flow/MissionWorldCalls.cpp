#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "engine/lifecycle/EngineHost.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/mission/WalkableSurfaceBake.h"
#include "game/mission/flow/MissionStartHandler.h"
#include "game/mission/flow/MissionStarter.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/pools/SnipePooledCollectionsLoader.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/player/PlayerPoint.h"
#include "game/world/player/PlayerRotation.h"
#include "game/world/points/MountPoint.h"
#include "game/world/points/PathGraphData.h"
#include "game/world/points/PointHandler.h"
#include "game/world/points/PointsCollection.h"

#include <algorithm>

// The mission spine's calls into the mission world (points, player look, path graph, mounts, pools), in one place.

namespace Morvik
{

void CMissionStartHandler::SetupPoints(const CMissionStartRequest& request)
{
    if (_pointHandler)
    {
        _pointHandler->Setup(*request.PointsCollection, *request.VariantConfig, *request.PathGraphData);
    }
}

void CMissionStartHandler::SetupPlayerRotation(const CMissionStartRequest& request)
{
    if (_playerRotation)
    {
        _playerRotation->SetPlayerPoint(*request.PlayerPoint);
    }
}

Platform::vec3 CMissionStarter::PlayerStandingPoint() const
{
    return _playerPoint.InitialRotationTransform().Position();
}

void CMissionStarter::MovePathGraph(Platform::vec3 offset)
{
    if (CPathGraph* graph = CPathGraph::Active())
    {
        graph->MoveCenter(offset);
    }
}

void CMissionStarter::ScanPathGraph()
{
    CPathGraph* graph = CPathGraph::Active();
    if (!graph)
    {
        return;
    }
    // The ground agents walk on is the location's level; the mission's scene adds its own props and cover.
    std::vector<Platform::CScene*> scenes;
    auto& manager = OrvaneEngine::CEngineHost::Current().Scenes();
    for (Platform::CScene* scene : manager.Scenes())
    {
        if (scene != &manager.Persistent() && !scene->IsUnloading())
        {
            scenes.push_back(scene);
        }
    }
    // The content bake builds each level's surface beside its mission scene; the graph takes it when the colliders
    // are still those it was baked from.
    std::filesystem::path bakedSurface;
    if (_sceneBuilders)
    {
        bakedSurface = WalkableSurfaceFile(_sceneBuilders->ContentFolder(), graph->Scene().Name());
    }
    graph->Scan(scenes, bakedSurface);
}

Platform::CTask<> CMissionStarter::WarmPools(std::shared_ptr<CGamePlayMode> mode, Platform::CCancellationToken)
{
    if (_pooledCollectionsLoader)
    {
        co_await _pooledCollectionsLoader->TryLoad(*mode);
    }
}

void CMissionObjectDisabler::DisableMountsOutside(CPointsCollection* pointsCollection,
                                                  std::span<const ServerData::EWaypointId> combatPoints)
{
    if (!pointsCollection)
    {
        return;
    }
    for (CWaypoint* waypoint : pointsCollection->Points())
    {
        auto* mount = dynamic_cast<IReservableMountable*>(waypoint);
        if (mount && std::ranges::find(combatPoints, waypoint->WaypointId()) == combatPoints.end())
        {
            mount->Disable();
        }
    }
}

} // namespace Morvik
