/*
 * Turns scene and template sources into objects, plays a level on a frame loop with its own
 * physics world, and answers geometric questions about what the player can look at and what a
 * moving body would hit. PlayLevel comes first: it fills the level that Location and Mission hand
 * out, and SceneryOnTheLine asks the current physics world. The location's objects live in the
 * played level's scene manager and the mission's in the fixture's Scene, which is why a
 * walkable-surface scan takes both. The look helpers ask no physics; they sample the yaw and pitch
 * the player point allows.
 */
#include "LevelContentTest.h"

#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "game/world/Layer.h"
#include "game/world/paths/PathGraph.h"
#include "support/ContentFolder.h"

#include <algorithm>
#include <cmath>

namespace LevelTests
{

std::filesystem::path Content()
{
    return TestSupport::ContentFolder();
}

std::filesystem::path Baked(const std::string& path)
{
    return TestSupport::BakedContentFolder() / path;
}

/// A level's scenes on a loop and a physics world of their own.
struct CLevelContentTest::SPlayedLevel
{
    // Declaration order matters here: Loop is built from Scheduler and Scenes, and World from
    // Loop, so each member follows what it depends on and is destroyed before it.
    CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CPhysicsWorld World{Loop};
    // Neither pointer owns its object: Location points into Scenes and Mission into the fixture's
    // Scene. Mission stays null when PlayLevel is given no mission scene.
    CScene* Location = nullptr;
    CObject* Mission = nullptr;
};

// Defaulted here and not in the header, where SPlayedLevel is still an incomplete type that the
// unique_ptr could not delete.
CLevelContentTest::CLevelContentTest() = default;

CLevelContentTest::~CLevelContentTest()
{
    if (_level)
    {
        // Resetting alone would destroy World and Loop before Scenes, so the location is unloaded
        // by hand while its physics world still exists.
        _level->Scenes.Unload(*_level->Location);
        _level.reset();
    }
    Scene.DestroyAll();
    Scene.FlushDestroyed();
}

CObject& CLevelContentTest::Load(const std::string& source)
{
    CTemplateLoader loader(
        [this](std::string_view name) -> const CJson&
        {
            // Each included template is parsed once per fixture. References into a std::map
            // survive later insertions, so the returned CJson stays valid while further includes
            // are added.
            auto found = Includes.find(std::string(name));
            if (found == Includes.end())
            {
                found =
                    Includes.emplace(std::string(name), LoadYamlFile((Content() / "templates" / (std::string(name) + ".yaml")).string()))
                        .first;
            }
            return found->second;
        });
    return loader.Instantiate(LoadYamlFile((Content() / source).string()), Scene, nullptr, source);
}

bool CLevelContentTest::PlayLevel(const std::string& bakedModel, const std::string& locationScene, const std::string& missionScene)
{
    // Returns before _level is made, so after a false neither Location nor Mission may be called:
    // both dereference it.
    if (!std::filesystem::exists(Baked(bakedModel)))
    {
        return false;
    }
    _level = std::make_unique<SPlayedLevel>();
    _level->Location = &_level->Scenes.Create("Level");
    CTemplateLoader().Instantiate(LoadYamlFile((Content() / locationScene).string()), *_level->Location);
    if (!missionScene.empty())
    {
        _level->Mission = &Load(missionScene);
    }
    _level->Loop.RunFrame(1.0f / 60.0f);
    return true;
}

CScene& CLevelContentTest::Location()
{
    return *_level->Location;
}

CObject& CLevelContentTest::Mission()
{
    return *_level->Mission;
}

bool CLevelWalkTest::PlayLevel()
{
    // The base class's PlayLevel is hidden by this one, hence the qualified call with the case's
    // three paths.
    const SLevelCase& level = GetParam();
    return CLevelContentTest::PlayLevel(level.BakedModel, level.LocationScene, level.MissionScene);
}

CPathGraph& CLevelWalkTest::ScanWalkableSurface()
{
    auto& graph = Mission().RequireComponent<CPathGraph>();
    // The baked surface shares the mission scene's relative path and name, under the bake's
    // folder, with only the extension changed.
    const std::filesystem::path baked = Baked(GetParam().MissionScene).replace_extension(CPathGraph::BakedSurfaceExtension);
    graph.Scan({&Location(), &Scene}, baked);
    return graph;
}

/// A level whose files follow the common layout: its model under models/<location>/<name>, and its location and
/// first mission's scenes under scenes/<location>/<name>, named after the mission.
static SLevelCase LevelOf(const std::string& location, const std::string& name, ServerData::EMissionId mission)
{
    std::string scene = EnumName(mission);
    scene.erase(scene.rfind("Mission1"));
    const std::string folder = "scenes/" + location + "/" + name + "/";
    return {"models/" + location + "/" + name + ".gltf", folder + scene + ".yaml", folder + scene + "Mission01.yaml", mission};
}

// The first levels' files are laid out each in its own way.
INSTANTIATE_TEST_SUITE_P(
    Levels, CLevelWalkTest,
    testing::Values(SLevelCase{"models/afghanistan/valley.gltf", "scenes/afghanistan/AfghanistanBaseScene01.yaml",
                               "scenes/afghanistan/AfghanistanBase01Mission01.yaml", ServerData::EMissionId::AfghanistanBase01Mission1,
                               false},
                    SLevelCase{"models/iraq/embassy.gltf", "scenes/iraq/IraqEmbassyScene01.yaml", "scenes/iraq/IraqEmbassy01Mission01.yaml",
                               ServerData::EMissionId::IraqEmbassy01Mission1},
                    SLevelCase{"models/iraq/oilfields.gltf", "scenes/iraq/oilfields/IraqOilFieldsScene01.yaml",
                               "scenes/iraq/oilfields/IraqOilFields01Mission01.yaml", ServerData::EMissionId::IraqOilFields01Mission1},
                    SLevelCase{"models/iraq/streets.gltf", "scenes/iraq/streets/IraqStreetsScene01.yaml",
                               "scenes/iraq/streets/IraqStreets01Mission01.yaml", ServerData::EMissionId::IraqStreets01Mission1},
                    LevelOf("afghanistan", "hideout", ServerData::EMissionId::AfghanistanHideout01Mission1),
                    LevelOf("afghanistan", "city", ServerData::EMissionId::AfghanistanCity01Mission1),
                    LevelOf("afghanistan", "rivercrash", ServerData::EMissionId::AfghanistanRiverCrash01Mission1),
                    LevelOf("europe", "powerplant", ServerData::EMissionId::EuropePowerPlant01Mission1),
                    LevelOf("southamerica", "favela", ServerData::EMissionId::SouthAmericaFavela01Mission1),
                    LevelOf("siberia", "arcticbase", ServerData::EMissionId::SiberiaArcticBase01Mission1),
                    LevelOf("southamerica", "cartelmansion", ServerData::EMissionId::SouthAmericaCartelMansion01Mission1),
                    LevelOf("siberia", "submarinedock", ServerData::EMissionId::SiberiaSubmarineDock01Mission1),
                    LevelOf("southamerica", "riverport", ServerData::EMissionId::SouthAmericaRiverPort01Mission1),
                    LevelOf("siberia", "ammowarehouse", ServerData::EMissionId::SiberiaAmmoWarehouse01Mission1),
                    LevelOf("europe", "dam", ServerData::EMissionId::EuropeDam01Mission1),
                    LevelOf("europe", "factory", ServerData::EMissionId::EuropeFactory01Mission1)));

bool WithinTheTurn(const CPlayerPoint& playerPoint, vec3 position)
{
    // The yaw is measured from the world's +z axis and height plays no part. With a range of 60
    // the limit is 58 degrees: an offset of x 10, z 10 lies at 45 and passes.
    const vec3 offset = position - playerPoint.Transform().Position();
    return std::abs(glm::degrees(std::atan2(offset.x, offset.z))) <= playerPoint.RangeRotationXAngle() - 2.0f;
}

namespace
{

/// The angles from the position of the looks the player point allows, a degree apart in yaw and in pitch, while
/// `more` answers true to the last.
template <class FMore>
void ForEachLookAngle(const CPlayerPoint& playerPoint, vec3 position, FMore more)
{
    // The position must differ from the player point's own, since a zero offset has no direction
    // to normalise.
    const vec3 toPosition = glm::normalize(position - playerPoint.Transform().Position());
    const quat rotation = playerPoint.Transform().Rotation();
    // Sampling starts at the negative end, so the positive end is met only when twice the range is
    // a whole number. Ranges of 60 and 30 give 121 by 61 looks, 7381 in all, which is why the
    // callback can stop the sweep.
    for (float yaw = -playerPoint.RangeRotationXAngle(); yaw <= playerPoint.RangeRotationXAngle(); yaw += 1.0f)
    {
        for (float pitch = -playerPoint.RangeRotationYAngle(); pitch <= playerPoint.RangeRotationYAngle(); pitch += 1.0f)
        {
            const vec3 look = rotation * EulerToQuat({pitch, yaw, 0.0f}) * Forward;
            // Rounding can push the dot product of two unit vectors just past 1, where acos gives
            // NaN; the clamp prevents that.
            if (!more(glm::degrees(std::acos(std::clamp(glm::dot(look, toPosition), -1.0f, 1.0f)))))
            {
                return;
            }
        }
    }
}

} // namespace

float AngleFromTheNearestLook(const CPlayerPoint& playerPoint, vec3 position)
{
    // No angle from acos exceeds 180, so this start value never hides a real one. The result is as
    // coarse as the grid: a position between four looks can read up to about 0.7 degrees.
    float nearest = 180.0f;
    ForEachLookAngle(playerPoint, position,
                     [&](float angle)
                     {
                         nearest = std::min(nearest, angle);
                         return true;
                     });
    return nearest;
}

bool WithinLook(const CPlayerPoint& playerPoint, vec3 position, float degrees)
{
    bool within = false;
    ForEachLookAngle(playerPoint, position,
                     [&](float angle)
                     {
                         within = angle <= degrees;
                         return !within;
                     });
    return within;
}

std::optional<std::string> SceneryOnTheLine(const std::vector<vec3>& line, float height, float radius)
{
    // Adding to i instead of subtracting from size() keeps an empty line from wrapping round; a
    // line of fewer than two points is simply clear.
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
    {
        const vec3 along = line[i + 1] - line[i];
        const float length = glm::length(along);
        // Repeated points give a segment with no direction, and dividing by its length would spoil
        // the cast.
        if (length < 1e-3f)
        {
            continue;
        }
        const vec3 start = line[i] + vec3(0, height, 0);
        if (auto hit = CPhysicsWorld::Current().SphereCast(start, radius, along / length, length, CLayerMask::Environment()))
        {
            std::string path = hit->Object().Name();
            // Walks up to the root, putting each parent in front, so the report reads from the
            // root down to the piece that was hit.
            for (const CObject* parent = hit->Object().Parent(); parent; parent = parent->Parent())
            {
                path = parent->Name() + "/" + path;
            }
            return Format("{0} at {1} {2} {3}", path, std::round(hit->Point.x), std::round(hit->Point.y), std::round(hit->Point.z));
        }
    }
    return std::nullopt;
}

} // namespace LevelTests
