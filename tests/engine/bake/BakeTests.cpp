#include "platform/content/Fields.h"
#include "platform/content/Template.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Component.h"
#include "engine/bake/AtlasBaker.h"
#include "engine/bake/BakeCache.h"
#include "engine/bake/ContentValidator.h"
#include "engine/bake/TextKeys.h"
#include "support/BakeFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace BakeTests
{

using namespace OrvaneEngine;

/// A component with the kinds of fields the checks look at: a required reference, an asset, a sprite, a key.
class CBakeProbe final : public Platform::CComponent
{
public:
    Platform::CRef<Platform::CObject> _target;
    std::string _mesh;
    std::string _sprite;
    std::string _titleKey;
    AUTHORED_FIELDS(CBakeProbe, _target, _mesh, _sprite, _titleKey)
};
REGISTER_COMPONENT(CBakeProbe);

/// A content folder and an output folder of their own for each test.
class CBakeTest : public testing::Test, protected TestSupport::CBakeFolders
{
protected:
    CBakeTest()
    {
        UseRoot(Root);
        Write("palettes/base.yaml", "colors: {white: \"#FFFFFF\", wood: \"#8A6440\"}\n");
    }

    /// The output path of the buffer that a baked model's document names ("models/crate.<hash>.bin").
    std::string BufferOf(const std::string& gltf) const
    {
        const auto document = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / gltf).value());
        return (std::filesystem::path(gltf).parent_path() / document.At("buffers")[0].At("uri").AsString()).generic_string();
    }
    /// The output path of a page that a baked atlas's index names ("atlases/ui_0.<hash>.png").
    std::string PageOf(const std::string& index, std::size_t page) const
    {
        const auto atlas = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / index).value());
        return (std::filesystem::path(index).parent_path() / atlas.At("pages")[page].AsString()).generic_string();
    }
    /// The files in an output folder whose names end so.
    std::size_t CountOut(const std::string& folder, std::string_view ending) const
    {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Settings.Out / folder))
        {
            count += entry.path().filename().string().ends_with(ending) ? 1 : 0;
        }
        return count;
    }

    TestSupport::CTempFolder Root{"bake"};
};

const char* const Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10"><rect width="10" height="10" fill="#FF0000"/></svg>)";

TEST_F(CBakeTest, BakesOnlyWhatChanged)
{
    Write("models/crate.yaml", "parts:\n  - crate: {size: 0.8}\n    color: wood\n");
    Write("models/box.yaml", "palette: other\nparts:\n  - box: 1\n    color: white\n");
    Write("palettes/other.yaml", "include: base\n");
    Write("sounds/tick.yaml", "length: 0.05\nvariants: 2\nlayers:\n  - source: {wave: sine}\n    envelope: {decay: 0.02}\n");
    Write("settings/table.csv", "a,b\n");
    std::size_t baked = 0;
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 4u);
    for (const std::string& output :
         {std::string("models/crate.gltf"), BufferOf("models/crate.gltf"), std::string("models/box.gltf"), std::string("sounds/tick_1.wav"),
          std::string("sounds/tick_2.wav"), std::string("settings/table.csv")})
    {
        EXPECT_TRUE(std::filesystem::exists(Settings.Out / output)) << output;
    }
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 0u) << "nothing changed";

    // A palette that one model includes: only that model bakes again.
    Write("palettes/other.yaml", "include: base\ncolors: {white: \"#EEEEEE\"}\n");
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 1u);

    // An output deleted is made again; a source deleted takes its outputs with it.
    std::filesystem::remove(Settings.Out / "sounds/tick_2.wav");
    std::filesystem::remove(Settings.Content / "models/crate.yaml");
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 1u);
    EXPECT_TRUE(std::filesystem::exists(Settings.Out / "sounds/tick_2.wav"));
    EXPECT_FALSE(std::filesystem::exists(Settings.Out / "models/crate.gltf"));
    EXPECT_EQ(CountOut("models", ".bin"), 1u) << "the crate's buffer went with it; the box's stays";
}

