/*
 * Checks the renderer's building blocks one at a time: quality presets, render size, mesh
 * validation and levels of detail, culling, camera maths, shaders, textures, vertex attributes and
 * images. The plain cases use values worked out by hand, while those on the CRenderTest fixture
 * add a camera to its scene or make GL objects. Tables of small case structs drive several tests,
 * and the failure message or trace names the row. Bad input is expected to throw CRenderError, or
 * std::out_of_range for a pixel outside an image.
 */
#include "platform/render/Frustum.h"
#include "platform/render/SceneDrawer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"
#include "RenderFixture.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace RenderTests
{

TEST(GraphicsQuality, ASoftwareRendererIsAWeakGpu)
{
    struct SCase
    {
        const char* Name;
        EGraphicsQuality Expected;
    };
    for (const SCase& c : {SCase{"llvmpipe (LLVM 15.0.6, 256 bits)", EGraphicsQuality::Low}, SCase{"softpipe", EGraphicsQuality::Low},
                           SCase{"Mali-G76 MC4", EGraphicsQuality::High}, SCase{"", EGraphicsQuality::High}})
    {
        // Detection works from the renderer's name alone, so it can be tested with plain strings.
        // The name is streamed out because otherwise a failure would not tell which row it came
        // from.
        EXPECT_EQ(CGraphicsQuality::Detect(c.Name), c.Expected) << c.Name;
    }
    SGraphicsSettings low = CGraphicsQuality::Preset(EGraphicsQuality::Low);
    EXPECT_FALSE(low.Shadows);
    EXPECT_FALSE(low.PostProcessing);
    EXPECT_TRUE(CGraphicsQuality::Preset(EGraphicsQuality::Medium).Shadows);
    CGraphicsQuality quality(EGraphicsQuality::Medium);
    int changes = 0;
    // Connect takes an owner for the connection, and this empty type supplies one. The listener is
    // declared after both the quality object and the counter, so it is destroyed before either of
    // them.
    struct SOwner : CLifetimeOwner
    {
    } listener;
    quality.Changed.Connect(listener, [&] { ++changes; });
    quality.SetLevel(EGraphicsQuality::Low);
    // Settings() must already return the new preset once SetLevel has returned; no frame or apply
    // step lies in between.
    EXPECT_EQ(quality.Settings().RenderScale, low.RenderScale);
    EXPECT_EQ(changes, 1);
}

// The scale counts against a 1080 pixel wide portrait screen, not against the window, and the
// result is capped at the window. A window 540 wide at scale 0.5 therefore stays at 540, because
// 1080 * 0.5 is 540 already, while at 0.25 it drops to 270. At scale 1.0 a 1440 wide window is
// drawn at 1080, and a 540 wide one stays at 540 rather than growing.
TEST(RenderScale, IsAShareOfA1080PixelScreenAndNeverAboveTheWindow)
{
    struct SCase
    {
        int Width, Height;
        float Scale;
        glm::ivec2 Expected;
    };
    for (const SCase& c : {SCase{1080, 1920, 0.5f, {540, 960}}, SCase{1080, 1920, 0.75f, {810, 1440}}, SCase{540, 960, 0.5f, {540, 960}},
                           SCase{540, 960, 1.0f, {540, 960}}, SCase{540, 960, 0.25f, {270, 480}}, SCase{1440, 2560, 1.0f, {1080, 1920}}})
    {
        EXPECT_EQ(CRenderer::ScaledSize(c.Width, c.Height, c.Scale), c.Expected) << c.Width << "x" << c.Height << " at " << c.Scale;
    }
}

TEST(Mesh, RefusesBrokenDataAndFillsInWhatIsMissing)
{
    // Two indices cannot form a triangle, although both of them point at existing vertices.
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0), vec3(1)}, .Indices = {0, 1}}), CRenderError);
    // The index count is right here, but with three vertices the highest valid index is 2.
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0), vec3(1), vec3(2)}, .Indices = {0, 1, 3}}), CRenderError);
    // An optional attribute has to match the positions in number: two colours for one vertex are
    // refused instead of cut short.
    EXPECT_THROW(CMesh(SMeshData{.Positions = {vec3(0)}, .Colors = {vec4(1), vec4(1)}}), CRenderError);
    // Counter-clockwise seen from -Z: the made normal points at the viewer.
    CMesh triangle(SMeshData{.Positions = {vec3(0, 0, 0), vec3(1, 0, 0), vec3(1, 1, 0)}, .Indices = {0, 1, 2}});
    // The normal follows cross(c - a, b - a): (1, 1, 0) x (1, 0, 0) gives (0, 0, -1). Swapping two
    // indices would turn it round.
    EXPECT_EQ(triangle.Data().Normals[0], vec3(0, 0, -1));
    // Left-out colours become white, which leaves a colour they are multiplied with unchanged.
    EXPECT_EQ(triangle.Data().Colors[0], vec4(1));
    EXPECT_EQ(triangle.Bounds().Center, vec3(0.5f, 0.5f, 0));
}

