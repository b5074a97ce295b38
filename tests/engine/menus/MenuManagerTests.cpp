/*
 * Tests how the manager queues open and close requests and runs them one at a time. A request
 * starts at once if nothing is running; otherwise it waits, and QueuedCommandCount counts the
 * waiting commands without the running one. Tests make several requests, step enough frames for
 * the animations and compare the manager's events, the strategies' turns and the active menus. The
 * game's cancellation token, failing actions and kills are the ways a pass is cut short or
 * disturbed.
 */
#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "MenuTestSupport.h"

namespace MenuTests
{

namespace
{

/// Settings (1) and Shop (2) animate for three frames with a strategy that writes its turns; Popup (3) has none.
/// Settings has a second strategy on a child, for requests that name one.
class CMenuManagerTest : public CMenuTest
{
protected:
    void SetUp() override
    {
        // The order of the strategies gives their indices: 0 is the fade on the menu's own object,
        // 1 the slide on the child Alt.
        World.AddTemplate("menus/settings",
                          MenuYaml(1, "Settings", ", strategies: ['.#CProbeStrategy', 'Alt#CProbeStrategy']",
                                   "  - {type: CProbeStrategy, fields: {tag: Settings.fade}}\n",
                                   "  - {name: Alt, components: [{type: CProbeStrategy, fields: {tag: Settings.slide}}]}\n"));
        World.AddTemplate("menus/shop", MenuYaml(2, "Shop", ", strategies: ['.#CProbeStrategy']",
                                                 "  - {type: CProbeStrategy, fields: {tag: Shop.fade}}\n"));
        World.AddTemplate("menus/popup", MenuYaml(3, "Popup"));
        LoadMenuScene("[{id: 1, bundleLink: {assetPath: menus/settings}}, {id: 2, bundleLink: {assetPath: menus/shop}},"
                      " {id: 3, bundleLink: {assetPath: menus/popup}}]");
        // The first entry spells out std::pair to fix the element type for the others, so all four
        // events must share one type.
        for (auto [event, name] : {std::pair{&Manager().MenuOpenStart(), "openStart"},
                                   {&Manager().MenuOpenEnd(), "openEnd"},
                                   {&Manager().MenuCloseStart(), "closeStart"},
                                   {&Manager().MenuCloseEnd(), "closeEnd"}})
        {
            // The name is captured by value because the subscriber outlives the loop; it points to
            // a string literal, so it stays valid.
            event->Subscribe([this, name](IMenu* menu)
                             { World.Journal.Write(std::string("manager:") + name + " " + menu->GetMenuName()); });
        }
    }

