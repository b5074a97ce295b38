/*
 * Tests that scene objects are built from YAML, cloned, validated and composed from included
 * trees. Most tests parse YAML text into a CJson tree and hand it to the fixture's
 * CTemplateLoader, which builds objects in the fixture's CScene; the result is then inspected
 * through FindPath and RequireComponent. Trees named by an include come from the fixture's
 * Includes, so a test must fill that before it calls Instantiate. The small components registered
 * here give the loader something to create by type name. The last two tests look up and read real
 * files in a temporary folder instead.
 */
#include "platform/content/Template.h"

#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace ContentTests
{

enum class ERarity
{
    Common,
    // The gap matters: Epic is 4 but second in the list, so taking a name's position for its value
    // would give 1 and fail the rarity check.
    Epic = 4,
};
ENUM_NAMES(ERarity, Common, Epic)

struct SReward
{
    // The second reward in CardYaml gives an amount and no currency, so this default has to
    // survive the read.
    std::string _currency = "Soft";
    int _amount = 0;
    AUTHORED_FIELDS(SReward, _currency, _amount)
};

/// A label whose text others point at.
class CLabel final : public CComponent
{
public:
    std::string _text;
    AUTHORED_FIELDS(CLabel, _text)
};
REGISTER_COMPONENT(CLabel);

// Being polymorphic and listed first, this base pushes the CComponent part of a card away from the
// card's own address. Field access that starts from a CComponent pointer then works only if the
// pointer is properly converted to CCard.
struct IHasRarity
{
    virtual ~IHasRarity() = default;
    int Padding = 0;
};

/// A component with one field of every kind, and a base class of its own before CComponent.
class CCard final : public IHasRarity, public CComponent
{
public:
    float _duration = 0;
    bool _shiny = false;
    ERarity _rarity = ERarity::Common;
    vec3 _offset{0};
    std::vector<SReward> _rewards;
    // The two CRef fields are required and the COptionalRef below is not: an unset title or icon
    // is a validation problem, an unset subtitle is none.
    CRef<CLabel> _title;
    CRef<CObject> _icon;
    COptionalRef<CLabel> _subtitle;
    // Left out of AUTHORED_FIELDS, so no YAML can fill it; a value here shows that Awake ran.
    std::string AwakeTitle;

protected:
    // Reads through _title without a check, so the reference must be bound and the label's text
    // loaded before a card wakes. A card without a title has to stay inactive.
    void Awake() override { AwakeTitle = _title->_text; }

    // The YAML keys are these names without the leading underscore, so _duration is written as
    // "duration".
    AUTHORED_FIELDS(CCard, _duration, _shiny, _rarity, _offset, _rewards, _title, _icon, _subtitle)
};
REGISTER_COMPONENT(CCard);

// Two classes of one name, as the engine and the game each have a menu manager.
namespace Shop
{
class CBadge final : public CComponent
{
};
REGISTER_COMPONENT(CBadge);
} // namespace Shop
namespace Arena
{
class CBadge final : public CComponent
{
};
REGISTER_COMPONENT(CBadge);
} // namespace Arena

} // namespace ContentTests

using namespace ContentTests;

namespace
{

// The card's component refers to "Title#CLabel" and "Frame/Icon", which appear only later under
// children. References can therefore be bound only once the whole tree exists. The part before #
// is an object path and the part after it a component type; a path alone means the object itself.
const char* CardYaml = R"(
name: Card
components:
  - type: CCard
    fields:
      duration: 0.6
      shiny: true
      rarity: Epic
      offset: [1, 2, 3]
      rewards:
        - {currency: Hard, amount: 5}
        - {amount: 100}
      title: "Title#CLabel"
      icon: Frame/Icon
children:
  - name: Title
    components:
      - type: CLabel
        fields: {text: "READY"}
  - name: Frame
    children:
      - name: Icon
        active: false
)";

// Googletest builds a new fixture for each test, so scene objects and registered includes do not
// leak from one test into the next.
class CTemplateTest : public testing::Test
{
protected:
    CScene Scene{"Test"};
    // The lambda captures the fixture and looks the name up when it is called. That is why
    // Includes may be declared after Loader and filled later by the test body.
    CTemplateLoader Loader{[this](std::string_view name) -> const CJson& { return Includes.At(name); }};
    CJson Includes = CJson::MakeObject();
};

} // namespace