TEST(Mesh, LevelsOfDetailAreChosenByScreenHeightBiasAndFinestLevel)
{
    auto sphere = MakeSphere(1, 16, 32);
    sphere->GenerateLods(SLodOptions{.MaxLevels = 3, .Reduction = 0.4f, .MaxError = 0.2f, .ScreenHeights = {0.3f, 0.1f}});
    // An assertion, since the triangle counts of levels 1 and 2 are read next.
    ASSERT_EQ(sphere->Lods().size(), 3u);
    EXPECT_LT(sphere->TriangleCount(1), sphere->TriangleCount(0));
    EXPECT_LT(sphere->TriangleCount(2), sphere->TriangleCount(1));
    struct SCase
    {
        float Height, Bias;
        int Finest;
        std::size_t Expected;
    };
    // The height is multiplied by the bias and compared with the limits 0.3 and 0.1. A height of
    // 0.5 with bias 0.5 counts as 0.25, falls below 0.3 and picks level 1. The finest level then
    // acts as a lower bound on the result: 0.5 with finest 1 gives 1 instead of 0, and a finest
    // level of 5 is held to the last existing one, 2.
    for (const SCase& c : {SCase{0.5f, 1, 0, 0}, SCase{0.2f, 1, 0, 1}, SCase{0.05f, 1, 0, 2}, SCase{0.5f, 0.5f, 0, 1}, SCase{0.5f, 1, 1, 1},
                           SCase{0.5f, 1, 5, 2}})
    {
        EXPECT_EQ(sphere->SelectLod(c.Height, c.Bias, c.Finest), c.Expected) << c.Height << " " << c.Bias << " " << c.Finest;
    }
    // A box is too small to simplify: one level.
    auto box = MakeBox(vec3(1));
    box->GenerateLods();
    EXPECT_EQ(box->Lods().size(), 1u);
}

