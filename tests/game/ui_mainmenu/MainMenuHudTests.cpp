/*
 * Drives the main menu HUD through simulated taps, bus signals and elapsed time, then checks its
 * tabs, map, play button, badges and campaign path. The fixture loads the menu for a player past
 * the tutorial and records the signals the HUD sends; the tests compare those records with the
 * HUD's state and the player's holdings. Time moves on just when a test calls Frame, Frames or
 * Seconds, so checks made straight after a tap see a slide or fade at its start. Object paths, tab
 * names and localized texts are part of what is tested, so renaming one in the scene breaks the
 * tests that look it up.
 */
#include "game/ui/mainmenu/MainMenuHud.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IMenuManager.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/campaign/CampaignPathItem.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHudTabButton.h"
#include "game/ui/mainmenu/StoreTabShopPerksLayoutSwitcher.h"
#include "game/ui/map/MapTabContent.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/markers/badges/IMarkersManager.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/tabs/TabContent.h"
#include "MainMenuTestSupport.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace MainMenuTests
{

namespace
{

// The fixture shared by the tests below, with the records of what the HUD sent. Tests compare
// whole records or their sizes, so anything sent during set-up would count as well.
class MainMenuHud : public CMainMenuTest
{
protected:
    // The subscriptions come before LoadMode, so signals sent while the menu first opens are
    // recorded too. The first test relies on this when it expects no tab switch from merely
    // opening on the map.
    void SetUp() override
    {
        LoadMainMenuScene();
        Player.Bus.Subscribe<CMainMenuHudTabSwitchedSignal>(
            [this](const CMainMenuHudTabSwitchedSignal& signal)
            {
                Switches.emplace_back(signal.ClosedTab, signal.OpenedTab);
                // Read inside the handler, while the signal is still being delivered. Read after
                // the tap, it would show the new tab and say nothing about whether the
                // announcement comes before the change.
                ActiveTabWhileSwitching = Hud().ActiveTab();
            });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal); });
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { OpenedMenus.push_back(signal.MenuId); });
        Player.Bus.Subscribe<CMissionPlayButtonClicked>([this](const CMissionPlayButtonClicked&) { ++PlayPresses; });
        // As the shipped remote configuration has it.
        Player.Remote.Overrides[ERemoteConfigKey::MissionShowRewards] = "true";
        // Done before the mode loads, so the menu is built for a player whose first campaign
        // mission is the next one to play.
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        // Lets whatever the load started settle, so each test begins with the map at rest.
        Seconds(0.5f);
    }

    // Looks the HUD up anew at each call instead of keeping a pointer. It can be used once the
    // scene is loaded, which is why the signal handler above may call it later.
    CMainMenuHud& Hud() const { return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu); }
    // Takes a path relative to the HUD's own object. It hides the Find template of the base class,
    // so a lookup by type has to name CMainMenuTest explicitly.
    CObject& Find(const std::string& path) const
    {
        CObject* object = Hud().Object().FindPath(path);
        if (!object)
        {
            // A wrong path ends the test with the path in its message, instead of a null reference
            // further on.
            throw std::runtime_error("no " + path);
        }
        return *object;
    }
    CMainMenuHudTabButton& TabButton(const std::string& name) const
    {
        return Find("TabBar/Buttons/" + name).RequireComponent<CMainMenuHudTabButton>();
    }
    CTabContent& Page(const std::string& name) const { return *Find("Pages/" + name).GetComponent<CTabContent>(); }
    // Taps the window at the object's centre rather than calling its handler, so the input has to
    // get through raycasting and any locks as a player's touch would.
    void TapObject(const std::string& path) { Tap(WindowCentre(Find(path))); }
    int Energy() const
    {
        auto energy = User->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::Energy);
        // A player without an energy entity counts as having none, so callers can compare plain
        // numbers.
        return energy ? energy->Count() : 0;
    }

    // Closed tab first, opened tab second: going from the map to the store is kept as {Map,
    // Store}.
    std::vector<std::pair<EMainMenuHudTabId, EMainMenuHudTabId>> Switches;
    // Starts at None, a value no test expects, so a switch signal that did not arrive can't be
    // taken for the map being active.
    EMainMenuHudTabId ActiveTabWhileSwitching = EMainMenuHudTabId::None;
    std::vector<OrvaneEngine::CSignalTooltip> Tooltips;
    std::vector<EMenuId> OpenedMenus;
    int PlayPresses = 0;
};