TEST_F(CBakeTest, FailuresNameTheirFileAndLineAndTheRestStillBakes)
{
    Write("models/good.yaml", "parts:\n  - box: 1\n");
    Write("models/bad.yaml", "parts:\n  - box: 1\n  - boxx: 1\n");
    Write("sounds/bad.yaml", "length: 1\nlayers:\n  - source: {wave: buzz}\n");
    Write("settings/broken.yaml", "a: 1\nb: [2,\n");
    auto failures = Bake();
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("content/models/bad.yaml:3: \"boxx\" is not a part of the kit"), std::string::npos) << failures[0];
    EXPECT_NE(failures[1].find("content/settings/broken.yaml:"), std::string::npos) << failures[1];
    EXPECT_NE(failures[2].find("content/sounds/bad.yaml:3:"), std::string::npos) << failures[2];
    EXPECT_TRUE(std::filesystem::exists(Settings.Out / "models/good.gltf"));
    // A failed step is tried again on the next bake, not taken as done.
    std::size_t baked = 0;
    EXPECT_EQ(Bake(&baked).size(), 3u);
}

TEST_F(CBakeTest, AtlasesPackSpritesWithTheirBorders)
{
    Write("icons/a.svg", Square);
    Write("icons/b.svg", std::string(Square).replace(std::string(Square).find("#FF0000"), 7, "#00FF00"));
    Write("ui/panel.svg", Square);
    Write("atlases/ui.yaml", "page: 128\npadding: 2\nsprites:\n  - {files: icons/*.svg, size: 40}\n  - {file: ui/panel.svg, size: [60, "
                             "30], border: [8, 4, 8, 4]}\n");
    ASSERT_TRUE(Bake().empty());
    auto index = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / "atlases/ui.json").value());
    ASSERT_EQ(index.At("pages").Size(), 1u);
    auto page = Platform::CImage::Load(Settings.Out / "atlases" / index.At("pages")[0].AsString());
    EXPECT_LE(page.Width(), 128);
    const auto& sprites = index.At("sprites");
    ASSERT_EQ(sprites.Size(), 3u);
    struct SExpected
    {
        const char* Name;
        int W, H;
        glm::u8vec4 Color;
    };
    std::vector<glm::ivec4> rects;
    for (const auto& e : {SExpected{"icons/a", 40, 40, {255, 0, 0, 255}}, SExpected{"icons/b", 40, 40, {0, 255, 0, 255}},
                          SExpected{"ui/panel", 60, 30, {255, 0, 0, 255}}})
    {
        const auto& sprite = sprites.At(e.Name);
        glm::ivec4 r(sprite.At("rect")[0].AsInt32(), sprite.At("rect")[1].AsInt32(), sprite.At("rect")[2].AsInt32(),
                     sprite.At("rect")[3].AsInt32());
        EXPECT_EQ(r.z, e.W) << e.Name;
        EXPECT_EQ(r.w, e.H) << e.Name;
        EXPECT_EQ(page.At(r.x + r.z / 2, r.y + r.w / 2), e.Color) << e.Name;
        // Padding repeats the edge: the pixel just outside is the sprite's own colour.
        EXPECT_EQ(page.At(r.x - 1, r.y), e.Color) << e.Name;
        for (const auto& other : rects)
        {
            bool apart = r.x + r.z <= other.x || other.x + other.z <= r.x || r.y + r.w <= other.y || other.y + other.w <= r.y;
            EXPECT_TRUE(apart) << e.Name << " overlaps another sprite";
        }
        rects.push_back(r);
    }
    EXPECT_EQ(sprites.At("ui/panel").At("border").Dump(), "[8,4,8,4]");
    EXPECT_EQ(sprites.At("icons/a").At("border").Dump(), "[0,0,0,0]");
}