TEST_F(CTemplateTest, ReadsEveryFieldKindBeforeAnyComponentWakes)
{
    CObject& card = Loader.Instantiate(ParseYaml(CardYaml, "card.yaml"), Scene);
    auto& component = card.RequireComponent<CCard>();
    EXPECT_FLOAT_EQ(component._duration, 0.6f);
    EXPECT_TRUE(component._shiny);
    EXPECT_EQ(component._rarity, ERarity::Epic);
    EXPECT_EQ(component._offset, vec3(1, 2, 3));
    // An ASSERT, because the lines below index into the vector and a wrong size must end the test
    // here.
    ASSERT_EQ(component._rewards.size(), 2u);
    EXPECT_EQ(component._rewards[0]._currency, "Hard");
    EXPECT_EQ(component._rewards[1]._currency, "Soft");
    EXPECT_EQ(component._rewards[1]._amount, 100);
    // Awake copied the text from a label on a child object, so the child's fields were already
    // read when the card woke.
    EXPECT_EQ(component.AwakeTitle, "READY");
    EXPECT_EQ(component._icon.Get(), card.FindPath("Frame/Icon"));
    EXPECT_FALSE(card.FindPath("Frame/Icon")->ActiveSelf());
}

TEST_F(CTemplateTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes)
{
    CObject& outside = Scene.CreateObject("Outside");
    auto& outsideLabel = outside.AddComponent<CLabel>();
    CObject& card = Loader.Instantiate(ParseYaml(CardYaml, "card.yaml"), Scene);
    // The label belongs to an object outside the card's tree, which gives the clone one reference
    // that leads out beside the two that stay inside.
    card.RequireComponent<CCard>()._subtitle = COptionalRef<CLabel>(CRef<CLabel>(outsideLabel));
    CObject& copy = CloneObject(card, nullptr, Scene);
    auto& copied = copy.RequireComponent<CCard>();
    // The title must lead to the label under the copy, not to the one under the original.
    // Comparing only texts would not show this, since both say "READY".
    EXPECT_EQ(copied._title.Get(), copy.FindPath("Title")->GetComponent<CLabel>());
    EXPECT_NE(copied._title.Get(), card.RequireComponent<CCard>()._title.Get());
    EXPECT_EQ(copied._icon.Get(), copy.FindPath("Frame/Icon"));
    EXPECT_EQ(copied._subtitle.Get(), &outsideLabel);
    EXPECT_EQ(copied._rewards.size(), 2u);
    EXPECT_EQ(copied.AwakeTitle, "READY");
}

// The same label tree is included twice, and only the first include overrides its text. The second
// still reads "Default", so a set must apply to its own use and not write into the shared tree
// held by Includes.
TEST_F(CTemplateTest, IncludesAndOverridesDescribeAButtonOnce)
{
    Includes.Set("label", ParseYaml("name: Label\ncomponents:\n  - type: CLabel\n    fields: {text: Default}\n", "label.yaml"));
    // An include's own name replaces the included root's: "Label" becomes "Play" in the first
    // entry and stays "Label" in the second. In set, "." stands for the included root, so
    // ".#CLabel" is the label on it.
    auto authored = ParseYaml(R"(
name: Menu
children:
  - include: label
    name: Play
    set: {".#CLabel": {text: PLAY}}
  - include: label
)",
                              "menu.yaml");
    CObject& menu = Loader.Instantiate(authored, Scene);
    EXPECT_EQ(menu.FindPath("Play")->RequireComponent<CLabel>()._text, "PLAY");
    EXPECT_EQ(menu.FindPath("Label")->RequireComponent<CLabel>()._text, "Default");
}