TEST_F(MainMenuHud, OpensOnTheMapWithTheLockedTabsLockedAndTheTextsInPlace)
{
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_TRUE(Page("Map").IsActive());
    EXPECT_TRUE(Page("Map").CanvasGroup().Alpha() == 1);
    for (const char* hidden : {"Armoury", "Perks", "League", "Store"})
    {
        EXPECT_FALSE(Page(hidden).IsActive()) << hidden;
        // Checked apart from IsActive because a page is hidden through its canvas group: one that
        // is inactive but still opaque would fail here.
        EXPECT_EQ(Page(hidden).CanvasGroup().Alpha(), 0) << hidden;
    }
    // Perks and the league open at their levels; the armory and the store are open.
    EXPECT_TRUE(TabButton("Perks").IsLocked());
    EXPECT_TRUE(TabButton("League").IsLocked());
    EXPECT_FALSE(TabButton("Armoury").IsLocked());
    EXPECT_FALSE(TabButton("Store").IsLocked());
    EXPECT_EQ(Find("Pages/Map/Play/Row/Label").RequireComponent<CUiText>().Text(), "PLAY");
    EXPECT_EQ(Find("Pages/Map/Header/Panel/Mission/Number").RequireComponent<CUiText>().Text(), "1");
    // The first chapter is fought in Iraq, and the map shows its ground.
    EXPECT_EQ(Find("Pages/Map/Map/Scroll/Content/Chapter/Ground").RequireComponent<CUiImage>().SpriteName(), "map/iraq_bg");
    // Opening on the map is the starting state and not a switch, so it must not be announced as
    // one.
    EXPECT_TRUE(Switches.empty());
    ExpectTextsFit(Hud().Object());
    Shot("main_menu_map");
}

TEST_F(MainMenuHud, PlaySpendsTheEntryEnergyOnceAndLoadsTheCampaignsNextMission)
{
    const int energy = Energy();
    // Play costs one energy, so with less than that the checks below would be testing the refusal
    // instead.
    ASSERT_GE(energy, 1);
    TapObject("Pages/Map/Play");
    EXPECT_EQ(PlayPresses, 1);
    EXPECT_EQ(Energy(), energy - 1);
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    const auto& task = Player.LoadedMissions.front();
    // Asked for after the tap: starting a mission does not complete it, so the campaign's next
    // mission is still the one just loaded.
    const auto next = User->PlayModes().GetCampaign().GetNextCampaignMission();
    // Compares addresses, so the task must carry the campaign's own config object and not an equal
    // copy.
    EXPECT_EQ(task.MissionConfig.get(), &next->GetServerConfig());
    EXPECT_EQ(task.ChapterConfig->ChapterId(), ServerData::EChapterId::Chapter1);
    EXPECT_FALSE(task.IsWeaponPreview);
}

TEST_F(MainMenuHud, PlayWithoutEnergyOpensTheEnergyMenuAndSpendsNothing)
{
    // Spends exactly what the player holds, whatever the starting amount is, to bring the balance
    // to zero. With 5 energy, for instance, the signal spends 5.
    Player.Bus.Send(
        CEntitiesSpendSignal(ServerData::EEntityModificationSource::None, "", {ServerData::CConsumableValueEntity::Energy(Energy())}));
    ASSERT_EQ(Energy(), 0);
    TapObject("Pages/Map/Play");
    // The press is reported even when the mission can't start; the energy check comes on top of it
    // and doesn't swallow the signal.
    EXPECT_EQ(PlayPresses, 1);
    EXPECT_EQ(OpenedMenus, std::vector<EMenuId>{EMenuId::NotEnoughEnergy});
    EXPECT_TRUE(Player.LoadedMissions.empty());
    EXPECT_EQ(Energy(), 0);
    // The energy menu itself is not in this scene.
    Errors.Forget("NotEnoughEnergy");
}