// The GPU holds a whole page while any of its sprites is drawn, so a page ends where its sprites do: a picture that
// spills over onto a new page costs its own size there, not the page's.
TEST_F(CBakeTest, AtlasPagesEndWhereTheirSpritesDo)
{
    Write("icons/a.svg", Square);
    Write("icons/b.svg", std::string(Square).replace(std::string(Square).find("#FF0000"), 7, "#00FF00"));
    Write("atlases/ui.yaml",
          "page: 128\npadding: 2\nsprites:\n  - {file: icons/a.svg, size: 100}\n  - {file: icons/b.svg, size: [60, 30]}\n");
    ASSERT_TRUE(Bake().empty());
    auto index = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / "atlases/ui.json").value());
    ASSERT_EQ(index.At("pages").Size(), 2u);
    struct SCase
    {
        const char* Name;
        int PageWidth, PageHeight;
        glm::u8vec4 Color;
    };
    for (const auto& c : {SCase{"icons/a", 104, 104, {255, 0, 0, 255}}, SCase{"icons/b", 64, 34, {0, 255, 0, 255}}})
    {
        SCOPED_TRACE(c.Name);
        const auto& sprite = index.At("sprites").At(c.Name);
        auto page = Platform::CImage::Load(Settings.Out / "atlases" / index.At("pages")[sprite.At("page").AsInt32()].AsString());
        EXPECT_EQ(page.Width(), c.PageWidth);
        EXPECT_EQ(page.Height(), c.PageHeight);
        const auto& rect = sprite.At("rect");
        const int right = rect[0].AsInt32() + rect[2].AsInt32();
        const int bottom = rect[1].AsInt32() + rect[3].AsInt32();
        // The padding past the sprite's last column and row is still there, repeating its edge.
        EXPECT_EQ(page.At(right + 1, bottom + 1), c.Color);
        EXPECT_EQ(page.At(rect[0].AsInt32(), rect[1].AsInt32()), c.Color);
    }
}

TEST_F(CBakeTest, AnAtlasBakesAgainWhenItsPatternMatchesANewFile)
{
    Write("icons/a.svg", Square);
    Write("atlases/ui.yaml", "page: 128\nsprites:\n  - {files: icons/*.svg, size: 40}\n");
    ASSERT_TRUE(Bake().empty());
    Write("icons/b.svg", Square);
    std::size_t baked = 0;
    ASSERT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 1u);
    auto index = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / "atlases/ui.json").value());
    EXPECT_TRUE(index.At("sprites").Contains("icons/b"));
}

// An atlas that needs fewer pages than it did leaves none of the old ones behind, whether the cache knew of them
// or not (it was damaged, or an older baker made them).
TEST_F(CBakeTest, AnAtlasDownToFewerPagesTakesItsOldPagesAway)
{
    Write("icons/a.svg", Square);
    Write("icons/b.svg", Square);
    Write("icons/other.svg", Square);
    const std::string twoPages = "page: 64\npadding: 2\nsprites:\n  - {file: icons/a.svg, size: 50}\n  - {file: icons/b.svg, size: 50}\n";
    const std::string onePage = "page: 64\npadding: 2\nsprites:\n  - {file: icons/a.svg, size: 50}\n";
    // Another atlas whose name begins like the first: its pages are its own.
    Write("atlases/ui_other.yaml", "page: 64\nsprites:\n  - {file: icons/other.svg, size: 20}\n");
    for (const bool cacheKept : {true, false})
    {
        SCOPED_TRACE(cacheKept ? "the cache kept" : "the cache lost");
        Write("atlases/ui.yaml", twoPages);
        ASSERT_TRUE(Bake().empty());
        const std::vector<std::string> old{PageOf("atlases/ui.json", 0), PageOf("atlases/ui.json", 1)};
        if (!cacheKept)
        {
            std::filesystem::remove(Settings.Out / ".bake-cache.json");
            // A page as an older baker named them, before pages carried their hash.
            Platform::WriteFile(Settings.Out / "atlases/ui_1.png", Platform::ReadFile(Settings.Out / old[1]).value());
        }
        Write("atlases/ui.yaml", onePage);
        ASSERT_TRUE(Bake().empty());
        auto index = Platform::CJson::Parse(Platform::ReadFile(Settings.Out / "atlases/ui.json").value());
        ASSERT_EQ(index.At("pages").Size(), 1u);
        // The first page holds what it held, under the same name; the second goes.
        EXPECT_EQ(PageOf("atlases/ui.json", 0), old[0]);
        EXPECT_TRUE(std::filesystem::exists(Settings.Out / old[0]));
        EXPECT_FALSE(std::filesystem::exists(Settings.Out / old[1]));
        EXPECT_FALSE(std::filesystem::exists(Settings.Out / "atlases/ui_1.png"));
        EXPECT_TRUE(std::filesystem::exists(Settings.Out / PageOf("atlases/ui_other.json", 0)));
        EXPECT_EQ(CountOut("atlases", ".png"), 2u);
    }
}

