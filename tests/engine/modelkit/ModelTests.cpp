#include "platform/render/resources/Model.h"

#include "platform/content/Fields.h"
#include "platform/device/Files.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/meshkit/GltfWriter.h"
#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/ModelBuilder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace
{

using namespace OrvaneEngine;

/// A content folder of its own for each test, with a palette and a small skeleton.
class CModelTest : public testing::Test
{
protected:
    CModelTest()
    {
        Write("palettes/base.yaml", R"(
colors: {white: "#FFFFFF", red: "#CC2020", grey: "#808080"}
light:
  sun: {direction: [0.5, -0.7, 0.5], color: "#FFFFFF", intensity: 1}
  sky: {color: "#8090A0", intensity: 0.5}
  ground: {color: "#806040", intensity: 0.3}
)");
        Write("models/skeletons/stick.yaml", R"(
bones:
  - {name: Root, at: [0, 0, 0]}
  - {name: Body, parent: Root, at: [0, 1, 0]}
  - {name: Head, parent: Body, at: [0, 1.6, 0]}
)");
    }

    void Write(const std::string& name, const std::string& text) const { Platform::WriteFile(Root / name, text); }

    SBuiltModel Build(const std::string& yaml)
    {
        Write("models/test.yaml", yaml);
        CContentFiles files(Root);
        return BuildModel(files, "models/test.yaml");
    }

    TestSupport::CTempFolder Root{"models"};
};

std::size_t Triangles(const SBuiltModel& model)
{
    return model.Gltf.TriangleCount();
}

TEST_F(CModelTest, MirrorAndRepeatMakeTheirCopies)
{
    auto one = Build("lighting: lit\nparts:\n  - box: {size: 1, bevel: 0}\n    color: red\n");
    auto many = Build(R"(
lighting: lit
parts:
  - box: {size: 1, bevel: 0}
    color: red
    at: [2, 0, 0]
    mirror: true
    repeat: {count: 3, step: [0, 0, 2]}
)");
    EXPECT_EQ(Triangles(one), 12u);
    EXPECT_EQ(Triangles(many), 6u * 12u);
    // The mirrored copies are at -x, facing out like the originals.
    const auto& vertices = many.Gltf.Meshes()[0].Data.Vertices();
    std::size_t left = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3)
    {
        vec3 centre = (vertices[i].Position + vertices[i + 1].Position + vertices[i + 2].Position) / 3.0f;
        vec3 boxCentre(centre.x < 0 ? -2.0f : 2.0f, 0.5f, std::round(centre.z / 2) * 2);
        EXPECT_GT(glm::dot(vertices[i].Normal, centre - boxCentre), 0) << "triangle " << i / 3;
        left += centre.x < 0 ? 1 : 0;
    }
    EXPECT_EQ(left, 3u * 12u);
}