TEST_F(MainMenuHud, ATabSlidesInFromItsSideAndIsAnnouncedWhileTheOldTabStillCounts)
{
    // A page slides by the full width of the pages area. With a width of 1080, the store starts at
    // 1080 and ends at 0 while the map goes from 0 to -1080.
    const float width = Find("Pages").RequireComponent<CRectTransform>().Rect().Size.x;
    TapObject("TabBar/Buttons/Store");
    // An assertion, since the next line reads the first element and an empty list must stop the
    // test here.
    ASSERT_EQ(Switches.size(), 1u);
    EXPECT_EQ(Switches[0], std::make_pair(EMainMenuHudTabId::Map, EMainMenuHudTabId::Store));
    EXPECT_EQ(ActiveTabWhileSwitching, EMainMenuHudTabId::Map);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
    // The store lies right of the map, so it comes in from the right while the map leaves to the left.
    EXPECT_FLOAT_EQ(Page("Store").RectTransform().AnchoredPosition().x, width);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Page("Store").RectTransform().AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(Page("Map").RectTransform().AnchoredPosition().x, -width);
    EXPECT_EQ(Page("Map").CanvasGroup().Alpha(), 0);
    ExpectTextsFit(Hud().Object());
    Shot("main_menu_store");

    // The armory lies left of the store: it comes in from the left.
    TapObject("TabBar/Buttons/Armoury");
    EXPECT_FLOAT_EQ(Page("Armoury").RectTransform().AnchoredPosition().x, -width);
    Seconds(0.5f);
    // The direction depends on the pair of tabs: the store came in from the right and now leaves
    // to the right, because the armory lies on its left.
    EXPECT_FLOAT_EQ(Page("Store").RectTransform().AnchoredPosition().x, width);
    // Pressing the open tab again changes nothing.
    TapObject("TabBar/Buttons/Armoury");
    // The two switches are map to store and store to armory. The third tap must add no entry, so
    // listeners don't hear of a tab opening over itself.
    EXPECT_EQ(Switches.size(), 2u);
}

TEST_F(MainMenuHud, ATabChosenAgainWhileItSlidesOutStaysOnScreenAndTheBarStaysTappable)
{
    TapObject("TabBar/Buttons/Store");
    // Three frames are enough to be inside the slide and far too few to finish it, so the next tap
    // lands while both pages are moving.
    Frames(3);
    // Mid-slide the bar still takes the tap: the HUD's own lock lets it through.
    TapObject("TabBar/Buttons/Map");
    ASSERT_EQ(Switches.size(), 2u);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    Seconds(0.5f);
    // The first slide ended after the map was chosen again: it must not blank the map.
    EXPECT_EQ(Page("Map").CanvasGroup().Alpha(), 1);
    // The canvas is checked besides the alpha, since a late end of the first slide could switch it
    // off and leave an opaque page that isn't drawn.
    EXPECT_TRUE(Find("Pages/Map").RequireComponent<CCanvas>().IsEnabled());
    EXPECT_FLOAT_EQ(Page("Map").RectTransform().AnchoredPosition().x, 0);
    EXPECT_EQ(Page("Store").CanvasGroup().Alpha(), 0);
    // Both slides must have given back the lock they held on input. One left behind by the
    // interrupted slide would keep the rest of the screen from taking touches.
    for (auto* lock : CMainMenuTest::Find<CEventSystem>().GetHighestLayerLocks())
    {
        EXPECT_NE(lock->Name(), "MainMenuTabs");
    }

    // Back and forth several times a second ends on the last tab chosen, whole.
    for (const char* tab : {"Armoury", "Map", "Store", "Map", "Armoury"})
    {
        TapObject(std::string("TabBar/Buttons/") + tab);
        Frames(4);
    }
    Seconds(0.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Armoury);
    EXPECT_EQ(Page("Armoury").CanvasGroup().Alpha(), 1);
    EXPECT_FLOAT_EQ(Page("Armoury").RectTransform().AnchoredPosition().x, 0);
    EXPECT_EQ(Page("Map").CanvasGroup().Alpha(), 0);
    // One more tap after the burst shows that the bar still takes input, which the state of the
    // pages alone would not prove.
    TapObject("TabBar/Buttons/Map");
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
}

/// The main menu with one menu that can open over it.
class MainMenuHudUnderAMenu : public MainMenuHud
{
protected:
    void SetUp() override
    {
        // Added before the base set-up, so the menu's layout is already there when the scene
        // loads.
        AddMenuLayout(EMenuId::CampaignLocationChoiceMenu, "map/location_choice_menu");
        MainMenuHud::SetUp();
    }
};