// Screen tests and tools read the baked files while a bake may write them again, so each output is replaced whole:
// a reader that has a file open keeps reading what it opened, and no half-written file ever shows.
TEST_F(CBakeTest, OutputsAreReplacedWholeNotRewrittenInPlace)
{
    const std::string red = Square;
    const std::string green = std::string(Square).replace(red.find("#FF0000"), 7, "#00FF00");
    auto writeSources = [&](const std::string& svg, const char* size, const char* copied)
    {
        Write("icons/a.svg", svg);
        Write("atlases/ui.yaml", std::string("page: 128\nsprites:\n  - {file: icons/a.svg, size: ") + size + "}\n");
        Write("models/box.yaml", std::string("parts:\n  - box: ") + size + "\n");
        Write("settings/table.csv", copied);
    };
    writeSources(red, "40", "a,b\n");
    ASSERT_TRUE(Bake().empty());
    // A model's buffer and an atlas's page are made again under names of their own, and the old ones go once nothing
    // names them: a bake stopped before the new index or document leaves the old one with the files it names.
    const std::vector<std::string> outputs{"atlases/ui.json", PageOf("atlases/ui.json", 0), "models/box.gltf", BufferOf("models/box.gltf"),
                                           "settings/table.csv"};
    std::vector<std::string> before;
    std::vector<std::unique_ptr<std::ifstream>> opened;
    for (const auto& output : outputs)
    {
        before.push_back(Platform::ReadFile(Settings.Out / output).value());
        opened.push_back(std::make_unique<std::ifstream>(Settings.Out / output, std::ios::binary));
    }
    writeSources(green, "30", "a,b,c\n");
    ASSERT_TRUE(Bake().empty());
    for (std::size_t i = 0; i < outputs.size(); ++i)
    {
        SCOPED_TRACE(outputs[i]);
        const std::string read((std::istreambuf_iterator<char>(*opened[i])), std::istreambuf_iterator<char>());
        // Compared whole, not printed: the pages and buffers are binary.
        EXPECT_TRUE(read == before[i]) << "the file was rewritten under its reader";
        const auto made = outputs[i].ends_with(".bin")   ? BufferOf("models/box.gltf")
                          : outputs[i].ends_with(".png") ? PageOf("atlases/ui.json", 0)
                                                         : outputs[i];
        EXPECT_TRUE(made == outputs[i] || !std::filesystem::exists(Settings.Out / outputs[i])) << "the old file was left";
        EXPECT_TRUE(Platform::ReadFile(Settings.Out / made).value() != before[i]) << "the bake made it again";
    }
    EXPECT_NE(PageOf("atlases/ui.json", 0), outputs[1]);
    EXPECT_EQ(CountOut("models", ".bin"), 1u);
    EXPECT_EQ(CountOut("atlases", ".png"), 1u);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Settings.Out))
    {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

TEST_F(CBakeTest, AtlasFaultsNameTheirPlace)
{
    Write("icons/a.svg", Square);
    // A gradient placed in fractions of its shape but written as bare numbers; those in percentages, in the picture's
    // own units and a bare 0 are sound.
    Write("icons/shaded.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><defs>
        <linearGradient id="a" x1="0%" x2="0" y2="100%"/><linearGradient id="b" gradientUnits="userSpaceOnUse" y2="8"/>
        <linearGradient id="c" x1="0" y1="0" x2="0" y2="1"/></defs><rect width="8" height="8" fill="url(#c)"/></svg>)svg");
    struct SCase
    {
        const char* Yaml;
        const char* Expected;
    };
    for (const auto& c :
         {SCase{"sprites:\n  - {files: icons/*.png}\n", "content/atlases/ui.yaml:2: no file matches icons/*.png"},
          SCase{"sprites:\n  - {file: icons/a.svg, size: 20, border: [15, 0, 15, 0]}\n", "borders are wider than the sprite"},
          SCase{"page: 64\nsprites:\n  - {file: icons/a.svg, size: 100}\n", "is larger than a page"},
          SCase{"sprites:\n  - {file: icons/a.svg}\n  - {file: icons/a.svg}\n", "two sprites are named icons/a"},
          SCase{"sprites:\n  - {file: icons/a.svg, sise: 3}\n", "a sprite has no setting \"sise\""},
          SCase{"sprites:\n  - {file: icons/shaded.svg}\n",
                "content/icons/shaded.svg: a gradient's y2=\"1\" is read as pixels; write the shape's fraction as a percentage "
                "(y2=\"100%\")"}})
    {
        Write("atlases/ui.yaml", c.Yaml);
        auto failures = Bake();
        ASSERT_EQ(failures.size(), 1u) << c.Yaml;
        EXPECT_NE(failures[0].find(c.Expected), std::string::npos) << failures[0];
    }
}

TEST(SvgSizeTests, TheSizeIsSetAndTheViewKept)
{
    std::string sized = CAtlasBaker::SizedSvg(R"(<svg width="10" height='20' viewBox="0 0 10 20"><g/></svg>)", 64, 128, "x");
    EXPECT_EQ(sized, R"(<svg width="64" height="128" viewBox="0 0 10 20"><g/></svg>)");
    // Without a view box the old size becomes one, so the picture scales rather than crops.
    std::string boxed = CAtlasBaker::SizedSvg(R"(<svg width="10" height="20"></svg>)", 5, 10, "x");
    EXPECT_NE(boxed.find("viewBox=\"0 0 10"), std::string::npos) << boxed;
    EXPECT_NE(boxed.find("width=\"5\" height=\"10\""), std::string::npos) << boxed;
    EXPECT_THROW(CAtlasBaker::NaturalSize("<svg></svg>", "x"), Platform::CContentError);
    // Attributes as SVG writes them: either quote, blanks around '=', and names that only end like the one sought.
    struct SCase
    {
        const char* Svg;
        glm::vec2 Size;
    };
    for (const auto& c : {
             SCase{"<svg\twidth = '7'\nheight=\"8\">", {7, 8}},
             SCase{"<svg stroke-width=\"3\" data-height=\"4\" viewBox=\"0 0 30 40\">", {30, 40}},
             SCase{"<svg width=\"7\" height=\"8>", {0, 0}},
             SCase{"<svg width=7 height=8 viewBox='1 2 3 4'>", {3, 4}},
         })
    {
        if (c.Size.x == 0)
        {
            EXPECT_THROW(CAtlasBaker::NaturalSize(c.Svg, "x"), Platform::CContentError) << c.Svg;
            continue;
        }
        EXPECT_EQ(CAtlasBaker::NaturalSize(c.Svg, "x"), c.Size) << c.Svg;
    }
    EXPECT_EQ(CAtlasBaker::SizedSvg("<svg stroke-width='2' width = \"1\"\theight='1' viewBox=\"0 0 1 1\">", 4, 6, "x"),
              "<svg width=\"4\" height=\"6\" stroke-width='2' viewBox=\"0 0 1 1\">");
}

TEST_F(CBakeTest, ChecksOfLayoutsFindWhatTheGameWouldTripOn)
{
    Write("icons/a.svg", Square);
    Write("atlases/ui.yaml", "sprites:\n  - {files: icons/*.svg, size: 16}\n");
    Write("models/crate.yaml", "name: Crate\nparts:\n  - box: 1\n");
    Write("texts/en.txt", "\"Key\":\"Comment\":\"Max\":\"Text\"\n\"Menu.Play\":\"the main button\":\"12\":\"PLAY\"\n");
    Write("layouts/parts/probe.yaml", "name: Probe\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., sprite: icons/a}\n");
    struct SCase
    {
        const char* Yaml;
        const char* Expected;
    };
    for (const auto& c : {
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., titleKey: Menu.Play, mesh: "
                   "\"models/crate.gltf#Crate\"}\n",
                   ""},
             SCase{"name: A\ncomponents:\n  - type: CMissing\n", "content/layouts/test.yaml/A:3: unknown component \"CMissing\""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., colour: red}\n", "unknown field \"colour\""},
             SCase{"name: A\nchildren:\n  - name: B\n    components:\n      - type: CBakeProbe\n",
                   "content/layouts/test.yaml:5: B#CBakeProbe.target: required reference"},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: \"models/crate.gltf#Lid\"}\n",
                   "content/layouts/test.yaml:4: mesh names the mesh \"Lid\", which models/crate.gltf lacks"},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: sounds/none.wav}\n",
                   "mesh names sounds/none.wav, which neither content/ has nor the bake made"},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: \"sounds/a.b/none.jpeg#Part\"}\n",
                   "mesh names sounds/a.b/none.jpeg, which neither content/ has nor the bake made"},
             // Text that only resembles a path is not checked as one: a dotted top folder, an empty or bare name, an
             // unknown or differently cased extension, a part name over two lines.
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: my.sounds/none.wav}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: sounds//none.wav}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: sounds/.wav}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: none.wav}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: sounds/none.WAV}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: sounds/none.mp3}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: \"sounds/none.wav#a\\nb\"}\n", ""},
             // A tree in a bundle goes by its source's path with .json; a tree with no source is missing.
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: layouts/parts/probe.json}\n", ""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., mesh: layouts/parts/none.json}\n",
                   "mesh names layouts/parts/none.json, which neither content/ has nor the bake made"},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., sprite: icons/b}\n",
                   "names the sprite \"icons/b\""},
             SCase{"name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., titleKey: Menu.Quit}\n",
                   "titleKey names the text key \"Menu.Quit\", which content/texts/en.txt lacks"},
             // Faults inside an included template name the included file; what the includer sets names the includer.
             SCase{"name: A\nchildren:\n  - include: parts/probe\n    set: {\".#CBakeProbe\": {sprite: icons/c}}\n",
                   "content/layouts/test.yaml:4: sprite names the sprite \"icons/c\""},
             SCase{"name: A\nchildren:\n  - include: parts/nothing\n", "content/layouts/test.yaml:3: there is no \"parts/nothing\""},
         })
    {
        Write("layouts/test.yaml", c.Yaml);
        auto failures = Bake();
        if (*c.Expected == 0)
        {
            EXPECT_TRUE(failures.empty()) << failures.front();
            continue;
        }
        ASSERT_EQ(failures.size(), 1u) << c.Yaml;
        EXPECT_NE(failures[0].find(c.Expected), std::string::npos) << failures[0];
    }
    // An included template's own faults point into it.
    Write("layouts/parts/probe.yaml", "name: Probe\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., sprite: icons/z}\n");
    Write("layouts/test.yaml", "name: A\nchildren:\n  - include: parts/probe\n");
    auto failures = Bake();
    ASSERT_EQ(failures.size(), 1u);
    // Checked on its own and as an include, the fault is told once, at its place.
    EXPECT_EQ(failures[0],
              "content/layouts/parts/probe.yaml:4: sprite names the sprite \"icons/z\", which no atlas in content/atlases holds");
}

