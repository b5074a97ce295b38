/*
 * Checks the steps of single menus' transitions, driven through the manager and read back from
 * records. Menu parts, strategies and the subscribers set up here write to one journal, while bus
 * signals gather in World.Signals, so a test can compare the exact order of steps. An animated
 * menu needs Frames to reach its end; one without a strategy is finished when the request returns.
 * Some tests clear a record midway to look at the later half alone.
 */
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "engine/menus/MenuPartsCollector.h"
#include "engine/menus/MenuSignals.h"
#include "MenuTestSupport.h"

#include <algorithm>

namespace MenuTests
{

namespace
{

/// A part that its menu switches on and off.
class CAutoPart final : public CComponent, public IAutoEnableMenuPart
{
};
REGISTER_COMPONENT(CAutoPart);

/// Settings (1) animates for three frames and holds parts: one on its own object after the menu, one on a child,
/// one on a sleeping child, and a part its menu switches on and off.
class CBaseMenuTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        // The strategy and the "own" part sit on the menu's own object, and Asleep is inactive
        // from the start, which lets the tests show that a sleeping child's part still gets its
        // events.
        World.AddTemplate("menus/settings",
                          MenuYaml(1, "Settings", ", strategies: ['.#CProbeStrategy']",
                                   "  - {type: CProbeStrategy, fields: {tag: fade}}\n  - {type: CPartProbe, fields: {tag: own}}\n",
                                   "  - {name: Body, components: [{type: CPartProbe, fields: {tag: body}}, {type: CAutoPart}]}\n"
                                   "  - {name: Asleep, active: false, components: [{type: CPartProbe, fields: {tag: asleep}}]}\n"));
        World.AddTemplate("menus/plain", MenuYaml(2, "Plain"));
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/settings}}, {id: 2, bundleLink: {assetPath: menus/plain}}]");
        // Writing the manager's events into the same journal fixes their place among the parts'
        // lines: openStart comes after every part's openStart and before the strategy's turn.
        Manager().MenuOpenStart().Subscribe([this](IMenu* menu) { World.Journal.Write("manager:openStart " + menu->GetMenuName()); });
        Manager().MenuCloseEnd().Subscribe([this](IMenu* menu) { World.Journal.Write("manager:closeEnd " + menu->GetMenuName()); });
    }

    // Visibility is read from the canvas's enabled flag, not from whether the object is active.
    bool Shown(std::int32_t id) { return Menu(id).Object().RequireComponent<CCanvas>().IsEnabled(); }
};

} // namespace

TEST_F(CBaseMenuTest, OpeningAndClosingRunTheirStepsInOrderAndHoldTheLockMeanwhile)
{
    CTestMenu& menu = Menu(1);
    EXPECT_FALSE(Shown(1));
    std::vector<std::string> states;
    // The state is read inside the handler, so the list records what a listener sees: still
    // Opening at open end and still Closing at close end.
    menu.MenuOpenEndEvent.Subscribe([&](CTestMenu* typed) { states.push_back(EnumName(typed->State())); });
    menu.MenuCloseEndEvent.Subscribe([&](CTestMenu* typed) { states.push_back(EnumName(typed->State())); });
    // Samples the canvas while the signal is being sent, which proves that the menu is already
    // visible when listeners hear of the opening.
    World.Bus->Subscribe<CMenuOpenStartSignal>([&](const CMenuOpenStartSignal&)
                                               { World.Journal.Write(Shown(1) ? "signal:shown" : "signal:hidden"); });

    Manager().OpenMenu(1);
    // The menu is the first part on its object, so its first-open event runs before the other parts' open starts.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"signal:shown", "Settings:firstOpenStart", "own:firstOpenStart", "body:firstOpenStart",
                                                 "asleep:firstOpenStart", "Settings:openStart", "own:openStart", "body:openStart",
                                                 "asleep:openStart", "manager:openStart Settings", "fade:open"}));
    EXPECT_EQ(menu.State(), EMenuState::Opening);
    EXPECT_TRUE(Events().IsInputLocked());
    EXPECT_TRUE(Events().IsBackButtonBlocked());
    // An assertion, not an expectation, because the next check reads element 0.
    ASSERT_EQ(Events().GetHighestLayerLocks().size(), 1u);
    EXPECT_EQ(Events().GetHighestLayerLocks()[0]->Name(), "MenuAnimation");
    EXPECT_EQ(Events().HighestLayer(), 2147483647);
    Frames(3);
    EXPECT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_FALSE(Events().IsInputLocked());

    // The journal alone is cleared; World.Signals keeps running, so the later check spans the
    // opening and the closing.
    Lines().clear();
    Manager().CloseMenu(1);
    EXPECT_TRUE(Events().IsInputLocked());
    Frames(3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Settings:closeStart", "own:closeStart", "body:closeStart", "asleep:closeStart",
                                                 "fade:close", "Settings:closeEnd", "own:closeEnd", "body:closeEnd", "asleep:closeEnd",
                                                 "manager:closeEnd Settings"}));
    EXPECT_EQ(states, (std::vector<std::string>{"Opening", "Closing"}));
    EXPECT_EQ(World.Signals, (std::vector<std::string>{"OpenStart 1", "OpenEnd 1", "CloseStart 1", "CloseEnd 1"}));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Events().IsInputLocked());
}