TEST_F(MainMenuHudUnderAMenu, TheOpenMapStandsAboveTheRestOfTheHudUntilAMenuOpensOverIt)
{
    const auto& canvas = Find("Pages/Map").RequireComponent<CCanvas>();
    EXPECT_TRUE(canvas.OverrideSorting());
    // With its own sorting on, the map's canvas is drawn one step above the HUD. The tests below
    // watch that override go off while a menu is open, as the map would otherwise compete with the
    // menu for the top.
    EXPECT_EQ(canvas.SortOrder(), 1);
    const auto menu = static_cast<std::int32_t>(EMenuId::CampaignLocationChoiceMenu);
    Player.Bus.Send(COpenMenuSignal(EMenuId::CampaignLocationChoiceMenu, false));
    Seconds(1.0f);
    EXPECT_FALSE(canvas.OverrideSorting());
    Resolve<IMenuManager>().CloseMenu(menu);
    Seconds(1.0f);
    // Makes sure the menu has really closed; otherwise the sorting check after it would blame the
    // map for a menu still open.
    ASSERT_FALSE(Resolve<IMenuManager>().IsActive());
    EXPECT_TRUE(canvas.OverrideSorting());

    // Away from the map a menu leaves it as it was; coming back with a menu up keeps it in the HUD's order.
    TapObject("TabBar/Buttons/Armoury");
    Seconds(0.5f);
    Player.Bus.Send(COpenMenuSignal(EMenuId::CampaignLocationChoiceMenu, false));
    Seconds(1.0f);
    EXPECT_TRUE(canvas.OverrideSorting());
    // Goes to the HUD directly, so the check doesn't depend on whether the open menu lets a tap
    // reach the tab bar. The sorting must be right within the call, before any frame passes.
    Hud().SwitchTab(EMainMenuHudTabId::Map);
    EXPECT_FALSE(canvas.OverrideSorting());
    Resolve<IMenuManager>().CloseMenu(menu);
    Seconds(1.0f);
    EXPECT_TRUE(canvas.OverrideSorting());
}

TEST_F(MainMenuHud, ALockedTabNamesItsUnlockLevelOrShakesItsLockAndStaysClosed)
{
    // Set after the menu has loaded, so the tooltip shows 5 only if the HUD looks the level up
    // when the tab is pressed and not once at the start.
    Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "5";
    TapObject("TabBar/Buttons/League");
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    EXPECT_TRUE(Switches.empty());
    ASSERT_EQ(Tooltips.size(), 1u);
    EXPECT_EQ(Tooltips[0].Content, "Tooltip.CompleteMission");
    // The level travels beside the text key as a string argument, to be filled in when the tooltip
    // is localized.
    EXPECT_EQ(Tooltips[0].LocalizationArgs, std::vector<std::string>{"5"});

    // Perks have no level by default: the lock shakes, and settles back where it was.
    auto& lock = Find("TabBar/Buttons/Perks/Lock").RequireComponent<CRectTransform>();
    // Copied before the tap, because lock is a live reference whose position changes during the
    // shake.
    const vec2 rest = lock.AnchoredPosition();
    TapObject("TabBar/Buttons/Perks");
    Frames(4);
    EXPECT_NE(lock.AnchoredPosition(), rest);
    // Still the one tooltip from the league: a locked tab with no level to name shakes instead of
    // showing an empty hint.
    EXPECT_EQ(Tooltips.size(), 1u);
    Seconds(0.5f);
    EXPECT_NEAR(lock.AnchoredPosition().x, rest.x, 0.5f);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
}

TEST_F(MainMenuHud, TabCommandsCountOnlyInTheMainMenuAndLeavingItGoesBackToTheMap)
{
    // Swaps the current mode without unloading the HUD, so the HUD is there to hear the command
    // and has to ignore it by itself.
    Modes.Current = std::make_shared<CNullGameMode>();
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Store));
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    Modes.Current = std::make_shared<CMainMenuGameMode>();
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Store));
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Store);
    Seconds(0.5f);
    // Leaving resets the tab, so the next visit starts on the map even though the store was open.
    DeactivateMode();
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
}

TEST_F(MainMenuHud, ChoosingTheDefendMissionOnTheMapLetsTheRifleThroughAndNamesTheMode)
{
    Hud().SwitchToMap(ServerData::EMissionType::Grinding);
    EXPECT_EQ(Resolve<CPlayMissionHandler>().MissionType(), ServerData::EMissionType::Grinding);
    EXPECT_TRUE(Resolve<CPlayMissionHandler>().IsWeaponReady());
    EXPECT_EQ(Find("Pages/Map/Header/Panel/Mission/Name").RequireComponent<CUiText>().Text(), "DEFEND");
    // The number follows the shorter name in the next frame, with its gap.
    Frame();
    const SRect name = Find("Pages/Map/Header/Panel/Mission/Name").RequireComponent<CRectTransform>().WorldRect();
    const SRect number = Find("Pages/Map/Header/Panel/Mission/Number").RequireComponent<CRectTransform>().WorldRect();
    EXPECT_NEAR(name.Size.x, Find("Pages/Map/Header/Panel/Mission/Name").RequireComponent<CUiText>().PreferredWidth(), 0.5f);
    // The number starts 16 units after the end of the name: a name ending at 200 puts it at 216.
    // The name's box must first shrink to its text, or the gap would be measured from the old,
    // wider box.
    EXPECT_NEAR(number.Min.x, name.Max().x + 16, 0.5f);
    Hud().SwitchToMap(ServerData::EMissionType::Bosses);
    // A campaign kind chooses the campaign's next mission, a normal one at the start.
    EXPECT_EQ(Resolve<CPlayMissionHandler>().MissionType(), ServerData::EMissionType::Normal);
}