    std::vector<std::string> ManagerLines() const { return World.Journal.Starting("manager:"); }
    // Picks out the strategies' lines by the middle of their tags: "Settings.fade:close" is kept,
    // while a manager or part line contains neither pattern.
    std::vector<std::string> StrategyLines() const
    {
        std::vector<std::string> lines;
        for (const auto& line : World.Journal.Lines)
        {
            if (line.find(".fade:") != std::string::npos || line.find(".slide:") != std::string::npos)
            {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The names come in the order in which the menus were opened, not by id.
    std::vector<std::string> ActiveNames()
    {
        std::vector<std::string> names;
        for (const auto& menu : Manager().ActiveMenus())
        {
            names.push_back(menu->GetMenuName());
        }
        return names;
    }
};

} // namespace

TEST_F(CMenuManagerTest, OpeningTwiceInARowOpensClosesAndOpensAgainRunningTheBeforeOpenActionEachTime)
{
    int beforeOpen = 0;
    Manager().OpenMenu<CTestMenu>(1, [&](CTestMenu& menu) { beforeOpen += menu.Id(); });
    Manager().OpenMenu<CTestMenu>(1, [&](CTestMenu& menu) { beforeOpen += menu.Id(); });
    // The first opening is already running and is not counted. The second request adds two
    // commands, a close and an open.
    EXPECT_EQ(Manager().QueuedCommandCount(), 2u);
    // Three transitions of three frames need 9; the rest is slack.
    Frames(12);
    EXPECT_EQ(beforeOpen, 2);
    EXPECT_EQ(ManagerLines(),
              (std::vector<std::string>{"manager:openStart Settings", "manager:openEnd Settings", "manager:closeStart Settings",
                                        "manager:closeEnd Settings", "manager:openStart Settings", "manager:openEnd Settings"}));
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
    EXPECT_FALSE(Manager().IsProcessingCommands());
}

TEST_F(CMenuManagerTest, OpeningAnOpenMenuClosesItWithItsDefaultAnimationAndReopensItWithTheOneAsked)
{
    Manager().OpenMenu(1);
    Frames(5);
    World.Journal.Lines.clear();
    Manager().OpenMenu(1, 1);
    Frames(10);
    // The request asks for index 1, which applies to the reopening alone; the close before it uses
    // index 0.
    EXPECT_EQ(StrategyLines(), (std::vector<std::string>{"Settings.fade:close", "Settings.slide:open"}));
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
}

TEST_F(CMenuManagerTest, ClosingAMenuThatIsNotActiveQueuesNothingYetMakesAMenuNeverAskedFor)
{
    Manager().CloseMenu(2);
    EXPECT_EQ(Manager().QueuedCommandCount(), 0u);
    EXPECT_EQ(Menu(2).State(), EMenuState::Closed);
    // Loads is still 1 after both the close request and the lookup above, so the menu was made
    // once and then reused.
    EXPECT_EQ(World.Bundles.Loads, 1);
    EXPECT_EQ(World.Bundles.LastCacheType, EBundleCacheType::Persistent);

    Manager().OpenMenu(2);
    Frames(5);
    Manager().CloseMenu(2);
    // The menu is already closing when the second request arrives, so nothing more is queued and a
    // single closeStart is written.
    Manager().CloseMenu(2);
    Frames(5);
    EXPECT_EQ(ManagerLines().back(), "manager:closeEnd Shop");
    EXPECT_EQ(std::ranges::count(ManagerLines(), std::string("manager:closeStart Shop")), 1);
}

TEST_F(CMenuManagerTest, ACloseForAMenuWhoseOpenWaitsRunsAfterTheOpenAndCommandsNeverOverlap)
{
    Manager().OpenMenu(1);
    Manager().OpenMenu(2);
    // Shop has not begun to open, but its waiting open is enough for the close to be accepted and
    // queued behind it.
    Manager().CloseMenu(2);
    EXPECT_EQ(Manager().QueuedCommandCount(), 2u);
    Frames(15);
    EXPECT_EQ(ManagerLines(), (std::vector<std::string>{"manager:openStart Settings", "manager:openEnd Settings", "manager:openStart Shop",
                                                        "manager:openEnd Shop", "manager:closeStart Shop", "manager:closeEnd Shop"}));
    EXPECT_EQ(ActiveNames(), std::vector<std::string>{"Settings"});
}

TEST_F(CMenuManagerTest, AMenuWithoutAnimationIsOpenWhenTheRequestReturns)
{
    Manager().OpenMenu(3);
    EXPECT_EQ(Menu(3).State(), EMenuState::Opened);
    EXPECT_FALSE(Manager().IsProcessingCommands());
    Manager().CloseMenu(3);
    EXPECT_EQ(Menu(3).State(), EMenuState::Closed);
    EXPECT_FALSE(Manager().IsActive());
}

TEST_F(CMenuManagerTest, WhileTheTopMenuClosesTheMenuBelowIsTopmostAndBothStayActive)
{
    Manager().OpenMenu(1);
    Manager().OpenMenu(2);
    Frames(10);
    EXPECT_EQ(Manager().GetTopMostMenuOrDefault(), &Menu(2));
    Manager().CloseMenu(2);
    Frame();
    EXPECT_EQ(Menu(2).State(), EMenuState::Closing);
    // A closing menu is passed over for topmost, though it stays in the active list until its
    // close ends.
    EXPECT_EQ(Manager().GetTopMostMenuOrDefault(), &Menu(1));
    EXPECT_TRUE(Manager().IsMenuActive(2));
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Settings", "Shop"}));
    Frames(5);
    EXPECT_FALSE(Manager().IsMenuActive(2));
}

TEST_F(CMenuManagerTest, CloseTopmostWaitsOutTransitionsButEscapeDoesNotAndAMenuMayRefuseEscape)
{
    Manager().OpenMenu(1);
    // Asked during the opening, this does nothing at all: after five frames the menu is open and
    // stays so.
    Manager().TryCloseTopmostMenu();
    Frames(5);
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);

    Manager().TryCloseTopmostMenuOfType<CTestMenu>();
    EXPECT_TRUE(Manager().IsProcessingCommands());
    Frames(5);
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);