TEST_F(CTemplateTest, ASetOnABarePathMovesAnIncludedObjectAndLeavesItsComponents)
{
    // A rifle that includes a common holder and puts its own muzzle where its barrel ends.
    Includes.Set("holder", ParseYaml("name: Holder\nchildren:\n  - name: Muzzle\n    position: [0, 0, 0.7]\n"
                                     "    components: [{type: CLabel, fields: {text: Flash}}]\n",
                                     "holder.yaml"));
    // A key without # addresses the object and one with # a component on it. Both name the muzzle
    // here, and neither may undo the other: the position changes from [0, 0, 0.7] to [0, 0.1, 0.9]
    // and the text from Flash to Brake.
    auto authored = ParseYaml("include: holder\nname: Rifle\nset: {Muzzle: {position: [0, 0.1, 0.9]}, \"Muzzle#CLabel\": {text: Brake}}\n",
                              "rifle.yaml");
    CObject& rifle = Loader.Instantiate(authored, Scene);
    CObject* muzzle = rifle.FindPath("Muzzle");
    EXPECT_FLOAT_EQ(muzzle->Transform().LocalPosition().z, 0.9f);
    EXPECT_FLOAT_EQ(muzzle->Transform().LocalPosition().y, 0.1f);
    EXPECT_EQ(muzzle->RequireComponent<CLabel>()._text, "Brake");

    // The first case tries to replace children through a bare path, which set does not allow. The
    // second names "Flash", which is the text of a label and no object in the holder, so the path
    // leads nowhere.
    for (const char* yaml : {"include: holder\nset: {Muzzle: {children: []}}\n", "include: holder\nset: {Flash: {position: [0, 0, 1]}}\n"})
    {
        EXPECT_THROW(Loader.Instantiate(ParseYaml(yaml, "bad.yaml"), Scene), CContentError) << yaml;
    }
}

TEST_F(CTemplateTest, AnIncludedTreesReferencesPointInsideItWhereverItIsIncluded)
{
    // A card whose title and icon are its own children, and whose subtitle is the including screen's.
    Includes.Set("card",
                 ParseYaml("name: Card\ncomponents:\n  - type: CCard\n    fields: {title: \"Title#CLabel\", icon: ., subtitle: "
                           "\"Caption#CLabel\"}\nchildren:\n  - name: Title\n    components: [{type: CLabel, fields: {text: Card}}]\n",
                           "card.yaml"));
    // The card is included at two depths, directly under the root and inside Row. Its
    // "Title#CLabel" must resolve from the card's own root in both places, while "Caption#CLabel"
    // is found only from the top of the shop. Only the first card's title is overridden, so the
    // second keeps "Card".
    auto authored = ParseYaml(R"(
name: Shop
children:
  - {name: Caption, components: [{type: CLabel, fields: {text: Shop}}]}
  - include: card
    name: First
    set: {"Title#CLabel": {text: One}}
  - name: Row
    children:
      - include: card
        name: Second
)",
                              "shop.yaml");
    CObject& shop = Loader.Instantiate(authored, Scene);
    auto& first = shop.FindPath("First")->RequireComponent<CCard>();
    auto& second = shop.FindPath("Row/Second")->RequireComponent<CCard>();
    EXPECT_EQ(first._title->_text, "One");
    EXPECT_EQ(second._title->_text, "Card");
    EXPECT_EQ(&second._icon->Transform(), &shop.FindPath("Row/Second")->Transform()) << "\".\" is the included tree's root";
    EXPECT_EQ(second._subtitle->_text, "Shop") << "what the included tree lacks is looked for from the top";
}

TEST_F(CTemplateTest, AReferenceThatAnIncludingTreesSetWritesPointsIntoThatTreeWhereverItIsIncludedInTurn)
{
    // A button, a card that puts the button under its heading and names the heading for it, and a screen that
    // includes the card in a row: the button's subtitle is the card's heading, as the card wrote it.
    Includes.Set("button", ParseYaml("name: Button\ncomponents:\n  - type: CCard\n    fields: {title: \"Face#CLabel\"}\nchildren:\n"
                                     "  - {name: Face, components: [{type: CLabel, fields: {text: Buy}}]}\n",
                                     "button.yaml"));
    Includes.Set("card", ParseYaml(R"(
name: Card
children:
  - {name: Heading, components: [{type: CLabel, fields: {text: Gold}}]}
  - include: button
    name: Buy
    set: {".#CCard": {subtitle: "Heading#CLabel"}}
)",
                                   "card.yaml"));
    // The screen has a Heading of its own, as the card does, so a reference resolved from the
    // wrong root would still find a label. Only its text, "Gold" or "Screen", tells which heading
    // was reached.
    auto authored = ParseYaml(R"(
name: Screen
children:
  - {name: Heading, components: [{type: CLabel, fields: {text: Screen}}]}
  - name: Row
    children:
      - include: card
        name: Pack
)",
                              "screen.yaml");
    CObject& screen = Loader.Instantiate(authored, Scene);
    auto& button = screen.FindPath("Row/Pack/Buy")->RequireComponent<CCard>();
    EXPECT_EQ(button._title->_text, "Buy") << "the button's own references still point inside it";
    // Ends the test if the optional reference stayed unset, since the next line reads through it.
    ASSERT_TRUE(button._subtitle);
    EXPECT_EQ(button._subtitle->_text, "Gold") << "the card's heading, not the screen's";
    // The card read alone means the same.
    CObject& card = Loader.Instantiate(Includes.At("card"), Scene);
    EXPECT_EQ(card.FindPath("Buy")->RequireComponent<CCard>()._subtitle->_text, "Gold");
}