TEST_F(MainMenuHud, TheRemoteUpgradeBlockDecidesWhichCampaignMissionsMayBePlayedPastTheirRequirements)
{
    auto& handler = Resolve<CPlayMissionHandler>();
    // Taken once and reused for all cases, so the mission type and the remote block are the things
    // that vary between them.
    const auto playData = handler.GetPlayData();
    // {kind, block, may be played past its requirements}; the rifle's tier matches the chapter throughout.
    const std::vector<std::tuple<ServerData::EMissionType, const char*, bool>> cases = {
        {ServerData::EMissionType::Normal, "0", true},   {ServerData::EMissionType::Normal, "1", true},
        {ServerData::EMissionType::Normal, "2", false},  {ServerData::EMissionType::Normal, "3", false},
        {ServerData::EMissionType::Bosses, "0", true},   {ServerData::EMissionType::Bosses, "1", false},
        {ServerData::EMissionType::Bosses, "2", true},   {ServerData::EMissionType::Bosses, "3", false},
        {ServerData::EMissionType::Grinding, "3", true},
    };
    for (const auto& [type, block, expected] : cases)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionWeaponUpgradeBlock] = block;
        // The handler learns the mission type from this signal, so it has to be sent before the
        // question is asked.
        Player.Bus.Send(COnMissionTypeChangedSignal(type, false));
        // The second argument is the rifle's tier. For a boss with block "2" and tier 1 the answer
        // is true; with tier 2 the same mission is refused below.
        EXPECT_EQ(handler.CanIgnoreRequirements(playData, 1), expected) << EnumName(type) << " block " << block;
        // A rifle of another tier never passes a campaign mission.
        if (type != ServerData::EMissionType::Grinding)
        {
            EXPECT_FALSE(handler.CanIgnoreRequirements(playData, 2)) << EnumName(type) << " block " << block;
        }
    }
}

TEST_F(MainMenuHud, TheMapsBadgeShowsAnExclamationAtOneAndTheNumberAbove)
{
    auto& markers = Resolve<IMarkersManager>();
    auto& parent = Find("Pages/Map/MarkerPoint").RequireComponent<CRectTransform>();
    int count = 1;
    CUiMarker& marker = markers.GetMarker(EMenuMarkerType::Important, parent);
    // The count is captured by reference, so the test changes what the badge will read by writing
    // the variable; the badge takes it up on Refresh or when unpaused.
    marker.Setup([&count] { return count; }, EMenuMarkerInfoType::Auto);
    marker.SetActive(true);
    auto& text = marker.Object().FindPath("Count")->RequireComponent<CUiText>();
    auto& exclaim = marker.Object().FindPath("Exclaim")->RequireComponent<CUiImage>();
    EXPECT_TRUE(marker.IsShown());
    // The two faces are swapped by alpha while both objects stay in place, so the colours are what
    // tells which one shows.
    EXPECT_EQ(exclaim.Color().a, 1);
    EXPECT_EQ(text.Color().a, 0);
    count = 2;
    marker.Refresh();
    EXPECT_EQ(text.Text(), "2");
    EXPECT_EQ(text.Color().a, 1);
    EXPECT_EQ(exclaim.Color().a, 0);
    // Paused, it stays hidden; unpaused it shows the count without another set-up.
    count = 3;
    marker.SetPause(true);
    EXPECT_FALSE(marker.IsShown());
    marker.SetPause(false);
    EXPECT_EQ(text.Text(), "3");
    count = 0;
    marker.Refresh();
    EXPECT_FALSE(marker.IsShown());

    // Returned badges are handed out again, the oldest first.
    CUiMarker& second = markers.GetMarker(EMenuMarkerType::Important, parent);
    // The first badge is hidden at a count of zero but has not been returned, so it is still taken
    // and a different one must be handed out.
    EXPECT_NE(&second, &marker);
    markers.ReturnMarker(marker);
    markers.ReturnMarker(second);
    // The pool works as a queue: returned first, handed out first. A stack would give the second
    // badge here.
    EXPECT_EQ(&markers.GetMarker(EMenuMarkerType::Important, parent), &marker);
    EXPECT_EQ(&markers.GetMarker(EMenuMarkerType::Important, parent), &second);
}