TEST(Mesh, ALargeStillMeshIsSplitIntoPartsThatKeepEveryTriangleAndFaceTheirOwnWay)
{
    // The triangles of one level as sorted corner positions, to compare meshes whose vertices were laid out again.
    auto triangles = [](const CMesh& mesh, std::span<const std::uint32_t> indices)
    {
        // Each triangle becomes nine floats, its corners ordered by x, then y, then z. Index
        // numbers cannot be compared because splitting may renumber the vertices. Sorting the
        // corners also drops the winding, so this list does not notice a triangle that was turned
        // over.
        std::vector<std::array<float, 9>> out;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            std::array<vec3, 3> corners{mesh.Data().Positions[indices[i]], mesh.Data().Positions[indices[i + 1]],
                                        mesh.Data().Positions[indices[i + 2]]};
            std::sort(corners.begin(), corners.end(), [](vec3 a, vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
            out.push_back({corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y, corners[1].z, corners[2].x, corners[2].y,
                           corners[2].z});
        }
        // Sorting makes the draw order irrelevant but keeps duplicates, so a triangle drawn twice
        // or lost still makes the lists differ.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto before = MakeTown(200, 10);
    auto original = triangles(*before, before->Data().Indices);
    struct SCase
    {
        const char* Name;
        int PartTriangles;
        bool Split;
    };
    // Only the triangle limit differs between the rows; the part size stays at 20. So it is the
    // limit that decides whether this town is split.
    for (const SCase& c : {SCase{"split", 1500, true}, SCase{"whole", 100000, false}})
    {
        SCOPED_TRACE(c.Name);
        // Each row needs a fresh town, because GenerateLods may lay the mesh's vertices and
        // indices out anew. The untouched copy made earlier serves as the reference.
        auto town = MakeTown(200, 10);
        town->GenerateLods(
            SLodOptions{.MaxLevels = 3, .Reduction = 0.5f, .MaxError = 0.05f, .PartTriangles = c.PartTriangles, .PartSize = 20});
        ASSERT_EQ(town->Parts().size() > 1, c.Split);
        // Without a second level the colour check on the coarsest level would look at the full
        // mesh and prove nothing about simplifying.
        ASSERT_GE(town->Lods().size(), 2u);
        EXPECT_EQ(triangles(*town, town->LodIndices(0)), original) << "the full level draws every triangle once";
        EXPECT_EQ(triangles(*town, town->Data().Indices), original);
        for (std::size_t level = 0; level < town->Lods().size(); ++level)
        {
            // The whole mesh's level is its parts' levels one after another.
            std::uint32_t next = town->Lods()[level].FirstIndex;
            for (const SMeshPart& part : town->Parts())
            {
                // Must hold before the loop indexes the part's levels by the mesh's level number.
                // Parts and mesh share one numbering, so a level can be drawn whole or part by
                // part.
                ASSERT_EQ(part.Lods.size(), town->Lods().size());
                EXPECT_EQ(part.Lods[level].FirstIndex, next);
                next += part.Lods[level].IndexCount;
                // The box grows by 0.01 in total size, 0.005 on each side, so that rounding in
                // centre and size does not push a corner lying on the border outside.
                SBounds box(part.Bounds.Center, part.Bounds.Size() + vec3(0.01f));
                // FirstIndex counts from the start of the whole index list, but the span from
                // LodIndices begins at its level. The level's own first index has to be subtracted
                // to get an offset within the span.
                auto run = town->LodIndices(level).subspan(part.Lods[level].FirstIndex - town->Lods()[level].FirstIndex,
                                                           part.Lods[level].IndexCount);
                EXPECT_TRUE(
                    std::all_of(run.begin(), run.end(), [&](std::uint32_t index) { return box.Contains(town->Data().Positions[index]); }))
                    << "every level of a part lies in its box";
            }
            // Together with the running start above, this shows that the parts cover the level
            // without gap or overlap. An unsplit mesh need not list a part, in which case `next`
            // has not moved from the start.
            if (c.Split)
            {
                EXPECT_EQ(next, town->Lods()[level].FirstIndex + town->Lods()[level].IndexCount);
            }
        }
        // Where a wall's foot meets the ground, a simplified triangle takes the corners of its own face: the ground
        // stays green and the walls red.
        auto coarse = town->LodIndices(town->Lods().size() - 1);
        int wrong = 0;
        for (std::size_t i = 0; i + 2 < coarse.size(); i += 3)
        {
            const auto& data = town->Data();
            vec3 a = data.Positions[coarse[i]];
            // Same corner order as for a made normal, c - a first, so the vector points to the
            // visible side.
            vec3 face = glm::cross(data.Positions[coarse[i + 2]] - a, data.Positions[coarse[i + 1]] - a);
            // Simplifying can leave slivers with almost no area. Their direction means nothing,
            // and normalizing a zero vector gives NaN.
            if (glm::length(face) < 1e-4f)
            {
                continue;
            }
            float up = glm::normalize(face).y;
            // Both tests are narrow on purpose: a flat face above height 0, such as a roof, or a
            // slanted one counts as neither ground nor wall and is not judged.
            bool ground = up > 0.99f && a.y == 0;
            bool wall = std::abs(up) < 0.01f;
            for (std::size_t k = 0; k < 3; ++k)
            {
                bool green = data.Colors[coarse[i + k]].g > 0.5f;
                // Counts corners, not triangles, so one badly coloured triangle can add up to
                // three.
                wrong += (ground && !green) || (wall && green) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Frustum, KeepsWhatIsInViewAndDropsTheRest)
{
    // A left-handed view along +Z with near plane 0.5 and far plane 100. At depth 10 the half
    // width is 10 * tan(30°), about 5.8, so the box at x = 30 is well outside.
    mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.5f, 100.0f);
    SFrustum frustum = SFrustum::FromMatrix(projection);
    EXPECT_TRUE(frustum.Intersects(SBounds(vec3(0, 0, 10), vec3(1))));
    // The box's centre lies on the far plane and half of it is beyond. Culling has to keep
    // whatever is partly inside, or objects would vanish at the border while still visible.
    EXPECT_TRUE(frustum.Intersects(SBounds(vec3(0, 0, 100), vec3(4)))) << "straddling the far plane";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(0, 0, -10), vec3(1)))) << "behind";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(30, 0, 10), vec3(1)))) << "aside";
    EXPECT_FALSE(frustum.Intersects(SBounds(vec3(0, 0, 150), vec3(1)))) << "past the far plane";
}