TEST_F(CTemplateTest, ErrorsNameTheFileLineAndField)
{
    struct SCase
    {
        const char* Yaml;
        const char* Expected;
    };
    // Each case needs only a part of the message to match, so wording around that part may change.
    // Where a component is at fault, the line is that of its list entry: "- type: CLabel" stands
    // on the third line, hence "A#CLabel:3.text". The last case fails in ParseYaml, before the
    // loader sees anything.
    for (const auto& test : std::vector<SCase>{
             {"name: A\ncomponents:\n  - type: CMissing\n", "card.yaml/A:3: unknown component \"CMissing\""},
             {"name: A\ncomponents:\n  - type: CLabel\n    fields: {txt: x}\n", "unknown field \"txt\""},
             {"name: A\ncomponents:\n  - type: CLabel\n    fields: {text: 5}\n", "A#CLabel:3.text: expected a text"},
             {"name: A\ncomponents:\n  - type: CCard\n    fields: {rarity: Rare}\n", "\"Rare\" is not a"},
             {"name: A\ncomponents:\n  - type: CCard\n    fields: {title: Nowhere}\n", "no object at \"Nowhere\""},
             {"name: A\ncolour: red\n", "unknown key \"colour\""},
             {"name: [A\n", "card.yaml:"},
         })
    {
        try
        {
            // The file name is passed twice: ParseYaml uses it for syntax errors and Instantiate
            // for errors in the content.
            Loader.Instantiate(ParseYaml(test.Yaml, "card.yaml"), Scene, nullptr, "card.yaml");
            // ADD_FAILURE records the miss and lets the loop go on, so one silent case does not
            // hide the others.
            ADD_FAILURE() << "no error for " << test.Yaml;
        }
        catch (const CContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(test.Expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(CTemplateTest, ClassesThatShareANameAreKeptApartByTheirNamespaces)
{
    // The full name, with its namespaces, is what sets the two badges apart; each object must hold
    // its own class and not the other.
    CObject& shop = Loader.Instantiate(ParseYaml("name: A\ncomponents:\n  - type: ContentTests::Shop::CBadge\n", "a.yaml"), Scene);
    CObject& arena = Loader.Instantiate(ParseYaml("name: B\ncomponents:\n  - type: ContentTests::Arena::CBadge\n", "b.yaml"), Scene);
    EXPECT_NE(shop.GetComponent<Shop::CBadge>(), nullptr);
    EXPECT_EQ(shop.GetComponent<Arena::CBadge>(), nullptr);
    EXPECT_NE(arena.GetComponent<Arena::CBadge>(), nullptr);
    EXPECT_EQ(CComponentRegistry::Find(typeid(Arena::CBadge))->Name, "ContentTests::Arena::CBadge");
    // The short name would pick one of them by the order of registration, so it is refused.
    try
    {
        Loader.Instantiate(ParseYaml("name: C\ncomponents:\n  - type: CBadge\n", "c.yaml"), Scene);
        ADD_FAILURE() << "an ambiguous name was accepted";
    }
    catch (const CContentError& error)
    {
        // The message has to offer both full names, so that an author can copy the one that was
        // meant.
        EXPECT_NE(std::string(error.what()).find("ContentTests::Shop::CBadge or ContentTests::Arena::CBadge"), std::string::npos)
            << error.what();
    }
    // A class whose name is its own still answers to it, and to its full name.
    EXPECT_EQ(CComponentRegistry::Find("CLabel"), CComponentRegistry::Find("ContentTests::CLabel"));
}

TEST_F(CTemplateTest, ValidationListsRequiredReferencesLeftUnset)
{
    CObject& object = Scene.CreateObject("Lonely");
    // Must come before AddComponent: Awake reads through _title, which is unset here, so the card
    // may not wake.
    object.SetActive(false);
    object.AddComponent<CCard>();
    auto problems = ValidateTree(object);
    // Title and icon make two; the unset subtitle is optional and not listed. The title comes
    // first, as in AUTHORED_FIELDS.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find(".#CCard.title: required reference"), std::string::npos) << problems[0];
}

TEST_F(CTemplateTest, RecordsRoundTripThroughJson)
{
    SReward reward{"Hard", 7};
    CJson json = WriteRecord(reward);
    // The exact text also fixes the key order, which follows AUTHORED_FIELDS.
    EXPECT_EQ(json.Dump(), R"({"currency":"Hard","amount":7})");
    SReward read;
    ReadRecord(read, json);
    EXPECT_EQ(read._currency, "Hard");
    EXPECT_EQ(read._amount, 7);
}

TEST(CIncludedFileTest, AnIncludeIsALayoutBeforeATemplateOrAScene)
{
    TestSupport::CTempFolder content("includes");
    for (const char* file : {"layouts/ui/button.yaml", "templates/ui/button.yaml", "templates/rifle.yaml", "scenes/town.yaml"})
    {
        WriteFile(content.Path() / file, "name: Any\n");
    }
    // A real file outside the three searched folders. Both "../secret" and "layouts/../../secret"
    // would reach it if they were joined to the layouts folder, so their refusal below is not
    // merely a missing file.
    WriteFile(content.Path() / "secret.yaml", "name: Secret\n");
    const struct
    {
        const char* Name;
        // "ui/button" exists as a layout and as a template, and the layout wins. The other two
        // show a name completed with .yaml and a name that already carries it.
        const char* File;
    } found[] = {{"ui/button", "layouts/ui/button.yaml"}, {"rifle", "templates/rifle.yaml"}, {"town.yaml", "scenes/town.yaml"}};
    for (const auto& test : found)
    {
        EXPECT_EQ(IncludedFile(content.Path(), test.Name), test.File) << test.Name;
    }
    // "ui" exists, but as a folder, so it is refused like a name that is not there at all.
    for (const char* missing : {"ui", "ui/missing", "../secret", "layouts/../../secret"})
    {
        EXPECT_THROW(IncludedFile(content.Path(), missing), CContentError) << missing;
    }
}

TEST(CIncludedFileTest, IncludedTreesAreReadOnceAndNamedByTheirFile)
{
    TestSupport::CTempFolder content("included-trees");
    WriteFile(content.Path() / "layouts/ui/button.yaml", "name: Button\n");
    WriteFile(content.Path() / "templates/broken.yaml", "name: [unclosed\n");
    std::set<std::string> read;
    CIncludedTrees trees(content.Path(), &read);

    const CJson& first = trees.Find("ui/button");
    // The file changes on disk between the two lookups. The same address and the old name "Button"
    // show that the second answer comes from memory; the reference from the first call must stay
    // valid as well.
    WriteFile(content.Path() / "layouts/ui/button.yaml", "name: Changed\n");
    EXPECT_EQ(&trees.Find("ui/button"), &first);
    EXPECT_EQ(first.Find("name")->AsString(), "Button");
    // One entry, by its path relative to the content folder. This stands before the broken tree is
    // asked for, so it says nothing about whether a failed read is recorded.
    EXPECT_EQ(read, std::set<std::string>{"layouts/ui/button.yaml"});

    try
    {
        trees.Find("broken");
        FAIL() << "a tree that does not read throws";
    }
    catch (const CContentError& error)
    {
        // The message must begin with the path under content/, so an absolute path to the
        // temporary folder may not come before it.
        EXPECT_TRUE(std::string(error.what()).starts_with("content/templates/broken.yaml:")) << error.what();
    }
}