TEST_F(MainMenuHud, ThePathStandsEachMissionOnItsFloorAndKeepsItsLayoutAcrossRepaints)
{
    auto& path = Find("Pages/Map/Map/Scroll").RequireComponent<CCampaignPathContent>();
    EXPECT_NEAR(CCampaignPathContent::FloorY(0, 1920.0f / 1080.0f), 328.9f, 0.05f);
    // Three floors make 360, so a floor is 120 high, the same step by which the chapter's height
    // grows for each mission below.
    EXPECT_NEAR(CCampaignPathContent::FloorY(3, 1920.0f / 1080.0f) - CCampaignPathContent::FloorY(0, 1920.0f / 1080.0f), 360, 0.01f);
    // Arguments are the point's height, the content's height and the view's height. A point at 300
    // is too low to need scrolling, and content of 1000 in a view of 1600 has nowhere to scroll,
    // so both give 0.
    EXPECT_EQ(CCampaignPathContent::ScrollTarget(300, 3000, 1600), 0);
    EXPECT_EQ(CCampaignPathContent::ScrollTarget(1500, 1000, 1600), 0);
    // The content moves down by 1112, which leaves the point 1500 - 1112 = 388 above the bottom of
    // the view. That is within the 3000 - 1600 = 1400 the content can travel.
    EXPECT_FLOAT_EQ(CCampaignPathContent::ScrollTarget(1500, 3000, 1600), -1112);
    const auto& items = path.CurrentChapterMissions();
    const auto chapter = User->PlayModes().GetCampaign().GetLastUnlockedChapter();
    ASSERT_EQ(items.Size(), chapter->GetCampaignMissions().size());
    // 120 for each mission plus a fixed 750: a chapter of 10 missions is 1950 high.
    EXPECT_FLOAT_EQ(path.GetCurrentChapterHeight(), static_cast<float>(items.Size()) * 120 + 750);
    std::vector<int> columns;
    for (const auto& [tier, item] : items)
    {
        columns.push_back(item->CellIndex());
    }
    // Each point stands one column beside the one below it.
    for (std::size_t i = 1; i < columns.size(); ++i)
    {
        // Columns 1, 2, 1 pass; 1, 1 would stack two points and 1, 3 would skip a column. It
        // relies on the items being walked in order of tier.
        EXPECT_EQ(std::abs(columns[i] - columns[i - 1]), 1) << i;
    }
    // A repaint must give the same columns again. A layout chosen afresh each time would make the
    // path jump whenever the map is redrawn.
    path.RepaintContent();
    std::vector<int> again;
    for (const auto& [tier, item] : path.CurrentChapterMissions())
    {
        again.push_back(item->CellIndex());
    }
    EXPECT_EQ(again, columns);
    ASSERT_NE(path.CurrentMission(), nullptr);
    EXPECT_EQ(path.CurrentMission()->Tier(), 1);
}

TEST_F(MainMenuHud, TheStoresShopPerkStripShowsOnlyOnceShopPerksUnlockAndColoursEachPerk)
{
    EXPECT_FALSE(Find("TabBar/Buttons/Store/ShopPerksBar").ActiveSelf());
    EXPECT_EQ(CStoreTabShopPerksLayoutSwitcher::FillColor(ServerData::EPerkId::ShopPerkCash),
              CStoreTabShopPerksLayoutSwitcher::ScFillColor);
    EXPECT_EQ(CStoreTabShopPerksLayoutSwitcher::FillColor(ServerData::EPerkId::ShopPerkGold),
              CStoreTabShopPerksLayoutSwitcher::HcFillColor);
    // A perk that isn't a shop perk is refused with an exception, so a wrong id can't quietly get
    // some default colour.
    EXPECT_THROW(CStoreTabShopPerksLayoutSwitcher::FillColor(ServerData::EPerkId::FireAmmo), std::invalid_argument);
}