TEST_F(CModelTest, FaultsNameTheFileAndLine)
{
    Write("models/part.yaml", "parts:\n  - box: {size: 1, bevl: 0.1}\n");
    struct SCase
    {
        const char* Yaml;
        const char* Expected;
    };
    for (const auto& c : {
             SCase{"parts:\n  - cube: {size: 1}\n", "content/models/test.yaml:2: \"cube\" is not a part of the kit"},
             SCase{"parts:\n  - box: {size: 1, bevl: 0.1}\n", "content/models/test.yaml:2: box has no parameter \"bevl\""},
             SCase{"parts:\n  - box: {size: [1, 0, 1]}\n", "\"size\" must be above zero"},
             SCase{"parts:\n  - box: 1\n    color: mauve\n", "content/models/test.yaml:2: the palette has no colour \"mauve\""},
             SCase{"parts:\n  - box: 1\n    bone: Head\n", "only a model with a skeleton has bones"},
             SCase{"skeleton: skeletons/stick\nparts:\n  - box: 1\n    bone: Tail\n", "has no bone \"Tail\""},
             SCase{"skeleton: skeletons/stick\nparts:\n  - box: 1\n", "every part of a skinned model names its bone"},
             SCase{"parts:\n  - model: models/part\n", "content/models/part.yaml:2: box has no parameter \"bevl\""},
             SCase{"parts:\n  - model: models/missing\n", "there is no models/missing.yaml"},
             SCase{"parts:\n  - model: ../outside\n", "is not a file below content/"},
             SCase{"palette: nowhere\nparts: []\n", "there is no palettes/nowhere.yaml"},
             SCase{"parts:\n  - box: 1\n    wall: {length: 2}\n", "one entry makes one part"},
             SCase{"lightning: baked\nparts: []\n", "a model has no setting \"lightning\""},
             SCase{"camo: [{on: white, colors: [red]}]\nparts: []\n", "a camo names the colour it covers (on) and two or more colours"},
             SCase{"camo: [{on: white, colors: [red, teal]}]\nparts: []\n", "the palette has no colour \"teal\""},
             SCase{"camo: [{on: white, colors: [red, \"#2040C0\"], split: 0}]\nparts: []\n",
                   "a camo's split is from 0.1 to 2 of its scale"},
         })
    {
        try
        {
            Build(c.Yaml);
            ADD_FAILURE() << "no error for " << c.Yaml;
        }
        catch (const Platform::CContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(CModelTest, CamouflageBlotchesOnlyThePartsInItsColour)
{
    // A long white stock under a blotched pattern of red and blue, and a red barrel that keeps its own colour.
    SBuiltModel model = Build(R"(lighting: lit
camo: [{on: white, colors: [red, "#2040C0"], scale: 0.05}]
parts:
  - box: {size: [0.05, 0.1, 0.6], bevel: 0}
    color: white
  - box: {size: [0.02, 0.02, 0.6], bevel: 0}
    color: red
    at: [0, 0.2, 0]
)");
    const auto& vertices = model.Gltf.Meshes().at(0).Data.Vertices();
    std::size_t stockRed = 0;
    std::size_t stockBlue = 0;
    std::size_t barrel = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
    {
        vec3 color = vec3(vertices[i].Color);
        bool reddish = color.r > color.g * 1.5f;
        if (vertices[i].Position.y > 0.15f)
        {
            ++barrel;
            EXPECT_TRUE(reddish) << "the barrel is not in the camo's colour";
            continue;
        }
        bool bluish = color.b > color.r * 1.5f;
        EXPECT_TRUE(reddish || bluish) << "no facet of the stock stays white";
        (reddish ? stockRed : stockBlue) += 1;
    }
    EXPECT_EQ(barrel, 12u) << "only the stock's facets are split";
    EXPECT_GT(stockRed, 10u);
    EXPECT_GT(stockBlue, 10u);

    // Facets twice as wide under the same pattern: about a quarter of them, still in both colours.
    SBuiltModel coarse = Build(R"(lighting: lit
camo: [{on: white, colors: [red, "#2040C0"], scale: 0.05, split: 0.9}]
parts:
  - box: {size: [0.05, 0.1, 0.6], bevel: 0}
    color: white
)");
    const auto& coarseVertices = coarse.Gltf.Meshes().at(0).Data.Vertices();
    const std::size_t facets = coarseVertices.size() / 3;
    EXPECT_LT(facets * 3, stockRed + stockBlue) << "a coarser split leaves fewer facets";
    EXPECT_GT(facets, 12u) << "but still splits the stock";
}

TEST_F(CModelTest, BakedLightShadesFacesAndCorners)
{
    // A post on a floor, under a sun from -x, -z above: the face toward the sun is lit, the floor behind the post
    // lies in its shadow, and the floor at the post's foot is darker than the open floor.
    auto model = Build(R"(
occlusion: {rays: 32, distance: 1.5}
parts:
  - box: {size: [8, 0.2, 8], bevel: 0}
    color: white
    at: [0, -0.2, 0]
  - box: {size: [0.6, 3, 0.6], bevel: 0}
    color: white
)");
    const auto& vertices = model.Gltf.Meshes()[0].Data.Vertices();
    auto brightness = [&](vec3 near, vec3 normal)
    {
        float best = 1e9f;
        float value = -1;
        for (const auto& v : vertices)
        {
            float d = glm::distance(v.Position, near);
            if (glm::dot(v.Normal, normal) > 0.99f && d < best)
            {
                best = d;
                value = v.Color.r + v.Color.g + v.Color.b;
            }
        }
        return value;
    };
    float sunSide = brightness(vec3(-0.3f, 2, -0.3f), vec3(0, 0, -1));
    float shadeSide = brightness(vec3(0.3f, 2, 0.3f), vec3(0, 0, 1));
    EXPECT_GT(sunSide, shadeSide + 0.2f);
    float openFloor = brightness(vec3(-3, 0, -3), vec3(0, 1, 0));
    float shadowedFloor = brightness(vec3(1.5f, 0, 1.5f), vec3(0, 1, 0));
    float foot = brightness(vec3(-0.3f, 0, -0.3f), vec3(0, 1, 0));
    EXPECT_GT(openFloor, shadowedFloor + 0.3f);
    EXPECT_GT(openFloor, foot + 0.1f);
}

TEST_F(CModelTest, WrittenModelsLoadAsTheyWereBuilt)
{
    // A skinned figure with a separate node kept out of it, written as glTF and read by the renderer's loader:
    // positions come back in the game's axes, faces still face out, and each part moves with its bone.
    auto model = Build(R"(
skeleton: skeletons/stick
parts:
  - box: {size: [0.4, 0.8, 0.3], bevel: 0}
    color: grey
    at: [0.5, 1, 0]
    bone: Body
  - box: {size: 0.3, bevel: 0}
    color: red
    at: [0, 1.6, 0]
    bone: Head
)");
    auto file = Root / "out/test.gltf";
    model.Gltf.Write(file);
    auto loaded = Platform::CModel::Load(file, "models/test.gltf");
    ASSERT_EQ(loaded->Meshes().size(), 1u);
    const auto& mesh = *loaded->Meshes()[0];
    ASSERT_TRUE(mesh.IsSkinned());
    ASSERT_EQ(loaded->Skins().size(), 1u);
    EXPECT_EQ(loaded->Skins()[0].Joints.size(), 3u);
    const auto& data = mesh.Data();
    std::size_t bodyVertices = 0;
    for (std::size_t i = 0; i < data.Positions.size(); ++i)
    {
        // The body box sits at +x: mirrored into glTF and back again, it is still there.
        if (data.Positions[i].x > 0.25f)
        {
            EXPECT_LT(data.Positions[i].y, 1.81f);
            EXPECT_EQ(data.Joints[i].x, 1) << "the body's vertices move with Body";
            ++bodyVertices;
        }
        else
        {
            EXPECT_EQ(data.Joints[i].x, 2) << "the head's vertices move with Head";
        }
        EXPECT_FLOAT_EQ(data.Weights[i].x, 1.0f);
    }
    EXPECT_GT(bodyVertices, 0u);
    for (std::size_t t = 0; t + 2 < data.Indices.size(); t += 3)
    {
        vec3 a = data.Positions[data.Indices[t]], b = data.Positions[data.Indices[t + 1]], c = data.Positions[data.Indices[t + 2]];
        vec3 facing = glm::cross(c - a, b - a);
        vec3 centre = (a + b + c) / 3.0f;
        vec3 boxCentre = centre.x > 0.25f ? vec3(0.5f, 1.4f, 0) : vec3(0, 1.75f, 0);
        EXPECT_GT(glm::dot(facing, centre - boxCentre), 0) << "triangle " << t / 3;
    }
    // The bind pose puts every bone where the skeleton says.
    Platform::CScene scene("Test");
    auto& root = loaded->Instantiate(scene);
    auto* head = root.FindPath("Test/Root/Body/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->Transform().Position().y, 1.6f, 1e-5f);
    EXPECT_EQ(root.FindPath("Test/TestBody")->ComponentCount(), 1u);
}

TEST_F(CModelTest, NodesKeepTheirPartsAndPlace)
{
    auto model = Build(R"(
lighting: lit
parts:
  - box: {size: 1, bevel: 0}
  - node: Lid
    at: [0, 1, 0]
    rotate: [0, 90, 0]
    parts:
      - box: {size: [1, 0.1, 1], bevel: 0}
)");
    ASSERT_EQ(model.Gltf.Nodes().size(), 2u);
    const auto& lid = model.Gltf.Nodes()[1];
    EXPECT_EQ(lid.Name, "Lid");
    EXPECT_NEAR(lid.Position.y, 1.0f, 1e-5f);
    EXPECT_EQ(model.Gltf.Nodes()[0].Children, std::vector<int>{1});
    // The lid's mesh is in its own space: standing on its origin.
    const auto& mesh = model.Gltf.Meshes()[static_cast<std::size_t>(lid.Mesh)].Data;
    EXPECT_NEAR(mesh.BoundsMin().y, 0.0f, 1e-5f);
    EXPECT_NEAR(mesh.BoundsMax().y, 0.1f, 1e-5f);
}

} // namespace

namespace
{

TEST_F(CModelTest, AMirroredLimbTakesTheOtherSidesBoneAndACarriedPartKeepsItsCarriers)
{
    Write("models/skeletons/arms.yaml", R"(
bones:
  - {name: Root, at: [0, 0, 0]}
  - {name: LeftHand, parent: Root, at: [-0.5, 1, 0]}
  - {name: RightHand, parent: Root, at: [0.5, 1, 0]}
)");
    // A stick with two legs mirrored about its own axis, carried in the right hand; and a glove mirrored to the left.
    Write("models/stick.yaml", "parts:\n  - box: {size: 0.05, bevel: 0}\n    at: [0.1, 0, 0]\n    mirror: true\n");
    auto model = Build(R"(
skeleton: skeletons/arms
parts:
  - model: models/stick
    bone: RightHand
    at: [0.5, 1, 0]
  - box: {size: 0.1, bevel: 0}
    at: [0.5, 0.5, 0]
    bone: RightHand
    mirror: true
)");
    auto file = Root / "out/test.gltf";
    model.Gltf.Write(file);
    auto loaded = Platform::CModel::Load(file, "models/test.gltf");
    const auto& data = loaded->Meshes()[0]->Data();
    std::size_t left = 0;
    for (std::size_t i = 0; i < data.Positions.size(); ++i)
    {
        vec3 p = data.Positions[i];
        bool gloveOnTheLeft = p.x < 0 && p.y < 0.7f;
        // Joint 1 is LeftHand, 2 RightHand: only the mirrored glove moves with the left hand.
        EXPECT_EQ(data.Joints[i].x, gloveOnTheLeft ? 1 : 2) << p.x << " " << p.y;
        left += gloveOnTheLeft ? 1 : 0;
    }
    EXPECT_GT(left, 0u);
}

// A model is written as its buffer, then the document naming it, then the old buffers go: a bake stopped once the
// new buffer is down leaves the last bake's pair whole, and the next whole bake leaves its own pair alone.
TEST_F(CModelTest, ABakeStoppedBetweenItsTwoFilesLeavesTheLastPairWhole)
{
    const auto out = Root / "out";
    const auto file = out / "test.gltf";
    const auto small = Build("parts:\n  - box: {size: 0.5, bevel: 0}\n");
    const auto large = Build("parts:\n  - box: {size: 2, bevel: 0}\n");
    auto halfWidth = [&]
    {
        float widest = 0;
        const auto model = Platform::CModel::Load(file, "models/test.gltf");
        for (const vec3& p : model->Meshes()[0]->Data().Positions)
        {
            widest = std::max(widest, std::abs(p.x));
        }
        return widest;
    };
    // A buffer of a bake from before buffers carried their hash.
    Platform::WriteFile(out / "test.bin", std::string("old"));
    small.Gltf.Write(file);
    EXPECT_FLOAT_EQ(halfWidth(), 0.25f);

    // What a bake of the larger box has written when it stops before its document.
    const auto stopped = large.Gltf.Encode(file);
    Platform::WriteFile(out / stopped.BufferName, stopped.Buffer);
    EXPECT_FLOAT_EQ(halfWidth(), 0.25f) << "the document still names the buffer it was written with";

    EXPECT_EQ(large.Gltf.Write(file), out / stopped.BufferName);
    EXPECT_FLOAT_EQ(halfWidth(), 1.0f);
    std::vector<std::string> buffers;
    for (const auto& entry : std::filesystem::directory_iterator(out))
    {
        if (entry.path().extension() == ".bin")
        {
            buffers.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(buffers, std::vector<std::string>{stopped.BufferName});
    EXPECT_NE(small.Gltf.Encode(file).BufferName, stopped.BufferName) << "each content has a name of its own";
}

} // namespace