TEST_F(CBaseMenuTest, TheFirstOpeningAloneFiresTheFirstOpenEvent)
{
    Manager().OpenMenu(2);
    Manager().CloseMenu(2);
    Manager().OpenMenu(2);
    // The prefix "Plain:first" matches just the first-open line, and "Plain:openStart" does not
    // match that line, so the two counts stay apart: one against two.
    EXPECT_EQ(World.Journal.Starting("Plain:first"), std::vector<std::string>{"Plain:firstOpenStart"});
    EXPECT_EQ(World.Journal.Starting("Plain:openStart").size(), 2u);
}

TEST_F(CBaseMenuTest, AnAutoEnabledPartIsOnFromOpenStartToCloseEnd)
{
    auto& part = *Menu(1).Object().FindChild("Body")->GetComponent<CAutoPart>();
    // Switched off by hand first, so that finding it on after the request can be the menu's doing
    // alone.
    part.SetEnabled(false);
    Manager().OpenMenu(1);
    EXPECT_TRUE(part.IsEnabled());
    Frames(3);
    Manager().CloseMenu(1);
    // One frame into the three-frame close the part must still be on; it goes off with the close's
    // end.
    Frame();
    EXPECT_TRUE(part.IsEnabled());
    Frames(3);
    EXPECT_FALSE(part.IsEnabled());
}

TEST_F(CBaseMenuTest, AStrategyIndexBeyondTheStrategiesIsLoggedAndTheMenuOpensWithoutAnimation)
{
    // Settings lists one strategy, so 0 is its sole valid index and 5 lies beyond it. The menu is
    // Opened without a single frame passing.
    Manager().OpenMenu(1, 5);
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
    ASSERT_EQ(World.Errors.Lines().size(), 1u);
    EXPECT_TRUE(World.Errors.Lines()[0].starts_with("menu Settings: ")) << World.Errors.Lines()[0];
    World.Errors.Clear();
    EXPECT_FALSE(Events().IsInputLocked());
}

TEST_F(CBaseMenuTest, ASubscriberThatThrowsOnAMenuSignalIsLoggedAndTheTransitionGoesOn)
{
    World.Bus->Subscribe<CMenuOpenEndSignal>([](const CMenuOpenEndSignal&) { throw std::runtime_error("listener broke"); });
    Manager().OpenMenu(2);
    EXPECT_EQ(Menu(2).State(), EMenuState::Opened);
    EXPECT_EQ(World.Errors.Lines(), std::vector<std::string>{"menu Plain: listener broke"});
    World.Errors.Clear();
}

