/*
 * Lays out a small rifle kit and a table of three rifles in a temporary content folder, turns them
 * into model and template files with CRifleTables, and reads the results back to compare them. The
 * fixture writes the whole content before each test, so a test rewrites or removes just the file
 * it is about and generates again. Successful runs are checked through the written files, faulty
 * ones through the text of the content error. The last test goes through the full baker instead
 * and ends at the pixels of an atlas page. The expected numbers are worked out from the kit and
 * table texts below, so a change to either text means redoing them.
 */
#include "engine/bake/RifleTables.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/render/resources/Image.h"
#include "engine/bake/ContentBaker.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace RifleTablesTests
{

using namespace OrvaneEngine;

/// A kit of one receiver, two barrels, a stock, a magazine, a scope and two finishes, with one template.
const char* const Kit = R"(folders: {parts: models/kit, models: models/made, templates: templates/made}
palette: base
ammo: [0, -0.1, 0]
lens: [0, 0.02, 0.05]
values: {Shot: plain}
held: {folder: models/held, camoSplit: 0.8}
receivers:
  block: {barrel: [0, -0.02, 0.1], scope: [0, 0.05, 0], handle: [0.06, 0, -0.1]}
barrels:
  long: {length: 0.6}
  short: {length: 0.3, values: {Shot: hushed}}
stocks:
  plain: {bipod: [0, -0.05, 0.3], grip: [0, -0.12, -0.08], forend: [0, -0.1, 0.25]}
magazines:
  box: {anchor: [0, -0.1, 0.05]}
scopes:
  tube: {eyepiece: -0.1}
bipods:
  legs: {}
extras:
  badge: {at: [0.03, 0, 0]}
finishes:
  wood: {palette: wood}
  camo: {palette: wood, camo: [{on: wood, colors: [white, wood]}], extras: [badge]}
templates:
  - path: $Id/Held.yaml
    tree:
      name: $Id
      children:
        - {name: Muzzle, position: $Muzzle}
        - {name: Lens, position: $Eyepiece}
        - {name: Mesh, components: [{type: CMeshRenderer, fields: {mesh: $Mesh}}]}
        - {name: "$Id of $Line"}
        - {name: "$Shot"}
        - {name: Hands, children: [{name: Right, position: $Grip}, {name: Left, position: $Forend}]}
        - {name: Held, components: [{type: CMeshRenderer, fields: {mesh: $HeldMesh}}]}
        - {name: Bolt, position: $BoltAt, children: [{name: Handle, position: $BoltHandle}, {name: Magazine, position: $MagazineAt}]}
)";

// The leading comment line is part of the YAML. A part is given either by its name alone or as a
// map that adds its own offset and scale, and what a rifle leaves out comes from the base.
const char* const Line =
    R"(# Three rifles of one build; the second with its own barrel, scale and finish, the third with its receiver moved back.
base: {receiver: block, barrel: long, stock: plain, magazine: box, scope: tube, finish: wood}
rifles:
  - {id: First}
  - {id: Second, barrel: {part: short, scale: [1, 1, 2]}, stock: {part: plain, at: [0, 0, 0.1], scale: [1, 1, 0.5]}, bipod: legs,
     finish: camo}
  - {id: Third, receiver: {part: block, at: [0, 0, -0.2]}}
)";

// GoogleTest builds a new fixture for each test, so files changed by one test never reach another.
class CRifleTablesTest : public testing::Test
{
protected:
    CRifleTablesTest()
    {
        Write("palettes/base.yaml", "colors: {white: \"#FFFFFF\", wood: \"#8A6440\"}\n");
        Write("palettes/wood.yaml", "colors: {wood: \"#6A4020\"}\n");
        // A part's model file is named after its kind and its kit name, joined by an underscore:
        // the barrel "long" needs barrel_long.yaml. A new part in the kit that a rifle uses needs
        // its file here too.
        for (const char* part : {"receiver_block", "barrel_long", "barrel_short", "stock_plain", "scope_tube", "extra_badge", "bipod_legs"})
        {
            Write(std::string("models/kit/") + part + ".yaml", "parts:\n  - box: {size: [0.05, 0.05, 0.3], bevel: 0}\n    color: wood\n");
        }
        // The magazine stays out of the loop because its box lies inside a node called Magazine.
        Write("models/kit/magazine_box.yaml", "parts:\n  - node: Magazine\n    parts:\n      - box: {size: 0.04, bevel: 0}\n");
        Write("rifles/kit.yaml", Kit);
        // The file's stem, "test", is what the template's $Line turns into.
        Write("rifles/lines/test.yaml", Line);
    }

