/*
 * Checks how an image component turns its settings into a mesh, and how a sprite atlas loads,
 * packs and copies its pages. The image tests put one box on a canvas, change settings on the same
 * component and ask for the mesh again, so they also show that a setter reaches the next mesh.
 * They judge the mesh by its area and its column positions rather than by its triangles. The atlas
 * tests work on real files in a temporary folder or on sprites of generated pixels, and compare
 * page bytes as well as rectangles. Pixel rows count from the top of a page, while mesh positions
 * grow upwards.
 */
#include "platform/render/resources/Image.h"

#include "platform/device/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiTexture.h"
#include "support/TempFolder.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

using namespace Platform;
using namespace UiTests;

namespace
{

/// The area a mesh covers, summed over its triangles.
float MeshArea(const CUiMesh& mesh)
{
    // Half the cross product of two edges is a triangle's area, and the absolute value makes the
    // winding irrelevant. Triangles that overlap count twice, so a matching sum also speaks
    // against doubled geometry. An empty mesh gives 0.
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
    {
        vec2 a = mesh.Vertices[mesh.Indices[i]].Position;
        vec2 b = mesh.Vertices[mesh.Indices[i + 1]].Position;
        vec2 c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Gives the column positions of a mesh in ascending order, each once. Values are compared exactly,
// so two columns that differ only by rounding would show up as two entries and fail the lists the
// tests expect.
std::vector<float> DistinctX(const CUiMesh& mesh)
{
    std::vector<float> xs;
    for (const auto& vertex : mesh.Vertices)
    {
        if (std::find(xs.begin(), xs.end(), vertex.Position.x) == xs.end())
        {
            xs.push_back(vertex.Position.x);
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

} // namespace

// A sliced mesh is a grid of four columns by four rows, which makes 16 shared vertices and nine
// quads of six indices.
TEST(UiImage, SlicedKeepsItsCornersAndSqueezesThemInASmallRectangle)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    // 64 pixels with 16-pixel borders at 2 pixels a unit: 8-unit corners.
    bench.Ui.Sprites().Add("panel", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255), vec4(16), 2);
    CObject& object = bench.MakeBox(canvas, "Panel", {0, 0}, {300, 100});
    auto& image = object.AddComponent<CUiImage>();
    image.SetSpriteName("panel");
    image.SetType(EImageType::Sliced);
    const CUiMesh& mesh = image.Mesh();
    EXPECT_EQ(mesh.Vertices.size(), 16u);
    EXPECT_EQ(mesh.Indices.size(), 9u * 6u);
    // The corners keep 16 / 2 = 8 units at either end of the 300-unit width, so the inner columns
    // stand at 8 and 300 - 8 = 292.
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{0, 8, 292, 300}));
    EXPECT_NEAR(MeshArea(mesh), 300 * 100, 0.01f);
    // The corners' texture coordinates stay on the sprite's border, whatever the size.
    const auto& sprite = *image.Sprite();
    // The second vertex lies on the inner edge of the left border, 16 of 64 pixels across, hence
    // 0.25 of the sprite.
    EXPECT_NEAR(mesh.Vertices[1].Uv.x, sprite.UvAt({0.25f, 0}).x, 1e-6f);
    // Two 8-unit corners need 16 units and only 10 are there, so each shrinks to 5. The two inner
    // columns then meet at 5 and the list holds three positions instead of four.
    CRectTransform::Of(object).SetSizeDelta({10, 100});
    EXPECT_EQ(DistinctX(image.Mesh()), (std::vector<float>{0, 5, 10}));
}

// The box covers 200 * 100 = 20000 units, so each expected area is that number times the fill
// amount, whatever the method or the origin.
TEST(UiImage, FillsCoverTheirFractionFromTheirOrigin)
{
    struct SCase
    {
        EFillMethod Method;
        EFillOrigin Origin;
        float Amount;
        float Area;
    };
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    CObject& object = bench.MakeBox(canvas, "Bar", {0, 0}, {200, 100});
    auto& image = object.AddComponent<CUiImage>();
    image.SetType(EImageType::Filled);
    // The eighth turn from the right shows how a radial fill measures its sweep: it ends at the
    // box's corner, which leaves one triangle of 100 * 50 / 2 = 2500. A ray at a true 45 degrees
    // would cover 3750 in this box, so the turn is spread in proportion to the box's sides.
    for (const auto& test : std::vector<SCase>{{EFillMethod::Horizontal, EFillOrigin::Left, 0.25f, 5000},
                                               {EFillMethod::Vertical, EFillOrigin::Top, 0.5f, 10000},
                                               {EFillMethod::Radial360, EFillOrigin::Bottom, 0.5f, 10000},
                                               {EFillMethod::Radial360, EFillOrigin::Right, 0.125f, 2500},
                                               {EFillMethod::Radial360, EFillOrigin::Top, 1.0f, 20000},
                                               {EFillMethod::Radial360, EFillOrigin::Left, 0.0f, 0}})
    {
        image.SetFillMethod(test.Method);
        image.SetFillOrigin(test.Origin);
        image.SetFillAmount(test.Amount);
        // An amount of 0 passes through an empty mesh or through triangles without area; either
        // sums to 0.
        EXPECT_NEAR(MeshArea(image.Mesh()), test.Area, 1) << EnumName(test.Method) << " " << EnumName(test.Origin) << " " << test.Amount;
    }
    // A horizontal fill from the right leaves the left part empty.
    image.SetFillMethod(EFillMethod::Horizontal);
    image.SetFillOrigin(EFillOrigin::Right);
    image.SetFillAmount(0.25f);
    // A quarter of 200 is 50 units, counted back from the right edge: 150 to 200.
    EXPECT_EQ(DistinctX(image.Mesh()), (std::vector<float>{150, 200}));
    // A clockwise half turn from the bottom sweeps the left half (the box's pivot is its lower-left corner).
    image.SetFillMethod(EFillMethod::Radial360);
    // No direction is set anywhere in this test, so the check below also holds the default to
    // clockwise.
    image.SetFillOrigin(EFillOrigin::Bottom);
    image.SetFillAmount(0.5f);
    for (const auto& vertex : image.Mesh().Vertices)
    {
        // The box runs from 0 to 200 in the mesh's own coordinates, so its middle is at 100; the
        // small extra allows for rounding on the dividing line.
        EXPECT_LE(vertex.Position.x, 100.01f);
    }
}

TEST(UiImage, PreserveAspectFitsTheSpriteInsideAndNativeSizeTakesItsSize)
{
    CUiBench bench;
    CObject& canvas = bench.MakeCanvas();
    bench.Ui.Sprites().Add("wide", 40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255));
    CObject& object = bench.MakeBox(canvas, "Icon", {0, 0}, {100, 100});
    auto& image = object.AddComponent<CUiImage>();
    image.SetSpriteName("wide");
    image.SetPreserveAspect(true);
    // Centred by a centred pivot.
    CRectTransform::Of(object).SetPivot(vec2(0.5f));
    // Mesh positions are relative to the pivot, so a picture 50 high around a centred pivot begins
    // at -25.
    SRect bounds = image.Mesh().Bounds();
    EXPECT_EQ(bounds.Size, vec2(100, 50));
    EXPECT_EQ(bounds.Min.y, -25);
    // The size comes from the sprite at one pixel a unit, as no other density was given when it
    // was added; the box's former 100 by 100 is overwritten.
    image.SetNativeSize();
    EXPECT_EQ(CRectTransform::Of(object).Size(), vec2(40, 20));
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 40);
    // A missing sprite is an error that names it, not a crash.
    image.SetSpriteName("nowhere");
    // The failed lookup leaves no sprite at all; the one shown before is not kept.
    EXPECT_EQ(image.Sprite(), nullptr);
}