TEST_F(MainMenuHud, AWonMissionFillsThePathUpToTheNextOneWhenTheMapReturns)
{
    // Held across the visit to the mission and used after the return, so the path has to be the
    // same object when the menu loads again.
    auto& path = Find("Pages/Map/Map/Scroll").RequireComponent<CCampaignPathContent>();
    auto mission = EnterMission();
    Modes.Current = mission;
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType::None));
    // The win is recorded in the campaign before the menu loads, since the path is painted from
    // the campaign's progress on return.
    User->PlayModes().GetCampaign().CompleteMission(ServerData::EChapterId::Chapter1, mission->MissionConfig().Type(),
                                                    mission->MissionConfig().Index());
    LoadMode(std::make_shared<CMainMenuGameMode>());
    ASSERT_NE(path.CurrentMission(), nullptr);
    EXPECT_EQ(path.CurrentMission()->Tier(), 2);
    EXPECT_TRUE(path.IsPlayingAnimation());
    // The map takes no touches while the path fills.
    EXPECT_TRUE(Resolve<CEventSystem>().IsBackButtonBlocked());
    Seconds(0.7f);
    Shot("main_menu_path_filling");
    // Together with the 0.7 seconds above this makes 2.2, so the whole filling must be over and
    // its lock released within that time.
    Seconds(1.5f);
    EXPECT_FALSE(path.IsPlayingAnimation());
    EXPECT_FALSE(Resolve<CEventSystem>().IsBackButtonBlocked());
    EXPECT_EQ(Find("Pages/Map/Header/Panel/Mission/Number").RequireComponent<CUiText>().Text(), "2");
    // The second mission asks for an upgrade the starting rifle lacks, so the warning rises over the play button.
    EXPECT_FALSE(Resolve<CPlayMissionHandler>().IsWeaponReady());
    EXPECT_EQ(Resolve<CPlayMissionHandler>().BuildUnmetRequirements().size(), 1u);
    // Play then opens the requirements dialog, which offers no way past them by default, and spends nothing.
    std::vector<CWeaponMissionNeededDialogSignal> dialogs;
    // Subscribed just before the tap, so the list holds what this press causes and nothing from
    // the load.
    Player.Bus.Subscribe<CWeaponMissionNeededDialogSignal>([&dialogs](const CWeaponMissionNeededDialogSignal& signal)
                                                           { dialogs.push_back(signal); });
    const int energy = Energy();
    TapObject("Pages/Map/Play");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Requirements.size(), 1u);
    EXPECT_FALSE(dialogs[0].CanIgnoreRequirements);
    // The refusal comes before the energy is spent, so a player turned away by the requirements
    // loses nothing.
    EXPECT_EQ(Energy(), energy);
    EXPECT_TRUE(Player.LoadedMissions.empty());
    // A lost mission changes nothing the next time.
    Player.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType::None));
    LoadMode(std::make_shared<CMainMenuGameMode>());
    EXPECT_FALSE(path.IsPlayingAnimation());
}

TEST_F(MainMenuHud, EachLocationsChapterStandsOnGroundOfItsOwn)
{
    using ServerData::EMissionLocationId;
    const std::map<EMissionLocationId, std::string> grounds = {
        {EMissionLocationId::Iraq, "map/iraq_bg"},       {EMissionLocationId::Afghanistan, "map/afghanistan_bg"},
        {EMissionLocationId::Europe, "map/europe_bg"},   {EMissionLocationId::SouthAmerica, "map/south_america_bg"},
        {EMissionLocationId::Siberia, "map/siberia_bg"},
    };
    auto& campaign = User->PlayModes().GetCampaign();
    std::set<EMissionLocationId> seen;
    // Walks the campaign forward: reload the menu, check the ground, then complete the chapter so
    // that the next one becomes the last unlocked.
    for (const auto& chapter : campaign.AllChapters())
    {
        if (seen.size() == grounds.size())
        {
            break;
        }
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
        const auto location = campaign.GetLastUnlockedChapter()->LocationId();
        // Stops the test if completing a chapter did not unlock the next one, as the ground would
        // then be checked against the wrong chapter.
        ASSERT_EQ(campaign.GetLastUnlockedChapter()->Id(), chapter->Id());
        ASSERT_TRUE(grounds.contains(location)) << static_cast<int>(location);
        EXPECT_EQ(Find("Pages/Map/Map/Scroll/Content/Chapter/Ground").RequireComponent<CUiImage>().SpriteName(), grounds.at(location));
        // Chapters may share a location, so the picture is taken at the first visit alone.
        if (location == EMissionLocationId::SouthAmerica && !seen.contains(location))
        {
            Shot("main_menu_map_south_america");
        }
        seen.insert(location);
        for (const auto& mission : chapter->GetCampaignMissions())
        {
            campaign.CompleteMission(chapter->Id(), mission->Type(), mission->Index());
        }
    }
    // Fails if the campaign runs out of chapters before all five locations have come up, which the
    // loop by itself would pass over.
    EXPECT_EQ(seen.size(), grounds.size());
}