TEST_F(CBaseMenuTest, KillingAnOpenMenuClosesItAtOnceAndKillingAClosedOneOnlyHidesIt)
{
    Manager().OpenMenu(2);
    World.Signals.clear();
    Manager().KillMenu(2);
    // Killing an open menu still sends both close signals, within the call itself.
    EXPECT_EQ(World.Signals, (std::vector<std::string>{"CloseStart 2", "CloseEnd 2"}));
    EXPECT_EQ(Menu(2).State(), EMenuState::Closed);
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Manager().IsActive());

    World.Signals.clear();
    Manager().KillMenu(2);
    EXPECT_TRUE(World.Signals.empty());
    EXPECT_FALSE(Shown(2));
}

TEST_F(CBaseMenuTest, KillingAMenuInTheMiddleOfATransitionEndsItCleanly)
{
    Manager().OpenMenu(1);
    Frame();
    Manager().KillMenu(1);
    // The kill comes one frame into a three-frame opening. OpenEnd stands before CloseStart, so
    // the cut-short opening is ended first and each start keeps its matching end.
    EXPECT_EQ(World.Signals, (std::vector<std::string>{"OpenStart 1", "OpenEnd 1", "CloseStart 1", "CloseEnd 1"}));
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_FALSE(Events().IsInputLocked());
    // Five frames outlast the three-frame animation, so a leftover step that reopened or showed
    // the menu would turn up here.
    Frames(5);
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);
    EXPECT_FALSE(Shown(1));
}

TEST_F(CBaseMenuTest, AMenuDestroyedWhileItAnimatesLetsGoOfItsLock)
{
    Manager().OpenMenu(1);
    ASSERT_TRUE(Events().IsInputLocked());
    // Menu(1) is not asked for again after this, as its object is gone; the remaining checks use
    // the events, the manager and the records.
    Menu(1).Object().Destroy();
    EXPECT_FALSE(Events().IsInputLocked());
    Frames(5);
    EXPECT_FALSE(Manager().IsProcessingCommands());
    // The open, cut short with the menu, never reaches its end steps.
    EXPECT_EQ(World.Signals, std::vector<std::string>{"OpenStart 1"});
    EXPECT_EQ(std::ranges::count(Lines(), "Settings:openEnd"), 0);
}

TEST_F(CBaseMenuTest, PartsMadeAfterTheMenuJoinThroughACollectorOrByHand)
{
    CTestMenu& menu = Menu(1);
    World.AddTemplate("rows/row", R"(
name: Row
components: [{type: CMenuPartsCollector}, {type: CPartProbe, fields: {tag: row}}]
children: [{name: Off, active: false, components: [{type: CPartProbe, fields: {tag: off}}]}])");
    CObject& row = CloneObject(*World.Resources.TemplateHolder().FindChild("Row"), &menu.Object(), *Scene);
    // The collector hands the row's parts to the menu above it, so the row must already be
    // parented under the menu when this runs.
    row.RequireComponent<CMenuPartsCollector>().Initialize();
    auto& late = menu.Object().CreateChild("Late").AddComponent<CPartProbe>();
    IMenuPart* parts[] = {&late};
    menu.AddSubmenuParts(parts);
    Manager().OpenMenu(1);
    EXPECT_EQ(World.Journal.Starting("row:"), (std::vector<std::string>{"row:firstOpenStart", "row:openStart"}));
    // The collector leaves out the part on the inactive child, unlike the menu's own gathering,
    // which takes in the sleeping one.
    EXPECT_TRUE(World.Journal.Starting("off:").empty());
    // The late part was given no tag and writes under "part". The opening is still animating, so
    // two lines are due, first-open start and open start, as for the row.
    EXPECT_EQ(World.Journal.Starting("part:").size(), 2u);

    // Created without a parent, so there is no menu above it for the collector to join.
    CObject& outside = Scene->CreateObject("Outside");
    EXPECT_THROW(outside.AddComponent<CMenuPartsCollector>().Initialize(), CReferenceError);
}

} // namespace MenuTests