TEST(UiSpriteAtlas, LoadsWhatTheBakerPackedAndSaysWhatIsWrongWithABadIndex)
{
    CUiBench bench;
    const TestSupport::CTempFolder folder("ui-atlas");
    // The channels differ in value, so that the byte checks further down can tell green (176, byte
    // 1) and blue (32, byte 2) from the rest.
    CImage page(64, 32, u8vec4(255, 176, 32, 255));
    page.SavePng(folder / "test_0.png");
    WriteFile(folder / "test.json", R"({"pages": ["test_0.png"], "sprites": {
        "icons/coin": {"page": 0, "rect": [2, 2, 28, 28], "border": [0, 0, 0, 0]},
        "ui/panel": {"page": 0, "rect": [34, 2, 28, 28], "border": [8, 8, 8, 8], "pixelsPerUnit": 2}}})");
    auto& atlas = bench.Ui.Sprites();
    EXPECT_TRUE(atlas.Pages().empty()) << "plain colours need no page of their own";
    atlas.LoadBaked((folder / "test.json").string());
    auto panel = atlas.Find("ui/panel");
    ASSERT_TRUE(panel);
    // The size is in units, 28 pixels / 2 a unit = 14, while the border stays in pixels as the
    // index gives it.
    EXPECT_EQ(panel->Size(), vec2(14, 14));
    EXPECT_EQ(panel->Border(), vec4(8));
    EXPECT_NEAR(panel->Uv().x, 34.0f / 64.0f, 1e-6f);
    // The rectangle starts 2 pixels from the top and is 28 high, so its lower edge is at 30 of 32.
    // This coordinate therefore belongs to the sprite's bottom, not to its top.
    EXPECT_NEAR(panel->Uv().y, 30.0f / 32.0f, 1e-6f);
    EXPECT_EQ(atlas.Find("icons/coin")->Texture(), panel->Texture());
    // A baked page is read from its file only when its pixels are wanted, and may let them go again.
    CUiTexture& texture = *panel->Texture();
    // The page's size has to be known while its pixels are still unread, as layout and texture
    // coordinates need it; asking for it must not load them.
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_EQ(texture.Height(), 32);
    EXPECT_FALSE(texture.HoldsPixels());
    // This call is the one that reads the file. After the release below, the next call reads it
    // again, so the page's file has to stay where it is for as long as the atlas may want it.
    ASSERT_EQ(texture.Pixels().size(), 64u * 32u * 4u);
    EXPECT_EQ(texture.Pixels()[1], 176);
    texture.ReleasePixels();
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_EQ(texture.Pixels()[2], 32);
    // Pixels written over a page are no longer the file's, so they are kept.
    std::vector<std::uint8_t> black(4 * 4 * 4, 0);
    texture.Write(0, 0, 4, 4, black);
    // Dropping the pixels here would lose the written block, because reading the file again brings
    // back the old picture. The release therefore does nothing.
    texture.ReleasePixels();
    EXPECT_TRUE(texture.HoldsPixels());
    EXPECT_EQ(texture.Pixels()[0], 0);
    // Byte 32 is the red of the ninth pixel in the top row, outside the block of four, so the
    // write left the rest of the page alone.
    EXPECT_EQ(texture.Pixels()[4 * 8], 255);
    // Sprites added later go on pages of their own, never over the baked ones.
    auto added = atlas.Add("later", 4, 4, std::vector<std::uint8_t>(64, 255));
    EXPECT_NE(added->Texture(), panel->Texture());
    WriteFile(folder / "bad.json", R"({"pages": ["test_0.png"], "sprites": {"broken": {"page": 3, "rect": [0, 0, 1, 1]}}})");
    // Caught by hand because the message matters too: it has to name the sprite at fault, and the
    // index has just one page where the sprite asks for page 3.
    try
    {
        atlas.LoadBaked((folder / "bad.json").string());
        ADD_FAILURE() << "a sprite on a missing page loaded";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos) << error.what();
    }
    EXPECT_THROW(atlas.LoadBaked((folder / "missing.json").string()), std::runtime_error);
}