TEST_F(CRenderTest, CameraRaysAndViewportPointsAgree)
{
    CCamera& camera = AddCamera(vec3(1, 2, 3), vec3(0, 90, 0));
    camera.SetAspect(0.5f);
    vec3 center = camera.WorldToViewportPoint(vec3(11, 2, 3));
    EXPECT_NEAR(center.x, 0.5f, 1e-5f);
    EXPECT_NEAR(center.y, 0.5f, 1e-5f);
    // The third component is the distance along the view in world units, not a 0 to 1 depth: the
    // point lies 10 ahead of a camera that a yaw of 90 degrees turns towards +X.
    EXPECT_NEAR(center.z, 10, 1e-4f);
    // Pixel (50, 100) is the middle of a 100 x 200 screen, whose shape matches the aspect of 0.5
    // set above. The ray must therefore run straight along the view.
    SRay ray = camera.ScreenPointToRay(vec2(50, 100), vec2(100, 200));
    EXPECT_NEAR(glm::length(ray.Direction - vec3(1, 0, 0)), 0, 1e-5f);
    // A round trip away from the centre: a point 7 along the ray has to project back to where the
    // ray started, which would fail if the two directions treated the aspect or the y axis
    // differently.
    vec3 corner = camera.WorldToViewportPoint(camera.ViewportPointToRay(vec2(0.1f, 0.8f)).At(7));
    EXPECT_NEAR(corner.x, 0.1f, 1e-4f);
    EXPECT_NEAR(corner.y, 0.8f, 1e-4f);
    // Equal near and far planes leave no depth range, and the projection would divide by zero.
    EXPECT_THROW(camera.SetClipPlanes(1, 1), CRenderError);
}

TEST_F(CRenderTest, ShadersReportTheirErrorsAndTexturesTheirSize)
{
    try
    {
        // Only the vertex stage is at fault, through the undeclared name `nope`, so the error can
        // be traced to one stage. The try block stands in for EXPECT_THROW because the message
        // itself is examined.
        CShaderProgram("#version 300 es\nvoid main() { gl_Position = vec4(nope); }\n", "#version 300 es\nvoid main() {}\n", "", "broken");
        FAIL() << "a broken shader must not compile";
    }
    catch (const CRenderError& error)
    {
        EXPECT_NE(std::string(error.what()).find("broken (vertex)"), std::string::npos) << error.what();
        // The driver's own words say what is wrong.
        EXPECT_NE(std::string(error.what()).find("nope"), std::string::npos) << error.what();
    }
    EXPECT_THROW(CShaderProgram("void main() {}", "void main() {}"), CRenderError) << "no version line";
    EXPECT_THROW(CTexture(0, 4, ETextureFormat::Rgba8), CRenderError);
    // One byte per texel, so the four bytes below fill exactly a 2 x 2 patch.
    CTexture atlas(8, 8, ETextureFormat::Alpha8);
    std::vector<std::uint8_t> glyph(4, 255);
    EXPECT_NO_THROW(atlas.Update(2, 2, 2, 2, glyph));
    // The patch would reach 7 + 2 = 9 on a texture 8 wide. Its data has the right size, so the
    // position alone is refused.
    EXPECT_THROW(atlas.Update(7, 7, 2, 2, glyph), CRenderError) << "outside";
    // This one fits the texture but needs 16 bytes and gets 4; passing it on would let the driver
    // read past the end of the vector.
    EXPECT_THROW(atlas.Update(0, 0, 4, 4, glyph), CRenderError) << "too few texels";
}