    // Names are relative to the content folder. Writing a name again replaces the file, which is
    // how tests swap the table.
    void Write(const std::string& name, const std::string& text) const { Platform::WriteFile(Root / "content" / name, text); }
    Platform::CJson Load(const std::string& name) const { return Platform::LoadYamlFile((Root / "content" / name).string()); }
    // Gives the message of the content error that generating raises, or an empty string when it
    // raises none, so a comparison with an expected message also fails if the fault goes
    // unnoticed. Exceptions of other types pass through and fail the test.
    std::string Fault() const
    {
        try
        {
            CRifleTables(Root / "content").Generate();
        }
        catch (const Platform::CContentError& error)
        {
            return error.what();
        }
        return "";
    }

    // Initialised before the constructor's body runs, which already writes into it.
    TestSupport::CTempFolder Root{"rifles"};
};

TEST_F(CRifleTablesTest, EachRifleBecomesAModelOfItsPartsAndItsTemplatesWithItsOwnPlaces)
{
    auto written = CRifleTables(Root / "content").Generate();
    // The order is part of the check: rifle by rifle as in the table, first the model, then the
    // held model if there is one, then the templates. Only Second has a held model, since only its
    // finish has camo.
    EXPECT_EQ(written, (std::vector<std::string>{"models/made/First.yaml", "templates/made/First/Held.yaml", "models/made/Second.yaml",
                                                 "models/held/Second.yaml", "templates/made/Second/Held.yaml", "models/made/Third.yaml",
                                                 "templates/made/Third/Held.yaml"}));

    Platform::CJson first = Load("models/made/First.yaml");
    EXPECT_EQ(first.GetString("name", ""), "First");
    const auto& parts = first.At("parts").AsArray();
    ASSERT_EQ(parts.size(), 5u) << "receiver, barrel, stock, magazine and scope; no bipod";
    EXPECT_EQ(parts[1].GetString("model", ""), "models/kit/barrel_long");
    EXPECT_DOUBLE_EQ(parts[1].At("at").At(std::size_t{2}).AsNumber(), 0.1) << "the barrel hangs from its mount on the receiver";
    EXPECT_FALSE(first.Contains("camo"));

    Platform::CJson second = Load("models/made/Second.yaml");
    EXPECT_EQ(second.At("parts").At(std::size_t{1}).GetString("model", ""), "models/kit/barrel_short");
    EXPECT_EQ(second.At("parts").AsArray().back().GetString("model", ""), "models/kit/extra_badge") << "the finish brings its extras";
    // The bipod follows the five parts that First has as well, and the finish's extras come after
    // it.
    const Platform::CJson& legs = second.At("parts").At(std::size_t{5});
    EXPECT_EQ(legs.GetString("model", ""), "models/kit/bipod_legs");
    EXPECT_DOUBLE_EQ(legs.At("at").At(std::size_t{1}).AsNumber(), -0.05) << "a bipod clamps under the stock's forend";
    EXPECT_EQ(second.At("camo").At(std::size_t{0}).GetString("on", ""), "wood");

    Platform::CJson held = Load("templates/made/Second/Held.yaml");
    EXPECT_EQ(held.GetString("name", ""), "Second");
    const auto& children = held.At("children").AsArray();
    // The short barrel, twice as long: its muzzle 0.1 + 0.3 x 2 ahead; the lens at the eyepiece, moved by the kit's offset.
    EXPECT_DOUBLE_EQ(children[0].At("position").At(std::size_t{2}).AsNumber(), 0.7);
    // The eyepiece is the receiver's scope mount plus the scope's own offset along z, then the
    // kit's lens offset: y is 0.05 + 0.02 = 0.07 and z is 0 - 0.1 + 0.05 = -0.05.
    EXPECT_DOUBLE_EQ(children[1].At("position").At(std::size_t{1}).AsNumber(), 0.07);
    EXPECT_DOUBLE_EQ(children[1].At("position").At(std::size_t{2}).AsNumber(), -0.05);
    EXPECT_EQ(children[2].At("components").At(std::size_t{0}).At("fields").GetString("mesh", ""), "models/made/Second.gltf#Second");
    // Placeholders are also filled in within a longer string, not just where they are the whole
    // value.
    EXPECT_EQ(children[3].GetString("name", ""), "Second of test");
    EXPECT_EQ(children[4].GetString("name", ""), "hushed") << "the barrel changes the kit's own value";
    EXPECT_EQ(Load("templates/made/First/Held.yaml").At("children").At(std::size_t{4}).GetString("name", ""), "plain");

    // The hands close on the stock where it lies: its grip and forend moved with it and shortened with it.
    auto hand = [](const Platform::CJson& tree, std::size_t side, std::size_t axis)
    { return tree.At("children").At(std::size_t{5}).At("children").At(side).At("position").At(axis).AsNumber(); };
    Platform::CJson firstHeld = Load("templates/made/First/Held.yaml");
    EXPECT_DOUBLE_EQ(hand(firstHeld, 0, 1), -0.12);
    EXPECT_DOUBLE_EQ(hand(firstHeld, 0, 2), -0.08);
    EXPECT_DOUBLE_EQ(hand(firstHeld, 1, 2), 0.25);
    // Second's stock is moved 0.1 along z and halved along it, and the scale applies before the
    // move: the grip lands at 0.1 - 0.08 x 0.5 and the forend at 0.1 + 0.25 x 0.5. The y scale is
    // 1, so heights stay as in the kit.
    EXPECT_DOUBLE_EQ(hand(held, 0, 2), 0.1 - 0.04);
    EXPECT_DOUBLE_EQ(hand(held, 1, 1), -0.1);
    EXPECT_DOUBLE_EQ(hand(held, 1, 2), 0.1 + 0.125);

    // The bolt's and the magazine's meshes are drawn where their parts went, and the hand finds the bolt's handle
    // there too: with a receiver moved back, all three move with it.
    auto point = [](const Platform::CJson& tree, const std::string& path)
    {
        // An empty path means the Bolt node itself; "Handle" picks its first child and any other
        // text its second, the magazine.
        const Platform::CJson* node = &tree.At("children").At(std::size_t{7});
        if (!path.empty())
        {
            node = &node->At("children").At(std::size_t{path == "Handle" ? 0u : 1u});
        }
        const auto& at = node->At("position");
        return std::array{at.At(std::size_t{0}).AsNumber(), at.At(std::size_t{1}).AsNumber(), at.At(std::size_t{2}).AsNumber()};
    };
    EXPECT_EQ(point(firstHeld, ""), (std::array{0.0, 0.0, 0.0}));
    EXPECT_EQ(point(firstHeld, "Handle"), (std::array{0.06, 0.0, -0.1}));
    Platform::CJson third = Load("templates/made/Third/Held.yaml");
    EXPECT_EQ(point(third, ""), (std::array{0.0, 0.0, -0.2}));
    // The handle's z is the receiver's move plus its own place, -0.2 - 0.1. That sum is not
    // exactly -0.3 in doubles, hence the tolerant comparison. The filled-in points count from the
    // rifle's origin; being nested under Bolt takes nothing off them.
    EXPECT_DOUBLE_EQ(point(third, "Handle")[2], -0.3);
    EXPECT_DOUBLE_EQ(point(third, "Magazine")[2], -0.2);

    // In the hands, a camouflaged rifle is its own model, the same but for coarser facets; a plain one is the armory's.
    auto heldMesh = [](const Platform::CJson& tree)
    { return tree.At("children").At(std::size_t{6}).At("components").At(std::size_t{0}).At("fields").GetString("mesh", ""); };
    EXPECT_EQ(heldMesh(firstHeld), "models/made/First.gltf#First");
    EXPECT_EQ(heldMesh(held), "models/held/Second.gltf#Second");
    Platform::CJson coarse = Load("models/held/Second.yaml");
    EXPECT_EQ(coarse.At("parts").AsArray().size(), second.At("parts").AsArray().size());
    EXPECT_EQ(coarse.GetString("name", ""), "Second");
    // The kit's camoSplit goes into the held model's camo as its split, while the model in
    // models/made carries none.
    EXPECT_DOUBLE_EQ(coarse.At("camo").At(std::size_t{0}).GetNumber("split", 0), 0.8);
    EXPECT_FALSE(second.At("camo").At(std::size_t{0}).Contains("split"));
    EXPECT_FALSE(std::filesystem::exists(Root / "content/models/held/First.yaml"));
}

