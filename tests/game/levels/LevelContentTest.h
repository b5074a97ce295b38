#pragma once

// The fixtures of the level tests: the game's own content read from the sources as the bake checks it, and the
// levels as the game plays them, with what the route and the key-drone checks both measure.

#include "platform/json/Json.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "data/campaign/MissionId.h"
#include "game/world/player/PlayerPoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morvik
{
class CPathGraph;
}

namespace LevelTests
{

using namespace Morvik;
using namespace Platform;

/// The checkout's content sources.
std::filesystem::path Content();
/// A file of this build's bake, beside its bin folder.
std::filesystem::path Baked(const std::string& path);

/// Every component of a kind on an object and below it, parents first.
template <class T>
void Collect(CObject& object, std::vector<T*>& found)
{
    if (auto* component = object.GetComponent<T>())
    {
        found.push_back(component);
    }
    for (CObject* child : object.Children())
    {
        Collect(*child, found);
    }
}

/// The game's own content, read from the sources as the bake checks it, with the game's components.
class CLevelContentTest : public testing::Test
{
protected:
    CLevelContentTest();
    ~CLevelContentTest() override;
    CObject& Load(const std::string& source);
    /// Plays a level as the game does: its location scene on a frame loop with a physics world and its mission
    /// scene (when named), one frame on. False when the level's model is not baked.
    bool PlayLevel(const std::string& bakedModel, const std::string& locationScene, const std::string& missionScene = {});
    /// The played level's location scene and mission.
    CScene& Location();
    CObject& Mission();

    CScene Scene{"Content"};
    std::map<std::string, CJson> Includes;

private:
    struct SPlayedLevel;
    std::unique_ptr<SPlayedLevel> _level;
};

/// A level as the game plays it: its location and mission scenes, with the walkable ground scanned over both.
struct SLevelCase
{
    std::string BakedModel;
    std::string LocationScene;
    std::string MissionScene;
    ServerData::EMissionId Mission;
    bool CoverShowsCrouchedChest = true;
};

/// Each shipped level, played from its first mission.
class CLevelWalkTest : public CLevelContentTest, public testing::WithParamInterface<SLevelCase>
{
protected:
    /// Plays the level of the case; false when it is not baked.
    bool PlayLevel();
    /// Scans the played level's walkable surface, as authored, over its location and mission scenes. The bake has
    /// built the mesh of these colliders already when the authored scenes are one of the sets its variants play; it is
    /// then read from the bake's file, which holds the same mesh a build gives, and built otherwise.
    CPathGraph& ScanWalkableSurface();
};

/// Whether the cross-hair can be turned onto a position: its yaw lies inside the player point's turn, with a little
/// to spare for the body around the point.
bool WithinTheTurn(const CPlayerPoint& playerPoint, vec3 position);
/// How many degrees a position lies from the nearest direction the player may look in: the look turns in the
/// player point's frame, its yaw and pitch each within their range.
float AngleFromTheNearestLook(const CPlayerPoint& playerPoint, vec3 position);
/// Whether AngleFromTheNearestLook is within those degrees, found at the first look that comes so near.
bool WithinLook(const CPlayerPoint& playerPoint, vec3 position, float degrees);
/// The first solid piece of the level that a vehicle's body, a ball of the radius held that high over the line,
/// runs into along the line, with where; none when the way is clear.
std::optional<std::string> SceneryOnTheLine(const std::vector<vec3>& line, float height, float radius);

} // namespace LevelTests