// The same name in two indices is allowed, and the index whose file name sorts later decides.
TEST(UiSpriteAtlas, LoadsEveryIndexOfAFolderAndTheLaterNameWins)
{
    CUiBench bench;
    const TestSupport::CTempFolder folder("ui-atlas-folder");
    CImage(64, 32, u8vec4(255)).SavePng(folder / "page.png");
    // Written in the opposite order to their names, so that the order of the folder's listing does not decide.
    WriteFile(folder / "b.json", R"({"pages": ["page.png"], "sprites": {"coin": {"page": 0, "rect": [32, 0, 16, 16]}}})");
    WriteFile(folder / "a.json", R"({"pages": ["page.png"], "sprites": {"coin": {"page": 0, "rect": [0, 0, 8, 8]},
        "gem": {"page": 0, "rect": [8, 0, 8, 8]}}})");
    // A file that is no index may lie in the folder and is passed over.
    WriteFile(folder / "notes.txt", "not an atlas");
    auto& atlas = bench.Ui.Sprites();
    // A folder that does not exist adds nothing and raises no error, unlike a single index that is
    // missing.
    atlas.LoadBakedFolder(folder / "missing");
    EXPECT_FALSE(atlas.Find("coin"));
    atlas.LoadBakedFolder(folder.Path());
    // "gem" stands only in the first index, so finding it shows that the second one adds to the
    // names and does not replace them all.
    ASSERT_TRUE(atlas.Find("coin") && atlas.Find("gem"));
    EXPECT_EQ(atlas.Find("coin")->Size(), vec2(16, 16));
}

