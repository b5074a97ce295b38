/*
 * Writes tiny glTF files into a temporary content folder, loads them and checks axes, materials,
 * asset paths, skinning, errors and the release of unused models. WriteQuadModel describes one
 * two-coloured quad through CGltfWriter, which gathers the binary data and the JSON that points
 * into it and saves both as a single file. Tests then either load that file directly with CModel
 * and draw it with the fixture's renderer, or name it by path and let a second renderer, whose
 * content folder is the temporary one, find it. The file must be written before anything asks for
 * it.
 */
#include "platform/render/resources/Model.h"

#include "platform/content/Template.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/RenderTarget.h"
#include "support/TempFolder.h"
#include "RenderFixture.h"

#include <glm/gtx/string_cast.hpp>

#include <cstring>
#include <filesystem>

namespace RenderTests
{

namespace
{

// Takes three bytes at a time as 24 bits and writes them as four digits of six bits. Missing bytes
// count as zero and their digits become '=': the single byte 0x4D gives "TQ==". Empty input gives
// an empty string.
std::string Base64(const std::vector<std::uint8_t>& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3)
    {
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        chunk |= i + 1 < bytes.size() ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0;
        chunk |= i + 2 < bytes.size() ? bytes[i + 2] : 0;
        out += digits[(chunk >> 18) & 63];
        out += digits[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return out;
}

CJson Numbers(std::initializer_list<float> values)
{
    CJson out = CJson::MakeArray();
    for (float value : values)
    {
        out.PushBack(value);
    }
    return out;
}

// Kept apart from Numbers so that node indices go into the JSON as integers and not as floats.
CJson Integers(std::initializer_list<int> values)
{
    CJson out = CJson::MakeArray();
    for (int value : values)
    {
        out.PushBack(value);
    }
    return out;
}

/// Builds a glTF file in memory, one buffer holding every accessor's data.
class CGltfWriter
{
public:
    // Stores the values, describes them with a buffer view and an accessor, and returns the
    // accessor's index for use in attributes, skins and the like. The count is in elements, not
    // floats: 24 floats with 3 components make 8 vertices. The number of components has to match
    // the type string, as nothing here compares them.
    int Accessor(const std::vector<float>& values, const char* type, int components, bool withBounds = false)
    {
        std::size_t offset = Append(values.data(), values.size() * sizeof(float));
        CJson accessor = CJson::MakeObject();
        accessor.Set("bufferView", View(offset, values.size() * sizeof(float)));
        // The component type must agree with the C++ element type of the vector: floats here,
        // 16-bit values in Indices, single bytes in Joints.
        accessor.Set("componentType", 5126);
        accessor.Set("count", static_cast<int>(values.size()) / components);
        accessor.Set("type", type);
        // glTF demands min and max for vertex positions, so that accessor asks for them; for other
        // data they are optional.
        if (withBounds)
        {
            CJson min = CJson::MakeArray();
            CJson max = CJson::MakeArray();
            for (int k = 0; k < components; ++k)
            {
                // Starts from the first element's component k, so the bounds need at least one
                // complete element.
                float lo = values[static_cast<std::size_t>(k)];
                float hi = lo;
                // Steps from element to element within one component. For the quad's positions, x
                // and y give -1 to 1, and z gives 0 to 0.
                for (std::size_t i = static_cast<std::size_t>(k); i < values.size(); i += static_cast<std::size_t>(components))
                {
                    lo = std::min(lo, values[i]);
                    hi = std::max(hi, values[i]);
                }
                min.PushBack(lo);
                max.PushBack(hi);
            }
            accessor.Set("min", min);
            accessor.Set("max", max);
        }
        Json["accessors"].PushBack(accessor);
        return static_cast<int>(Json["accessors"].Size()) - 1;
    }
    int Indices(const std::vector<std::uint16_t>& values)
    {
        std::size_t offset = Append(values.data(), values.size() * 2);
        CJson accessor = CJson::MakeObject();
        accessor.Set("bufferView", View(offset, values.size() * 2));
        accessor.Set("componentType", 5123);
        accessor.Set("count", static_cast<int>(values.size()));
        accessor.Set("type", "SCALAR");
        Json["accessors"].PushBack(accessor);
        return static_cast<int>(Json["accessors"].Size()) - 1;
    }
    // Four joint slots of one byte for each vertex, so 32 bytes make a count of 8. The slots pair
    // up with the four weights in WEIGHTS_0.
    int Joints(const std::vector<std::uint8_t>& values)
    {
        std::size_t offset = Append(values.data(), values.size());
        CJson accessor = CJson::MakeObject();
        accessor.Set("bufferView", View(offset, values.size()));
        accessor.Set("componentType", 5121);
        accessor.Set("count", static_cast<int>(values.size()) / 4);
        accessor.Set("type", "VEC4");
        Json["accessors"].PushBack(accessor);
        return static_cast<int>(Json["accessors"].Size()) - 1;
    }
    // Call it once, after the last accessor: it adds the buffer entry with the size and content
    // reached by then, and a second call would add another buffer.
    void Save(const std::filesystem::path& file)
    {
        Json["asset"].Set("version", "2.0");
        CJson buffer = CJson::MakeObject();
        buffer.Set("byteLength", static_cast<int>(_bytes.size()));
        // The data is embedded as a data URI, so the model is one file with no .bin beside it.
        buffer.Set("uri", "data:application/octet-stream;base64," + Base64(_bytes));
        Json["buffers"].PushBack(buffer);
        WriteFile(file, Json.Dump(2));
    }

    // Open to the caller, who adds meshes, materials, nodes, skins and scenes directly. The
    // accessors, buffer views and buffer are the writer's own, since the indices it returns depend
    // on their order.
    CJson Json = CJson::MakeObject();

private:
    // Pads to a multiple of four before adding the data, because glTF wants accessor data aligned
    // to its component size. After 6 bytes, two zeros follow and the next block starts at 8. The
    // padding comes before the returned offset, so it is part of no view.
    std::size_t Append(const void* data, std::size_t size)
    {
        while (_bytes.size() % 4)
        {
            _bytes.push_back(0);
        }
        std::size_t offset = _bytes.size();
        _bytes.resize(offset + size);
        std::memcpy(_bytes.data() + offset, data, size);
        return offset;
    }
    int View(std::size_t offset, std::size_t length)
    {
        CJson view = CJson::MakeObject();
        // Points at the one buffer that Save adds at the end.
        view.Set("buffer", 0);
        view.Set("byteOffset", static_cast<int>(offset));
        view.Set("byteLength", static_cast<int>(length));
        Json["bufferViews"].PushBack(view);
        return static_cast<int>(Json["bufferViews"].Size()) - 1;
    }

    std::vector<std::uint8_t> _bytes;
};

/// A 2x2 quad in glTF's XY plane, facing glTF's +Z: its +X half red, its -X half blue; on node "Arm", child of "Body".
/// With skinned, every vertex follows the second joint ("Arm").
void WriteQuadModel(const std::filesystem::path& file, const char* lighting = "Lit", bool skinned = false)
{
    CGltfWriter gltf;
    // Counter-clockwise seen from +Z in glTF: the right (+X) triangle red, the left blue.
    std::vector<float> positions{0, -1, 0, 1, -1, 0, 1, 1, 0, 0, 1, 0, -1, -1, 0, 0, -1, 0, 0, 1, 0, -1, 1, 0};
    // Each half has four vertices of its own. The two positions on the seam at x = 0 exist twice,
    // once red and once blue, so the colours meet sharply instead of blending.
    std::vector<float> colors{1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    CJson attributes = CJson::MakeObject();
    // The positions are the one accessor here that needs bounds.
    attributes.Set("POSITION", gltf.Accessor(positions, "VEC3", 3, true));
    attributes.Set("COLOR_0", gltf.Accessor(colors, "VEC4", 4));
    if (skinned)
    {
        attributes.Set("JOINTS_0", gltf.Joints(std::vector<std::uint8_t>(8 * 4, 0)));
        std::vector<float> weights;
        for (int i = 0; i < 8; ++i)
        {
            weights.insert(weights.end(), {0, 1, 0, 0});
        }
        // Joint index 1 carries all the weight.
        std::vector<std::uint8_t> joints;
        for (int i = 0; i < 8; ++i)
        {
            joints.insert(joints.end(), {0, 1, 0, 0});
        }
        // Slot 1 holds joint 1 and also the whole weight, so the vertices follow Arm and Body's
        // own joint has no pull on them.
        attributes.Set("JOINTS_0", gltf.Joints(joints));
        attributes.Set("WEIGHTS_0", gltf.Accessor(weights, "VEC4", 4));
    }
    CJson primitive = CJson::MakeObject();
    primitive.Set("attributes", attributes);
    // Vertices 0 to 3 are the red half, 4 to 7 the blue one, each cut into two triangles that keep
    // the counter-clockwise order.
    primitive.Set("indices", gltf.Indices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    primitive.Set("material", 0);
    CJson primitives = CJson::MakeArray();
    primitives.PushBack(primitive);
    CJson mesh = CJson::MakeObject();
    mesh.Set("name", "Quad");
    mesh.Set("primitives", primitives);
    gltf.Json["meshes"].PushBack(mesh);
    CJson material = CJson::MakeObject();
    material.Set("name", "Paint");
    // glTF has no field for the game's lighting, so it travels in the material's extras. The text
    // is written unchecked, which lets a test pass a name the loader must refuse.
    material["extras"].Set("lighting", lighting);
    material["extras"].Set("flat", false);
    gltf.Json["materials"].PushBack(material);

    CJson body = CJson::MakeObject();
    body.Set("name", "Body");
    // Children are given by node index, so Body has to be pushed first as node 0 and Arm second as
    // node 1. The skin's joints and the scene's root count on the same order.
    body.Set("children", Integers({1}));
    CJson arm = CJson::MakeObject();
    arm.Set("name", "Arm");
    arm.Set("translation", Numbers({0.5f, 0, 0}));
    if (skinned)
    {
        // The mesh sits on the body and is moved by the arm bone, as glTF skins are.
        body.Set("mesh", 0);
        body.Set("skin", 0);
        CJson skin = CJson::MakeObject();
        skin.Set("joints", Integers({0, 1}));
        // Inverse bind matrices: identity for the body; the arm's bind pose is its translation.
        std::vector<float> inverse{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, 0, 0, 1};
        // glTF matrices are stored column by column, so the translation is in the last four
        // numbers. Arm's -0.5 undoes its node's translation of 0.5, which makes the skinning
        // matrix the identity in the bind pose.
        skin.Set("inverseBindMatrices", gltf.Accessor(inverse, "MAT4", 16));
        gltf.Json["skins"].PushBack(skin);
    }
    else
    {
        // Without a skin the quad hangs on Arm and takes over its translation, so in glTF it spans
        // x from -0.5 to 1.5.
        arm.Set("mesh", 0);
    }
    gltf.Json["nodes"].PushBack(body);
    gltf.Json["nodes"].PushBack(arm);
    CJson scene = CJson::MakeObject();
    scene.Set("nodes", Integers({0}));
    gltf.Json["scenes"].PushBack(scene);
    gltf.Json.Set("scene", 0);
    gltf.Save(file);
}

// Gives each test a content folder of its own, with the default shaders and room for models, and
// on request a renderer that reads from it.
class CModelTest : public CRenderTest
{
protected:
    // The default shaders are copied because the content renderer gets this folder in place of the
    // default one. The loop doesn't descend into subfolders, so it counts on a flat shader folder.
    CModelTest()
    {
        std::filesystem::create_directories(Folder / "models");
        std::filesystem::create_directories(Folder / "shaders");
        for (const auto& shader : std::filesystem::directory_iterator(CRenderAssets::DefaultContentFolder() / "shaders"))
        {
            std::filesystem::copy_file(shader.path(), Folder / "shaders" / shader.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Made on first use, so tests that draw with the fixture's own renderer don't pay for a second
    // one. Later calls return the same renderer, and with it the same assets and frame statistics.
    CRenderer& ContentRenderer()
    {
        if (!_renderer)
        {
            _renderer = std::make_unique<CRenderer>(Window(), Loop, Quality, SRendererSettings{Folder});
        }
        return *_renderer;
    }

    // Declared before _renderer: members are destroyed in reverse order, so the renderer is gone
    // before its content folder is.
    TestSupport::CTempFolder Folder{"render-content"};

private:
    std::unique_ptr<CRenderer> _renderer;
};

} // namespace

TEST_F(CModelTest, AModelKeepsItsLookAcrossTheChangeOfAxes)
{
    // Unlit, so the vertex colours reach the picture although the scene has no sun.
    WriteQuadModel(Folder / "models" / "quad.gltf", "Unlit");
    // The second argument is the path under which the model is known; the renderer's asset path
    // further down is built from it and the mesh name.
    auto model = CModel::Load(Folder / "models" / "quad.gltf", "models/quad.gltf");
    ASSERT_EQ(model->Meshes().size(), 1u);
    ASSERT_EQ(model->Nodes().size(), 2u);
    EXPECT_EQ(model->Nodes()[1].Position, vec3(-0.5f, 0, 0)) << "glTF's +X is the game's -X";
    EXPECT_EQ(model->MeshMaterials()[0]->Lighting, ELighting::Unlit);
    EXPECT_FALSE(model->MeshMaterials()[0]->FlatShading);

    CObject& root = model->Instantiate(Level);
    EXPECT_EQ(root.Name(), "quad");
    CObject* arm = root.FindPath("Body/Arm");
    ASSERT_NE(arm, nullptr);
    auto* renderer = arm->GetComponent<CMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->MeshAsset().Path, "models/quad.gltf#Quad");

    // Seen from the front (from +Z, looking back along -Z), a glTF viewer shows red on the right; so must the game.
    root.Transform().SetPosition(vec3(0.5f, 0, 0));
    // The root at +0.5 cancels Arm's -0.5, so the seam between the colours is at x = 0, the centre
    // of the picture. Looking along -Z, the game's -X is on the right, which is where glTF's +X
    // half has to end up.
    AddCamera(vec3(0, 0, 3), vec3(0, 180, 0)).SetClear(ECameraClear::Color);
    CImage image = Draw();
    u8vec4 right = image.At(Width / 2 + 60, Height / 2);
    u8vec4 left = image.At(Width / 2 - 60, Height / 2);
    EXPECT_GT(right.r, 200) << glm::to_string(glm::ivec4(right));
    EXPECT_LT(right.b, 50) << glm::to_string(glm::ivec4(right));
    // Mirroring one axis reverses the winding of the triangles. Had the loader left the indices as
    // they were, culling would remove the side that is looked at.
    EXPECT_GT(left.b, 200) << "front faces survive culling, on the correct side " << glm::to_string(glm::ivec4(left));
}

TEST_F(CModelTest, ContentNamesMeshesByPathAndCopiesShareThem)
{
    WriteQuadModel(Folder / "models" / "quad.gltf", "Baked");
    Quality.SetLevel(EGraphicsQuality::Low);
    CTemplateLoader loader;
    CJson authored = CJson::Parse(R"({"name": "Prop", "components": [
        {"type": "CMeshRenderer", "fields": {"mesh": "models/quad.gltf#Quad", "material": {"tint": [0.5, 0.5, 0.5, 1]},
         "castShadows": false}}]})");
    CObject& prop = loader.Instantiate(authored, Level);
    auto& renderer = prop.RequireComponent<CMeshRenderer>();
    // Instantiating the template only records the path; the mesh itself is fetched when a frame is
    // drawn.
    EXPECT_TRUE(renderer.MeshAsset().NeedsLoading());
    EXPECT_FALSE(renderer.CastsShadows());
    AddCamera(vec3(0, 0, -3)).SetClear(ECameraClear::Color);
    ContentRenderer().DrawFrame();
    ASSERT_NE(renderer.Mesh(), nullptr) << "the renderer loads what content named";
    // The content sets only a tint, so the lighting must come from the material in the model file.
    EXPECT_EQ(renderer.Material()->Lighting, ELighting::Baked);
    EXPECT_EQ(ContentRenderer().LastFrameStats().DrawCalls, 1);

    CObject& copy = CloneObject(prop, nullptr, Level);
    auto& copied = copy.RequireComponent<CMeshRenderer>();
    // The same pointer, not an equal mesh: a copy costs no second upload. The tint, in contrast,
    // is each renderer's own and is copied by value.
    EXPECT_EQ(copied.Mesh(), renderer.Mesh());
    EXPECT_EQ(copied.Instance()._tint, vec4(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(CModelTest, ACameraDrawnOnRequestBeforeAnyFrameShowsWhatContentNamed)
{
    // The still under a pause menu is drawn on request, and in a run whose frames go undrawn no frame has loaded the
    // level's meshes by then: the picture showed the sky alone.
    WriteQuadModel(Folder / "models" / "quad.gltf", "Baked");
    Quality.SetLevel(EGraphicsQuality::Low);
    CTemplateLoader loader;
    CObject& prop = loader.Instantiate(CJson::Parse(R"({"name": "Prop", "components": [
        {"type": "CMeshRenderer", "fields": {"mesh": "models/quad.gltf#Quad", "castShadows": false}}]})"),
                                       Level);
    CCamera& camera = AddCamera(vec3(0, 0, 3), vec3(0, 180, 0));
    camera.SetClear(ECameraClear::Color);
    CRenderTarget still(Width, Height);
    // No DrawFrame comes before this call, so RenderCamera itself has to load the mesh.
    ContentRenderer().RenderCamera(camera, still);
    EXPECT_NE(prop.RequireComponent<CMeshRenderer>().Mesh(), nullptr);
    const CImage picture = still.ReadPixels();
    // The root isn't shifted here, so the quad's centre is at x = -0.5, to the right of the
    // picture's centre from this side, and the sample falls on it.
    EXPECT_GT(Brightness(picture.At(Width / 2 + 60, Height / 2)), 200) << "the quad is in the picture";
}

TEST_F(CModelTest, PathsOutsideTheContentFolderAndBrokenModelsAreRefused)
{
    WriteFile(Folder / "models" / "broken.gltf", "{ not json");
    EXPECT_THROW(CModel::Load(Folder / "models" / "broken.gltf"), CRenderError);
    WriteQuadModel(Folder / "models" / "odd.gltf", "Glowing");
    // Caught by hand instead of with EXPECT_THROW, because the message has to name the file at
    // fault.
    try
    {
        CModel::Load(Folder / "models" / "odd.gltf");
        FAIL() << "an unknown lighting is an error";
    }
    catch (const CRenderError& error)
    {
        EXPECT_NE(std::string(error.what()).find("odd.gltf"), std::string::npos) << error.what();
    }

    CRenderAssets& assets = ContentRenderer().Assets();
    EXPECT_THROW(assets.Model("../outside.glb"), CRenderError);
    EXPECT_THROW(assets.Model("/etc/passwd"), CRenderError);
    SMeshAsset missing{"models/none.glb#Lid", nullptr, nullptr};
    int errors = CLog::ErrorCount();
    // A failed Resolve returns false and logs instead of throwing. The second call must fail again
    // without another log entry, or a missing mesh would fill the log frame after frame.
    EXPECT_FALSE(assets.Resolve(missing));
    EXPECT_FALSE(assets.Resolve(missing));
    EXPECT_EQ(CLog::ErrorCount(), errors + 1) << "a missing file is reported once";
    // The logged error was provoked on purpose, so the fixture's baseline is moved past it.
    ErrorsBefore = CLog::ErrorCount();
}

TEST_F(CModelTest, ASkinnedMeshFollowsItsBones)
{
    WriteQuadModel(Folder / "models" / "skinned.gltf", "Unlit", true);
    auto model = CModel::Load(Folder / "models" / "skinned.gltf", "models/skinned.gltf");
    CObject& root = model->Instantiate(Level);
    CObject* body = root.FindPath("Body");
    ASSERT_NE(body, nullptr);
    auto* skinned = body->GetComponent<CSkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    // The bones keep the order of the skin's joints, Body then Arm, and the joint indices in the
    // vertices rely on that.
    ASSERT_EQ(skinned->Bones().size(), 2u);
    EXPECT_EQ(skinned->Bones()[1]->Name(), "Arm");

    // In the bind pose every bone's matrix is the identity: the mesh stands where it was modelled.
    std::vector<mat4> bones;
    skinned->ComputeBoneMatrices(bones);
    for (int column = 0; column < 4; ++column)
    {
        // Both Arm's position and its inverse bind matrix must go through the change of axes. Were
        // only one converted, the two translations would add up to a whole unit instead of
        // cancelling.
        EXPECT_NEAR(glm::length(bones[1][column] - mat4(1)[column]), 0.0f, 1e-5f);
    }

    CCamera& camera = AddCamera(vec3(0, 0, 6), vec3(0, 180, 0));
    camera.SetClear(ECameraClear::Color);
    CImage before = Draw();
    // The quad ends at y = 1 in the bind pose, so this point is in empty space until the bone
    // moves.
    glm::ivec2 above = PixelOf(camera, vec3(0.3f, 2.5f, 0));
    EXPECT_LT(Brightness(At(before, above)), 30) << "nothing above the quad yet";
    // x stays at Arm's bind position, so the quad moves straight up and then covers y from 1.5 to
    // 3.5, with the sample at 2.5 in its middle.
    skinned->Bones()[1]->Transform().SetLocalPosition(vec3(-0.5f, 2.5f, 0));
    CImage after = Draw();
    EXPECT_GT(Brightness(At(after, above)), 200) << "the quad went up with the arm";
}

TEST_F(CModelTest, UnusedModelsAreLetGoButNotWhileARendererHoldsOneOfTheirMeshes)
{
    WriteQuadModel(Folder / "models" / "quad.gltf", "Unlit");
    CRenderAssets& assets = ContentRenderer().Assets();
    // The path names no mesh after a '#', and Resolve must still find the model's mesh.
    SMeshAsset held{"models/quad.gltf", nullptr, nullptr};
    ASSERT_TRUE(assets.Resolve(held));
    // A weak pointer watches the model without keeping it alive; a shared one would make the
    // checks below meaningless.
    std::weak_ptr<CModel> model = assets.Model("models/quad.gltf");

    // Only the mesh is held, as a renderer holds it: the model stays, so asking again gives the same one.
    assets.ReleaseUnused();
    ASSERT_FALSE(model.expired());
    EXPECT_EQ(assets.Model("models/quad.gltf"), model.lock());

    // Both pointers are reset, so nothing in this test holds a part of the model any more. The
    // release itself is left to the next ReleaseUnused.
    held.Mesh.reset();
    held.Material.reset();
    assets.ReleaseUnused();
    EXPECT_TRUE(model.expired());
    EXPECT_FALSE(assets.Model("models/quad.gltf")->Meshes().empty()) << "loaded again when asked for";
}

} // namespace RenderTests