TEST_F(MainMenuHud, APageShowsAndHidesItsCanvasAtOnceOrThroughItsFadeAndTellsItsParts)
{
    // Both pages come from this template. It already holds the fade component, but a page without
    // a reference to it in animationStrategy switches at once.
    const std::string page = R"(
name: Page
components:
  - type: CRectTransform
  - type: CCanvas
  - type: CGraphicRaycaster
  - type: CCanvasGroup
  - type: CTabContentPartsAutoEnabler
    fields: {partsToEnable: ["Part#CUiImage"]}
  - type: CTabContentFadeStrategy
    fields: {showAnim: {duration: 0.2, delay: 0.1}, hideAnim: {duration: 0.2, delay: 0}}
  - type: CTabContent
    fields: {canvas: ".#CCanvas", canvasGroup: ".#CCanvasGroup", rectTransform: ".#CRectTransform", graphicRaycaster: ".#CGraphicRaycaster"}
children:
  - name: Part
    components: [{type: CRectTransform}, {type: CUiImage}]
)";
    auto& instantiator = Resolve<OrvaneFramework::COrvaneInstantiator>();
    auto& plain = instantiator.Instantiate(AddTemplate("tabs/plain", page), &Hud().Object());
    std::string fadedYaml = page;
    const std::string raycaster = "graphicRaycaster: \".#CGraphicRaycaster\"";
    // Adds the reference to the fade after the raycaster field. The searched text must match the
    // template exactly: if it isn't found, replace throws and the test ends here.
    fadedYaml.replace(fadedYaml.find(raycaster), raycaster.size(), raycaster + ", animationStrategy: \".#CTabContentFadeStrategy\"");
    auto& faded = instantiator.Instantiate(AddTemplate("tabs/faded", fadedYaml), &Hud().Object());
    for (CObject* object : {&plain, &faded})
    {
        // Initialize leaves a page hidden, with its canvas and parts off, as the checks after the
        // loop expect.
        object->RequireComponent<CTabContent>().Initialize();
    }
    auto& plainPage = plain.RequireComponent<CTabContent>();
    auto& plainPart = plain.FindPath("Part")->RequireComponent<CUiImage>();
    EXPECT_FALSE(plain.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_FALSE(plainPart.IsEnabled());
    plainPage.Show();
    EXPECT_TRUE(plain.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_TRUE(plain.RequireComponent<CGraphicRaycaster>().IsEnabled());
    EXPECT_EQ(plainPage.CanvasGroup().Alpha(), 1);
    EXPECT_TRUE(plainPage.CanvasGroup().Interactable());
    EXPECT_TRUE(plainPart.IsEnabled());
    plainPage.Hide();
    EXPECT_FALSE(plain.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_FALSE(plain.RequireComponent<CGraphicRaycaster>().IsEnabled());
    EXPECT_EQ(plainPage.CanvasGroup().Alpha(), 0);
    EXPECT_FALSE(plainPart.IsEnabled());

    // With the fade: the parts hear first, the canvas follows after the show's delay and fades in.
    auto& fadedPage = faded.RequireComponent<CTabContent>();
    auto& fadedPart = faded.FindPath("Part")->RequireComponent<CUiImage>();
    fadedPage.Show();
    EXPECT_TRUE(fadedPart.IsEnabled());
    EXPECT_FALSE(faded.RequireComponent<CCanvas>().IsEnabled());
    // The fade needs 0.1 of delay and 0.2 of duration, so 0.5 seconds leaves time to spare.
    Seconds(0.5f);
    EXPECT_TRUE(faded.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_NEAR(fadedPage.CanvasGroup().Alpha(), 1, 0.01f);
    // Without a hide delay the canvas goes within the call, and the parts are told before it returns.
    fadedPage.Hide();
    EXPECT_FALSE(faded.RequireComponent<CCanvas>().IsEnabled());
    EXPECT_FALSE(fadedPart.IsEnabled());
}

} // namespace

} // namespace MainMenuTests