// The checks read more than the trees they check, so any source changed runs them again; a tree unchanged under
// texts that lost its key must fail, and keep failing until it is mended.
TEST_F(CBakeTest, TheChecksRunAgainWhenAnySourceChangesAndAFailedCheckFailsAgain)
{
    const std::string texts = "\"Key\":\"Comment\":\"Max\":\"Text\"\n";
    Write("texts/en.txt", texts + "\"Menu.Play\":\"the main button\":\"12\":\"PLAY\"\n");
    Write("layouts/menu.yaml", "name: A\ncomponents:\n  - type: CBakeProbe\n    fields: {target: ., titleKey: Menu.Play}\n");
    std::size_t baked = 0;
    ASSERT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 3u) << "the two copies and the check";
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 0u) << "nothing changed";
    Write("texts/en.txt", texts);
    for (int bake = 0; bake < 2; ++bake)
    {
        const auto failures = Bake();
        ASSERT_EQ(failures.size(), 1u) << "bake " << bake;
        EXPECT_NE(failures[0].find("titleKey names the text key \"Menu.Play\""), std::string::npos) << failures[0];
    }
}

TEST_F(CBakeTest, TextKeysComeFromTheEnglishFileInEitherForm)
{
    EXPECT_EQ(CLanguageFileKeys::Load(Settings.Content), nullptr);
    Write("texts/EN.yaml", "Menu.Play: PLAY\nMenu.Quit: QUIT\n");
    auto keys = CLanguageFileKeys::Load(Settings.Content);
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->Contains("Menu.Quit"));
    EXPECT_FALSE(keys->Contains("Menu.Back"));
    std::filesystem::remove(Settings.Content / "texts/EN.yaml");
    Write("texts/en.txt", "\"Key\":\"Comment\":\"Max\":\"Text\"\r\n\"A.B\":\"\":\"10\":\"Hello\"\r\nbroken line\r\n");
    try
    {
        CLanguageFileKeys::Load(Settings.Content);
        ADD_FAILURE() << "a broken line was taken";
    }
    catch (const Platform::CContentError& error)
    {
        EXPECT_NE(std::string(error.what()).find("content/texts/en.txt:3:"), std::string::npos) << error.what();
    }
    // English follows the translators' rules too: no curly apostrophe.
    Write("texts/en.txt", "\"Key\":\"Comment\":\"Max\":\"Text\"\n\"A.B\":\"\":\"10\":\"Don\u2019t\"\n");
    try
    {
        CLanguageFileKeys::Load(Settings.Content);
        ADD_FAILURE() << "a curly apostrophe was taken";
    }
    catch (const Platform::CContentError& error)
    {
        EXPECT_NE(std::string(error.what()).find("content/texts/en.txt:2: Line with ID __\"A.B\"__"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("forbidden characters"), std::string::npos) << error.what();
    }
    // A text longer than the maximum its translators are given fails at its line; an accented letter counts once.
    struct SCase
    {
        const char* Line;
        const char* Expected;
    };
    for (const auto& c : {
             SCase{"\"A.B\":\"\":\"5\":\"Hello\"", ""},
             SCase{"\"A.B\":\"\":\"5\":\"H\u00e9llo\"", ""},
             SCase{"\"A.B\":\"\":\"\":\"No limit at all\"", ""},
             SCase{"\"A.B\":\"\":\"4\":\"Hello\"",
                   "content/texts/en.txt:2: the text of \"A.B\" is 5 characters long, over its maximum of 4"},
             SCase{"\"A.B\":\"\":\"ten\":\"Hello\"", "content/texts/en.txt:2: the maximum length \"ten\" is not a whole number"},
         })
    {
        Write("texts/en.txt", std::string("\"Key\":\"Comment\":\"Max\":\"Text\"\n") + c.Line + "\n");
        try
        {
            CLanguageFileKeys::Load(Settings.Content);
            EXPECT_EQ(*c.Expected, 0) << c.Line << " was taken";
        }
        catch (const Platform::CContentError& error)
        {
            EXPECT_NE(*c.Expected, 0) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(CBakeTest, ADamagedCacheOnlyCostsAFullBake)
{
    Write("models/box.yaml", "parts:\n  - box: 1\n");
    ASSERT_TRUE(Bake().empty());
    Platform::WriteFile(Settings.Out / ".bake-cache.json", "{\"model:models/box.yaml\": [");
    std::size_t baked = 0;
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 1u);
    EXPECT_TRUE(Bake(&baked).empty());
    EXPECT_EQ(baked, 0u);
}

} // namespace BakeTests