TEST(UiSpriteAtlas, ACopyHasPagesOfItsOwnWithEverySpriteInItsPlaceAndPacksOnAsTheOriginalWould)
{
    CSpriteAtlas original(64);
    // Each sprite gets a byte value of its own, so that one copied to the wrong place changes the
    // page comparison.
    const auto block = [](std::uint8_t value, int size)
    { return std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), value); };
    original.Add("a", 20, 20, block(10, 20), vec4(4), 2);
    original.Add("b", 30, 30, block(20, 30));
    // Larger than the 64-pixel page, so the copy also has to deal with a sprite that no ordinary
    // page can hold.
    original.Add("large", 80, 80, block(30, 80));
    CSpriteAtlas copy;
    // Present before the copy, to show that copying replaces the content and does not merge into
    // it.
    copy.Add("dropped", 4, 4, block(40, 4));
    copy.CopyFrom(original);
    EXPECT_FALSE(copy.Find("dropped"));
    ASSERT_EQ(copy.Pages().size(), original.Pages().size());
    for (const char* name : {"a", "b", "large"})
    {
        const auto mine = copy.Find(name);
        const auto theirs = original.Find(name);
        ASSERT_TRUE(mine) << name;
        EXPECT_NE(mine->Texture(), theirs->Texture()) << name;
        EXPECT_EQ(mine->PixelRect().Min, theirs->PixelRect().Min) << name;
        EXPECT_EQ(mine->PixelRect().Size, theirs->PixelRect().Size) << name;
        EXPECT_EQ(mine->Border(), theirs->Border()) << name;
        EXPECT_EQ(mine->PixelsPerUnit(), theirs->PixelsPerUnit()) << name;
        EXPECT_TRUE(std::ranges::equal(mine->Texture()->Pixels(), theirs->Texture()->Pixels())) << name;
    }
    EXPECT_EQ(copy.Find("a")->Texture(), copy.Find("b")->Texture()) << "sprites of one page share its copy";
    EXPECT_EQ(copy.Find("white"), copy.White());
    // A sprite packed later lands where it would have on the original, and only on the copy's page.
    const std::vector<std::uint8_t> untouched(original.Pages().front()->Pixels().begin(), original.Pages().front()->Pixels().end());
    const auto later = copy.Add("later", 8, 8, block(50, 8));
    EXPECT_TRUE(std::ranges::equal(original.Pages().front()->Pixels(), untouched)) << "the copy's writes stay its own";
    // Both atlases must receive the same sprites in the same order for their places to agree; this
    // repeats on the original what the copy has just done, and the two pages match again
    // afterwards.
    const auto there = original.Add("later", 8, 8, block(50, 8));
    EXPECT_EQ(later->PixelRect().Min, there->PixelRect().Min);
    EXPECT_EQ(copy.Pages().size(), original.Pages().size());
    EXPECT_TRUE(std::ranges::equal(copy.Find("a")->Texture()->Pixels(), original.Find("a")->Texture()->Pixels()));
    // Held in a vector of its own, so that the comparison does not look at memory the next write
    // could reach.
    const std::vector<std::uint8_t> before(copy.Find("a")->Texture()->Pixels().begin(), copy.Find("a")->Texture()->Pixels().end());
    original.Add("more", 8, 8, block(60, 8));
    EXPECT_TRUE(std::ranges::equal(copy.Find("a")->Texture()->Pixels(), before)) << "the original's later writes stay its own";
}

// Around each packed sprite lie two pixels of padding, each a copy of the sprite's nearest edge pixel (its corner
// pixel in the corners), so that filtering at the edge never reads a neighbour; a small sprite packed after a large
// one takes nothing of the larger one's pixels.
TEST(UiSpriteAtlas, PaddingAroundAPackedSpriteRepeatsItsNearestEdgePixels)
{
    CSpriteAtlas atlas(64);
    // The colour tells where a pixel came from: red counts columns from 10, green counts rows from
    // 20.
    const auto pixel = [](int x, int y) { return std::array<std::uint8_t, 4>{std::uint8_t(10 + x), std::uint8_t(20 + y), 7, 255}; };
    const auto sprite = [&](int width, int height)
    {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const auto colour = pixel(x, y);
                rgba.insert(rgba.end(), colour.begin(), colour.end());
            }
        }
        return rgba;
    };
    // Packed first and wider than the others. In the 3x2 sprite red ends at 12, so a 13 in its
    // padding could only be left over from this one.
    atlas.Add("large", 30, 20, sprite(30, 20));
    for (const auto& [width, height] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{5, 4}})
    {
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        const auto packed = atlas.Add(name, width, height, sprite(width, height));
        const auto page = packed->Texture()->Pixels();
        const int left = static_cast<int>(packed->PixelRect().Min.x);
        const int top = static_cast<int>(packed->PixelRect().Min.y);
        for (int y = -2; y < height + 2; ++y)
        {
            for (int x = -2; x < width + 2; ++x)
            {
                // A page row is 64 pixels of four bytes. The sum must not fall below zero before
                // the cast, which holds as long as the packer keeps two pixels free to the left of
                // and above a sprite.
                const std::size_t at = (static_cast<std::size_t>(top + y) * 64 + static_cast<std::size_t>(left + x)) * 4;
                // Clamping finds the nearest pixel of the sprite: for 3x2, position (-2, 3)
                // becomes (0, 1) with the colour 10, 21, 7, 255. For 1x1, all 25 positions give
                // the same pixel.
                const auto expected = pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), page.begin() + static_cast<std::ptrdiff_t>(at)))
                    << name << " at " << x << "," << y;
            }
        }
    }
}