TEST_F(CRifleTablesTest, AnUnchangedTableLeavesItsFilesAloneAndAGoneRifleTakesItsFilesWithIt)
{
    CRifleTables tables(Root / "content");
    tables.Generate();
    auto model = Root / "content/models/made/First.yaml";
    // Set back an hour so that a rewrite shows even where file times are coarse.
    std::filesystem::last_write_time(model, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Read back rather than kept from the call above, as the file system may round the time it
    // stores.
    auto before = std::filesystem::last_write_time(model);
    tables.Generate();
    EXPECT_EQ(std::filesystem::last_write_time(model), before);

    // The base and First stay as they were, so First's model has to survive while the files of the
    // two dropped rifles go.
    Write("rifles/lines/test.yaml", "base: {receiver: block, barrel: long, stock: plain, magazine: box, scope: tube, finish: wood}\n"
                                    "rifles:\n  - {id: First}\n");
    tables.Generate();
    EXPECT_TRUE(std::filesystem::exists(model));
    EXPECT_FALSE(std::filesystem::exists(Root / "content/models/made/Second.yaml"));
    EXPECT_FALSE(std::filesystem::exists(Root / "content/models/held/Second.yaml"));
    EXPECT_FALSE(std::filesystem::exists(Root / "content/templates/made/Second")) << "its emptied folder goes too";
}

TEST_F(CRifleTablesTest, FaultsNameTheTableAndTheRifle)
{
    struct SCase
    {
        const char* Rifles;
        const char* Expected;
    };
    for (const auto& c : {
             SCase{"  - {id: A, barrel: stubby}\n", "content/rifles/lines/test.yaml:4: the rifle kit has no barrel \"stubby\""},
             SCase{"  - {id: A, finish: chrome}\n", "content/rifles/lines/test.yaml:4: the rifle kit has no finish \"chrome\""},
             SCase{"  - {id: A, colour: red}\n", "content/rifles/lines/test.yaml:4: a rifle has no setting \"colour\""},
             SCase{"  - {id: A}\n  - {id: A}\n",
                   "content/rifles/lines/test.yaml:5: the rifle A is also at content/rifles/lines/test.yaml:4"},
             SCase{"  - {barrel: long}\n", "content/rifles/lines/test.yaml:4: every rifle has an id"},
             SCase{"  - {id: A, magazine: none}\n", "content/rifles/lines/test.yaml:4: a rifle needs a magazine"},
         })
    {
        // These lines before the rifles fix the line numbers in the expected messages; adding or
        // removing one shifts them all.
        Write("rifles/lines/test.yaml",
              std::string(
                  "# One faulty rifle.\nbase: {receiver: block, barrel: long, stock: plain, magazine: box, scope: tube, finish: wood}\n"
                  "rifles:\n") +
                  c.Rifles);
        EXPECT_EQ(Fault(), c.Expected) << c.Rifles;
    }
    // The sound table comes back first, so that the removed stock model is the only fault left to
    // report.
    Write("rifles/lines/test.yaml", Line);
    std::filesystem::remove(Root / "content/models/kit/stock_plain.yaml");
    EXPECT_NE(Fault().find("the stock \"plain\" has no model content/models/kit/stock_plain.yaml"), std::string::npos);
}

TEST_F(CRifleTablesTest, TheBakeMakesTheRiflesAndDrawsTheirIconsFromTheModels)
{
    // The pattern matches models that do not exist until the rifles are generated, so the bake has
    // to make them before it gathers the atlas's sources.
    Write("atlases/rifles.yaml", "page: 256\nsprites:\n  - {files: models/made/*.yaml, prefix: rifles/, size: [96, 32]}\n");
    SBakeSettings settings;
    settings.Content = Root / "content";
    settings.Out = Root / "out";
    auto failures = CContentBaker(settings).Run();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    ASSERT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(std::filesystem::exists(settings.Out / "models/made/Second.gltf"));

    Platform::CJson index = Platform::CJson::Parse(Platform::ReadFile(settings.Out / "atlases/rifles.json").value());
    // A sprite is keyed by the prefix and its file's stem, and its rectangle holds x, y, width and
    // height on the page.
    const Platform::CJson& rect = index.At("sprites").At("rifles/First").At("rect");
    EXPECT_EQ(rect.At(std::size_t{2}).AsInt(), 96);
    EXPECT_EQ(rect.At(std::size_t{3}).AsInt(), 32);
    Platform::CImage page = Platform::CImage::Load(settings.Out / "atlases" / index.At("pages").At(std::size_t{0}).AsString());
    const int x = static_cast<int>(rect.At(std::size_t{0}).AsInt());
    const int y = static_cast<int>(rect.At(std::size_t{1}).AsInt());
    // The rifle fills the middle in its finish's brown, lit; its corners are clear; its edge is the dark outline.
    Platform::u8vec4 middle = page.At(x + 48, y + 15);
    EXPECT_EQ(middle.a, 255);
    EXPECT_GT(middle.r, middle.b);
    EXPECT_EQ(page.At(x, y).a, 0);
    // Counts the opaque pixels with dark red and green along the row through the icon's middle.
    // One is enough, so the check does not depend on how thick the outline is or where it falls.
    int outline = 0;
    for (int column = 0; column < 96; ++column)
    {
        Platform::u8vec4 pixel = page.At(x + column, y + 15);
        outline += pixel.a == 255 && pixel.r < 0x30 && pixel.g < 0x30 ? 1 : 0;
    }
    EXPECT_GT(outline, 0);
}

} // namespace RifleTablesTests