    // With no menu active there is nothing to escape from, hence false.
    EXPECT_FALSE(Manager().TryEscapeCurrentMenu());
    Manager().OpenMenu(1);
    EXPECT_TRUE(Manager().TryEscapeCurrentMenu());
    // Unlike the topmost request, escape during an opening queues a close, the 1 counted here,
    // which runs once the opening ends.
    EXPECT_EQ(Manager().QueuedCommandCount(), 1u);
    Frames(10);
    EXPECT_EQ(Menu(1).State(), EMenuState::Closed);
}

TEST_F(CMenuManagerTest, EscapeOnAMenuThatRefusesItCallsItsDeniedHook)
{
    World.AddTemplate("menus/sticky", MenuYaml(4, "Sticky", ", canBeClosedByEscape: false"));
    // Loads a further scene, whose manager knows menu 4; Manager() works on that one from here on.
    LoadMenuScene("[{id: 4, bundleLink: {assetPath: menus/sticky}}]");
    Manager().OpenMenu(4);
    EXPECT_FALSE(Manager().TryEscapeCurrentMenu());
    EXPECT_EQ(Menu(4).DeniedEscapes, 1);
    EXPECT_EQ(Menu(4).State(), EMenuState::Opened);
}

TEST_F(CMenuManagerTest, WithTheGameTokenCancelledRequestsPileUpAndRunInOrderAfterTheNextRequest)
{
    World.Cts.Cancel();
    // Popup has no animation and would normally be open on return; under a cancelled token even it
    // stays queued.
    Manager().OpenMenu(3);
    Manager().OpenMenu(1);
    EXPECT_EQ(Manager().QueuedCommandCount(), 2u);
    EXPECT_EQ(Menu(3).State(), EMenuState::Closed);
    World.Cts.Reset();
    // Resetting the token starts nothing by itself. This request sets the pass going, and the two
    // older ones run ahead of it.
    Manager().OpenMenu(2);
    Frames(12);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Popup", "Settings", "Shop"}));
}

TEST_F(CMenuManagerTest, ACancelledTokenStopsThePassAfterTheRunningCommand)
{
    Manager().OpenMenu(1);
    Manager().OpenMenu(2);
    Frame();
    // Cancelled one frame into Settings' opening. That opening runs to its end, and Shop's stays
    // in the queue as the one command left.
    World.Cts.Cancel();
    Frames(5);
    EXPECT_EQ(Menu(1).State(), EMenuState::Opened);
    EXPECT_EQ(Menu(2).State(), EMenuState::Closed);
    EXPECT_EQ(Manager().QueuedCommandCount(), 1u);
    EXPECT_FALSE(Manager().IsProcessingCommands());
}

TEST_F(CMenuManagerTest, DefaultParentsKeepTheOrderOfTheReferencesWhateverTheOrderOfCreation)
{
    // Made in the order 3, 1, 2 on purpose, so that the order 1, 2, 3 found below cannot come from
    // creation.
    Manager().GetMenu(3);
    Manager().GetMenu(1);
    Manager().GetMenu(2);
    auto& container = *Scene->Roots().back()->FindPath("Canvas/Menus");
    std::vector<std::string> order;
    for (auto* child : container.Children())
    {
        order.push_back(child->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"settings", "shop", "popup"}));
    auto& parent = *container.FindChild("shop");
    EXPECT_EQ(parent.RequireComponent<CRectTransform>().AnchorMax(), vec2(1));
    // Each menu hangs under a parent of its own, named after the last part of its asset path.
    EXPECT_EQ(&Menu(2).Object(), &parent.Child(0));
}

TEST_F(CMenuManagerTest, UnknownIdsAndWrongClassesFailAtTheCallAndQueueNothing)
{
    EXPECT_THROW(Manager().OpenMenu(9), std::out_of_range);
    EXPECT_THROW(Manager().CloseMenu(9), std::out_of_range);
    EXPECT_THROW(Manager().KillMenu(9), std::out_of_range);
    // Id 1 exists but its menu is not a CMenuManager, so the cast fails during the call, before a
    // command is queued.
    EXPECT_THROW(Manager().OpenMenu<CMenuManager>(1, nullptr), CCastError);
    EXPECT_EQ(Manager().QueuedCommandCount(), 0u);
    EXPECT_FALSE(Manager().IsActive());
}

TEST_F(CMenuManagerTest, ACommandThatFailsIsLoggedWithItsMenuAndTheQueueGoesOn)
{
    // The action runs before the menu opens, so the exception leaves Popup closed. Shop's request
    // still goes through.
    Manager().OpenMenu<CTestMenu>(3, [](CTestMenu&) { throw std::runtime_error("no data for the popup"); });
    Manager().OpenMenu(2);
    Frames(5);
    EXPECT_EQ(Menu(3).State(), EMenuState::Closed);
    EXPECT_EQ(Menu(2).State(), EMenuState::Opened);
    ASSERT_EQ(World.Errors.Lines().size(), 1u);
    EXPECT_EQ(World.Errors.Lines()[0], "menu Popup: no data for the popup");
    World.Errors.Clear();
}

TEST_F(CMenuManagerTest, KillingAllMenusEndsEveryOneAtOnceATransitionUnderWayIncluded)
{
    Manager().OpenMenu(3);
    Manager().OpenMenu(1);
    Frames(5);
    Manager().OpenMenu(2);
    // The three menus now stand in different states: Popup open, Settings open with a close
    // waiting, and Shop in mid-opening.
    Manager().CloseMenu(1);
    ASSERT_EQ(Menu(2).State(), EMenuState::Opening);
    // No frames pass before the checks, so the kill itself must end all three and leave no command
    // running.
    Manager().KillAllMenus();
    for (std::int32_t id : {1, 2, 3})
    {
        EXPECT_EQ(Menu(id).State(), EMenuState::Closed) << id;
        EXPECT_FALSE(Menu(id).Object().RequireComponent<CCanvas>().IsEnabled()) << id;
    }
    EXPECT_TRUE(ActiveNames().empty());
    EXPECT_FALSE(Events().IsInputLocked());
    EXPECT_FALSE(Manager().IsProcessingCommands());
}

} // namespace MenuTests
