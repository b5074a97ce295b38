#include "game/mission/WalkableSurfaceBake.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneQueries.h"
#include "engine/bake/BakeSteps.h"
#include "data/missions/MissionVariantConfig.h"
#include "data/missions/MissionVariants.h"
#include "game/hostages/Hostage.h"
#include "game/hostages/HostageCollection.h"
#include "game/mission/ISurfaceBakeSetup.h"
#include "game/mission/scene/MissionObjectDisabler.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/world/paths/PathGraph.h"
#include "game/world/points/PointsCollection.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Morvik
{

namespace
{

/// After the content's checks and copies: the scenes and the models their colliders name are baked by then.
constexpr int WalkableSurfacePhase = 2;
constexpr std::uint32_t WalkableSurfaceStepVersion = 1;

/// Switches the mission's objects for each variant of its missions as the mission's preparation does before it
/// scans the surface (switching props, closing the mounts outside the combat points), the driver's proving grounds
/// included, and gathers the colliders after each; every variant starts from the scene as authored. False when
/// the mission has no variants to play.
bool ForEachVariant(Platform::CScene& mission, const std::vector<ServerData::EMissionId>& missions, const std::function<void()>& gather)
{
    CMissionObjectDisabler* disabler = Platform::FindInScene<CMissionObjectDisabler>(mission, false);
    if (!disabler)
    {
        return false;
    }
    std::vector<std::pair<Platform::CObject*, bool>> authored;
    auto remember = [&authored](Platform::CObject& object, auto& self) -> void
    {
        authored.emplace_back(&object, object.ActiveSelf());
        for (Platform::CObject* child : object.Children())
        {
            self(*child, self);
        }
    };
    for (Platform::CObject* root : mission.Roots())
    {
        remember(*root, remember);
    }
    CPointsCollection* points = Platform::FindInScene<CPointsCollection>(mission, false);
    ServerData::CMissionVariants variants;
    variants.AddProvingGrounds();
    bool any = false;
    for (ServerData::EMissionId missionId : missions)
    {
        for (ServerData::EMissionVariant variantId : variants.GetVariantIdsForMissionOrEmpty(missionId))
        {
            const ServerData::CMissionVariantConfig& variant = variants.GetVariantConfig(missionId, variantId);
            for (auto [object, active] : authored)
            {
                object->SetActive(active);
            }
            disabler->DisableObjects(variant.ObjectsToDisable(), variant.ObjectsToEnable(), points, variant.CombatPoints());
            gather();
            any = true;
        }
    }
    return any;
}

} // namespace

SLevelSurfaces GatherLevelSurfaces(const SLevelScenes& level, const std::filesystem::path& content)
{
    // Scenes and the physics world belong to one thread at a time, so levels are loaded one after another; only
    // the builds of the bake, each on every core, overlap.
    static std::mutex sceneMutex;
    std::lock_guard lock(sceneMutex);
    Platform::CScheduler scheduler;
    Platform::CSceneManager scenes;
    Platform::CFrameLoop loop(scheduler, scenes);
    Platform::CPhysicsWorld world(loop);
    CSceneBuilders builders(scenes, content);
    Platform::CScene& location = builders.Load(level.Location, ESceneLoadMode::Additive);
    Platform::CScene& mission = builders.Load(level.Mission, ESceneLoadMode::Additive);
    const CPathGraph* graph = Platform::FindInScene<CPathGraph>(mission, false);
    if (!graph)
    {
        throw std::runtime_error("the mission scene " + level.Mission + " holds no CPathGraph");
    }
    SLevelSurfaces surfaces{{}, graph->NavMeshSettings(), {}};
    // What the scenes' initialisation does before the scan and the colliders follow: nobody is held yet, and each
    // machine-gun nest belongs to its mount point, so that a closed mount takes its nest away.
    for (Platform::CScene* scene : {&location, &mission})
    {
        if (CHostageCollection* hostages = Platform::FindInScene<CHostageCollection>(*scene, false))
        {
            hostages->SetupMissionHostages({});
        }
        for (Platform::CObject* root : scene->Roots())
        {
            for (ISurfaceBakeSetup* part : root->GetComponentsInChildren<ISurfaceBakeSetup>(true))
            {
                part->SetUpBeforeSurfaceScan();
            }
        }
    }
    std::set<std::uint64_t> keys;
    auto gather = [&]
    {
        Platform::CNavGeometry geometry = CPathGraph::Geometry({&location, &mission});
        if (!geometry.IsEmpty() && keys.insert(Platform::NavMeshKey(geometry, surfaces.Settings)).second)
        {
            surfaces.Geometries.push_back(std::move(geometry));
        }
    };
    if (!ForEachVariant(mission, level.Missions, gather))
    {
        gather();
    }
    scenes.Unload(mission);
    scenes.Unload(location);
    surfaces.FilesRead = builders.FilesRead();
    return surfaces;
}

std::filesystem::path WalkableSurfaceFile(const std::filesystem::path& content, const std::string& missionScene)
{
    std::filesystem::path file = CSceneBuilders::AuthoredFile(content, missionScene);
    return file.empty() ? file : file.replace_extension(CPathGraph::BakedSurfaceExtension);
}

void AddWalkableSurfaceSteps(const std::vector<SLevelScenes>& levels, const std::vector<std::string>& sources,
                             const OrvaneEngine::SBakeSettings& settings, std::vector<OrvaneEngine::SBakeStep>& steps)
{
    // The colliders come from the scenes, what they include and the models they name; which variant leaves which
    // objects is the game's own code. A tree added may be found by an include in place of another.
    const std::set<std::string> models = OrvaneEngine::SourcesBelow(sources, {"models/"});
    const std::uint32_t version = OrvaneEngine::VersionOver(
        WalkableSurfaceStepVersion, OrvaneEngine::SourcesBelow(sources, {"layouts/", "templates/", "scenes/", "models/"}));
    for (const SLevelScenes& level : levels)
    {
        const std::filesystem::path authored = CSceneBuilders::AuthoredFile(settings.Content, level.Mission);
        if (authored.empty())
        {
            continue;
        }
        const std::string source = std::filesystem::relative(authored, settings.Content).generic_string();
        OrvaneEngine::SBakeStep step;
        step.Id = "navmesh:" + source;
        step.Source = source;
        step.Phase = WalkableSurfacePhase;
        step.Version = version;
        step.ReadsProgram = true;
        const std::string surfaceFile =
            std::filesystem::relative(WalkableSurfaceFile(settings.Content, level.Mission), settings.Content).generic_string();
        step.Outputs = {surfaceFile};
        step.Run = [level, models, surfaceFile](const OrvaneEngine::SBakeSettings& s, std::vector<std::string>&)
        {
            const auto started = std::chrono::steady_clock::now();
            // The sources' scenes are those the bake copies for the game; their colliders' models are already baked.
            const SLevelSurfaces surfaces = GatherLevelSurfaces(level, s.Content);
            const std::filesystem::path file = s.Out / surfaceFile;
            const bool built = !surfaces.Geometries.empty() && Platform::CNavMeshCache::Bake(surfaces.Geometries, surfaces.Settings, file);
            if (s.Verbose || built)
            {
                Platform::LogInfo("walkable surfaces of {} ({}): {} in {:.0f} ms", level.Mission, surfaces.Geometries.size(),
                                  built ? "built" : "up to date",
                                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            }
            std::set<std::string> read = models;
            read.insert(surfaces.FilesRead.begin(), surfaces.FilesRead.end());
            return read;
        };
        steps.push_back(std::move(step));
    }
}

} // namespace Morvik
