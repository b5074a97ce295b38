/*
 * Checks how a hit is painted into a mesh's vertex colours over several frames. Each test builds a
 * strip of evenly spaced vertices, so an index doubles as a distance, bakes the pose and then
 * starts the painting as a task that advances with the scheduler. The colours are read back from
 * the painter afterwards, next to the reset colours, which a stain must not change.
 */
#include "game/characters/visuals/MeshVertexColor.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CMeshVertexColorTest : public testing::Test
{
protected:
    /// A strip of vertices 0.1 apart along x, and its renderer.
    CSkinnedMeshRenderer& Strip(int vertexCount)
    {
        SMeshData data;
        for (int i = 0; i < vertexCount; ++i)
        {
            // Vertex i lies at x = 0.1 * i, so vertex 5 is 0.5 from the start of the strip.
            data.Positions.emplace_back(static_cast<float>(i) * 0.1f, 0, 0);
        }
        auto& renderer = Scene.CreateObject("Body").AddComponent<CSkinnedMeshRenderer>();
        renderer.SetMesh(std::make_shared<CMesh>(std::move(data), "body"));
        return renderer;
    }

    /// Frames until the painting is done.
    int Paint(CMeshVertexColor& colors, vec3 hit, CCancellationToken token = {})
    {
        colors.BakePose();
        bool done = false;
        // The lambda captures nothing on purpose: the closure is gone once this statement ends,
        // while the coroutine may still be suspended. Parameters live in the coroutine's frame,
        // and the references among them point to objects outside the lambda.
        [](CMeshVertexColor& c, vec3 p, CCancellationToken t, bool& flag) -> CTask<>
        {
            co_await c.GetBloodVertexColor(p, 0.3f, 0.1f, t);
            flag = true;
        }(colors, hit, token, done)
                                                                                 .Forget();
        int frames = 0;
        // The cap turns a painting that never finishes into a wrong frame count instead of a hang.
        while (!done && frames < 100)
        {
            Scheduler.Step();
            ++frames;
        }
        return frames;
    }

    // Red equals the position in the gradient, so a painted vertex shows directly which t it was
    // given.
    static vec4 Gradient(float t) { return vec4(t, 0, 0, 1); }

    CScheduler Scheduler;
    CScene Scene{"Blood"};
};

TEST_F(CMeshVertexColorTest, AThirdOfTheVerticesIsPaintedEachFrame)
{
    // A third of 3001 in whole numbers is 1000, so three batches leave one vertex over for a
    // fourth frame.
    for (auto [count, frames] : {std::pair{3000, 3}, std::pair{3001, 4}})
    {
        CMeshVertexColor colors(Strip(count), Gradient);
        EXPECT_EQ(Paint(colors, vec3(0)), frames) << count << " vertices";
    }
}

TEST_F(CMeshVertexColorTest, TheWoundIsBlackAndTheRingTakesTheGradientBySquaredDistance)
{
    CMeshVertexColor colors(Strip(10), Gradient);
    // The hit lies 0.02 from vertex 0 and 0.08 from vertex 1. Distances count from the nearest
    // vertex, not from the hit: measured from the hit, vertex 2 would get 0.28 instead of 0.375.
    Paint(colors, vec3(0.02f, 0, 0));
    const auto& painted = colors.VertexColors();
    EXPECT_EQ(painted[0], vec4(0, 0, 0, 1));
    // 0.2 from the nearest vertex: (0.04 - 0.01) / (0.09 - 0.01).
    EXPECT_NEAR(painted[2].r, 0.375f, 1e-4f);
    EXPECT_EQ(painted[5], vec4(1));
    EXPECT_EQ(colors.GetResetVertexColor()[0], vec4(1));
}

TEST_F(CMeshVertexColorTest, AModelsOwnColoursStayOutsideTheStainAndComeBackWithTheReset)
{
    auto& renderer = Strip(10);
    // Works on a copy of the mesh data, which goes into a new mesh with one colour per vertex. The
    // painter is made after SetMesh, so that it starts from the clothed mesh.
    SMeshData data = renderer.Mesh()->Data();
    const vec4 khaki(0.6f, 0.55f, 0.4f, 1);
    data.Colors.assign(data.Positions.size(), khaki);
    renderer.SetMesh(std::make_shared<CMesh>(std::move(data), "clothed"));
    CMeshVertexColor colors(renderer, Gradient);
    EXPECT_EQ(colors.VertexColors()[5], khaki);
    Paint(colors, vec3(0.02f, 0, 0));
    EXPECT_EQ(colors.VertexColors()[0], vec4(0, 0, 0, 1));
    EXPECT_EQ(colors.VertexColors()[5], khaki);
    EXPECT_EQ(colors.GetResetVertexColor()[0], khaki);
}

TEST_F(CMeshVertexColorTest, TheGradientsAlphaSoaksTheBloodIntoTheClothTowardsTheRim)
{
    auto& renderer = Strip(10);
    SMeshData data = renderer.Mesh()->Data();
    const vec4 khaki(0.6f, 0.55f, 0.4f, 1);
    data.Colors.assign(data.Positions.size(), khaki);
    renderer.SetMesh(std::make_shared<CMesh>(std::move(data), "clothed"));
    // Full blood by the wound, none at the rim.
    CMeshVertexColor colors(renderer, [](float t) { return vec4(0.4f, 0, 0, 1 - t); });
    Paint(colors, vec3(0.02f, 0, 0));
    const auto& painted = colors.VertexColors();
    // 0.2 from the wound's vertex: (0.04 - 0.01) / (0.09 - 0.01) of the way to the rim, so 0.375 of the cloth shows.
    EXPECT_NEAR(painted[2].r, 0.4f + (0.6f - 0.4f) * 0.375f, 1e-4f);
    EXPECT_NEAR(painted[2].g, 0.55f * 0.375f, 1e-4f);
    // The gradient's alpha is used up as the blend weight; the painted vertex stays opaque.
    EXPECT_EQ(painted[2].a, 1);
    EXPECT_EQ(painted[5], khaki);
}

TEST_F(CMeshVertexColorTest, ACancelledPaintingKeepsItsFirstBatchOnly)
{
    // The gradient has one colour for any t, so a painted vertex is dark red or black and cannot
    // be mistaken for an untouched white one.
    CMeshVertexColor colors(Strip(30), [](float) { return vec4(0.5f, 0, 0, 1); });
    CCancellationSource source;
    colors.BakePose();
    bool done = false;
    [](CMeshVertexColor& c, CCancellationToken t, bool& flag) -> CTask<>
    {
        // From the far end, so the first third of the array is outside the blood.
        co_await c.GetBloodVertexColor(vec3(2.9f, 0, 0), 1.5f, 0.1f, t);
        flag = true;
    }(colors, source.Token(), done)
                                                                     .Forget();
    source.Cancel();
    Scheduler.Step();
    // The flag is set after the co_await, so a cancelled painting returns normally instead of
    // throwing.
    EXPECT_TRUE(done);
    EXPECT_EQ(colors.VertexColors()[29], vec4(1)) << "the last third was never reached";
    EXPECT_EQ(colors.VertexColors()[5], vec4(1));
}

} // namespace