TEST_F(CRenderTest, AVertexLayoutPointsEachAttributeAtItsPartOfTheVertex)
{
    struct SVertex
    {
        float Position[3];
        std::uint8_t Color[4];
        std::uint8_t Joints[4];
        float Grey;
    };
    GLuint array = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The array and the buffer must both be bound by now: GL stores the attribute state in the
    // bound vertex array and notes the current GL_ARRAY_BUFFER with each pointer. Location 1 is
    // left out on purpose and checked at the end.
    CGpu::SetVertexLayout(sizeof(SVertex), {{0, 3, EVertexComponents::Float, offsetof(SVertex, Position)},
                                            {2, 4, EVertexComponents::UnitBytes, offsetof(SVertex, Color)},
                                            {5, 4, EVertexComponents::IntegerBytes, offsetof(SVertex, Joints)},
                                            {6, 1, EVertexComponents::Float, offsetof(SVertex, Grey)}});
    struct SExpected
    {
        GLuint Location;
        GLint Size, Type, Normalized, Integer;
        std::size_t Offset;
    };
    // Both byte attributes have the same GL type and differ in how the shader sees them. Unit
    // bytes are normalized, so 255 arrives as 1.0, whereas integer bytes keep their whole value.
    const SExpected expected[] = {{0, 3, GL_FLOAT, GL_FALSE, GL_FALSE, offsetof(SVertex, Position)},
                                  {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, GL_FALSE, offsetof(SVertex, Color)},
                                  {5, 4, GL_UNSIGNED_BYTE, GL_FALSE, GL_TRUE, offsetof(SVertex, Joints)},
                                  {6, 1, GL_FLOAT, GL_FALSE, GL_FALSE, offsetof(SVertex, Grey)}};
    auto read = [](GLuint location, GLenum what)
    {
        // Starts at -1 so that a query which writes nothing is not mistaken for GL_FALSE, which is
        // 0.
        GLint value = -1;
        glGetVertexAttribiv(location, what, &value);
        return value;
    };
    for (const SExpected& attribute : expected)
    {
        SCOPED_TRACE(attribute.Location);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_TRUE);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_SIZE), attribute.Size);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_TYPE), attribute.Type);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED), attribute.Normalized);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_INTEGER), attribute.Integer);
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_STRIDE), static_cast<GLint>(sizeof(SVertex)));
        EXPECT_EQ(read(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING), static_cast<GLint>(buffer));
        void* pointer = nullptr;
        glGetVertexAttribPointerv(attribute.Location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
        EXPECT_EQ(reinterpret_cast<std::size_t>(pointer), attribute.Offset);
    }
    EXPECT_EQ(read(1, GL_VERTEX_ATTRIB_ARRAY_ENABLED), GL_FALSE) << "a location left out stays off";
    glBindVertexArray(0);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &array);
    // A GL error raised by the calls above does not show in their results alone, so the error
    // state is checked as the last step.
    CGpu::CheckErrors("reading a vertex layout back");
}

TEST(Image, KeepsPixelsAndTurnsRowsOver)
{
    CImage image(2, 3, u8vec4(1, 2, 3, 4));
    image.Set(1, 0, u8vec4(9));
    EXPECT_EQ(image.At(1, 0), u8vec4(9));
    image.FlipRows();
    // Row y moves to height - 1 - y: in an image 3 high, row 0 becomes row 2, while x stays as it
    // was.
    EXPECT_EQ(image.At(1, 2), u8vec4(9));
    EXPECT_EQ(image.At(1, 0), u8vec4(1, 2, 3, 4));
    // The image is 2 wide, so x = 2 is the first column outside.
    EXPECT_THROW(image.At(2, 0), std::out_of_range);
    EXPECT_THROW(CImage::Decode(std::vector<std::uint8_t>{1, 2, 3}), CRenderError);
}

} // namespace RenderTests
