#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/input/IInputLock.h"
#include "engine/menus/MenuSignals.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/info/UserInfo.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeagueRankUpRevealHandler.h"
#include "game/ui/league/LeagueTabContent.h"
#include "game/ui/league/cards/LeagueLeaderboardPlayerCard.h"
#include "game/ui/league/table/LeagueLeaderboardPanel.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/league/worldmap/LeagueMapRankData.h"
#include "game/ui/league/worldmap/LeagueRankingMapCard.h"
#include "game/ui/league/worldmap/LeagueWorldRankingPanel.h"
#include "game/ui/league/worldmap/RankInfoPanelButton.h"
#include "game/ui/league/worldmap/RankInfoPanelsManager.h"
#include "game/ui/league/worldmap/RankMapCard.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Morvik;
using namespace Platform;
using ServerData::ELeagueRankId;

/// Remembers whether the main menu's pop-ups are held, and queues nothing.
class CPausableQueue final : public ILazyStartupQueue
{
public:
    int ActionsToExecute() const override { return 0; }
    // The action is taken over and destroyed on return, so nothing added here ever runs.
    void AddAction(std::unique_ptr<IStartupAction>) override {}
    // Follows the pause flag alone and leaves the reason string untouched.
    bool CanProcess(std::string&) const override { return !Paused; }
    void SetPaused(bool paused) override { Paused = paused; }

    bool Paused = false;
};

class CLeagueTabTest : public GameUiTests::CGameUiTest
{
protected:
    // The unlock level and the promoted menu's layout are in place before the scene loads.
    // Completing the tutorial and then the first mission reaches the overridden level; loading the
    // main menu again afterwards starts it with that progress.
    CLeagueTabTest()
    {
        // The league opens after the first mission.
        Player.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "1";
        AddMenuLayout(EMenuId::LeaguePromotedMenu, "league/league_promoted_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
        auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
        const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    CMainMenuHud& Hud() { return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu); }
    CLeagueTabContent& Tab() { return *Hud().GetTabContent<CLeagueTabContent>(EMainMenuHudTabId::League); }
    CLeagueWorldRankingPanel& World() { return Tab().LeagueWorldRankingPanel(); }
    CObject& Part(const std::string& path) { return *Tab().Object().FindPath(path); }
    OrvaneEngine::CUiButton& Button(const std::string& path) { return Part(path).RequireComponent<OrvaneEngine::CUiButton>(); }
    // Calls the button's click handler directly, so the button need not be in view or uncovered.
    // Tap, used where that matters, aims at a place in the window.
    void Press(const std::string& path) { Button(path).OnPointerClick(Pointer); }
    /// Long enough for the table's own animations, the player's card sliding to its place among them, which holds
    /// the input while it moves.
    void OpenTab(EMainMenuHudTabId tab)
    {
        Player.Bus.Send(COpenMainMenuTabCommandSignal(tab));
        Seconds(1.5f);
    }
    // Sets the league on the user's data only. The tests call it before opening the tab or the map
    // that is to show it.
    void PutPlayerIn(ELeagueRankId league) { User->Leagues().FirstSetup(league, 12, 3); }
    /// The visible rows' cards by league.
    std::vector<CRankMapCard*> VisibleCards()
    {
        std::vector<CRankMapCard*> cards;
        for (auto* row : Part("Panels/World/Map/Content").GetComponentsInChildren<CLeagueRankingMapCard>(false))
        {
            // A row can have no card in use, and such rows are left out, so the callers never get
            // a null card.
            if (row->CardInUse())
            {
                cards.push_back(row->CardInUse());
            }
        }
        return cards;
    }

    SPointerEventData Pointer;
};

TEST_F(CLeagueTabTest, TheTabOpensOnTheTableAndItsButtonsSwitchThePanels)
{
    // The callback holds its own share of the counter. The subscription is not tied to this
    // function, so a reference to a local could be left dangling if a signal came after the test
    // body has returned.
    auto switches = std::make_shared<int>(0);
    Player.Bus.Subscribe<CLeagueTabContentPanelSwitchedSignal>([switches](const CLeagueTabContentPanelSwitchedSignal&) { ++*switches; });
    OpenTab(EMainMenuHudTabId::League);
    EXPECT_TRUE(Tab().LeagueLeaderboardPanel().IsVisible());
    EXPECT_FALSE(World().IsVisible());
    // The shown panel's button cannot be pressed and is lit as the chosen one, never dimmed below the other.
    const auto expectChosen = [this](const std::string& chosen, const std::string& other)
    {
        EXPECT_FALSE(Button("Buttons/" + chosen).IsInteractable()) << chosen;
        EXPECT_TRUE(Button("Buttons/" + other).IsInteractable()) << other;
        EXPECT_EQ(Part("Buttons/" + chosen + "/Lit").RequireComponent<CCanvasGroup>().Alpha(), 1.0f) << chosen;
        EXPECT_EQ(Part("Buttons/" + other + "/Lit").RequireComponent<CCanvasGroup>().Alpha(), 0.0f) << other;
        // The chosen label must differ from white yet have one channel near full. A tint of (1,
        // 0.8, 0.3) passes, while the same hue dimmed to (0.6, 0.5, 0.2) fails on its brightest
        // channel.
        const SColor chosenLabel = Part("Buttons/" + chosen + "/Label").RequireComponent<OrvaneEngine::CUiComponentText>().Color();
        EXPECT_NE(chosenLabel, SColor::White()) << chosen;
        EXPECT_GE(std::max({chosenLabel.r, chosenLabel.g, chosenLabel.b}), 0.99f) << chosen << "'s name is drawn dim";
        EXPECT_EQ(Part("Buttons/" + other + "/Label").RequireComponent<OrvaneEngine::CUiComponentText>().Color(), SColor::White());
        EXPECT_EQ(Part("Buttons/" + chosen).RequireComponent<OrvaneEngine::CUiComponentImage>().Color(), SColor::White())
            << chosen << "'s face is drawn dim";
    };
    expectChosen("PlayerRank", "WorldRank");

    Tap(WindowCentre(Part("Buttons/WorldRank")));
    Seconds(0.5f);
    EXPECT_TRUE(World().IsVisible());
    EXPECT_FALSE(Tab().LeagueLeaderboardPanel().IsVisible());
    expectChosen("WorldRank", "PlayerRank");
    // A lower bound, since opening the tab may send the signal as well as pressing the button.
    EXPECT_GE(*switches, 2);

    // Leaving and coming back opens on the table again.
    OpenTab(EMainMenuHudTabId::Map);
    // The world map was the last panel shown before leaving, so this proves that the tab does not
    // remember it.
    OpenTab(EMainMenuHudTabId::League);
    EXPECT_TRUE(Tab().LeagueLeaderboardPanel().IsVisible());
    EXPECT_FALSE(World().IsVisible());
    ExpectTextsFit(Tab().Object());
}

TEST_F(CLeagueTabTest, TheMapListsTheLeaguesBelowTheTopAlternatingWithThoseAboveThePlayerGreyed)
{
    // Gold lies in the middle of the list, which gives the test leagues both above and below the
    // player.
    PutPlayerIn(ELeagueRankId::Gold);
    OpenTab(EMainMenuHudTabId::League);
    Press("Buttons/WorldRank");
    Seconds(0.5f);

    // From the highest row down. Godlike is absent because it is drawn by the Top card and not by
    // a row.
    const std::vector<ELeagueRankId> expected{ELeagueRankId::Legendary, ELeagueRankId::Mythic,   ELeagueRankId::Diamond,
                                              ELeagueRankId::Emerald,   ELeagueRankId::Platinum, ELeagueRankId::Gold,
                                              ELeagueRankId::Silver,    ELeagueRankId::Bronze};
    const auto& rows = World().Rows();
    ASSERT_EQ(rows.size(), expected.size()) << "the top league has a card of its own";
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        SCOPED_TRACE(EnumName(rows[index]->RankId));
        EXPECT_EQ(rows[index]->RankId, expected[index]);
        // Index 0, Legendary, stands on the left; index 5, Gold, on the right.
        EXPECT_EQ(rows[index]->IsLeftSide, index % 2 == 0) << "row 1 on the left, then alternating";
        EXPECT_EQ(rows[index]->IsPlayer, rows[index]->RankId == ELeagueRankId::Gold);
        // The enum's numbers rise with the league, so a plain comparison tells which ones lie
        // above the player.
        EXPECT_EQ(rows[index]->IsLock, static_cast<int>(rows[index]->RankId) > static_cast<int>(ELeagueRankId::Gold));
        EXPECT_EQ(rows[index]->PlayersCount, User->Leagues().GetFakeCountPlayersForRank(rows[index]->RankId));
    }
    // A tier is the row's number counted from 1: Gold at index 5 is 6 and Bronze at index 7 is 8.
    // Godlike and None have no row, and both give 1, the same as Legendary.
    EXPECT_EQ(World().PlayerRankTier(), 6);
    EXPECT_EQ(World().GetTierForRank(ELeagueRankId::Bronze), 8);
    EXPECT_EQ(World().GetTierForRank(ELeagueRankId::Godlike), 1);
    EXPECT_EQ(World().GetTierForRank(ELeagueRankId::None), 1);
    // The number falls as the league rises. Across these tests Bronze is 2006, Silver 1788, Gold
    // 1524 and Godlike 0.
    EXPECT_FLOAT_EQ(World().GetPathProgress(), 1524) << "the path is filled up to Gold";

    // The rows in view: a league above the player's wears a grey badge, the player's the marks.
    const auto cards = VisibleCards();
    // Without this the loop could run over no cards and prove nothing.
    ASSERT_FALSE(cards.empty());
    bool sawPlayer = false;
    for (auto* card : cards)
    {
        SCOPED_TRACE(EnumName(card->RankId()));
        EXPECT_EQ(card->IsIconGreyscale(), static_cast<int>(card->RankId()) > static_cast<int>(ELeagueRankId::Gold));
        EXPECT_EQ(card->ShowsPlayer(), card->RankId() == ELeagueRankId::Gold);
        // Gathers over all cards whether one wore the player's marks. The check after the loop
        // would fail if the map had opened somewhere else.
        sawPlayer = sawPlayer || card->ShowsPlayer();
        EXPECT_NE(card->CountText().find(" players"), std::string::npos) << card->CountText();
    }
    EXPECT_TRUE(sawPlayer) << "the map opens at the player's row";
    // The league tutorial's preview starts at the row below the top and scrolls back down to the player's.
    auto& scroller = Part("Panels/World/Map").RequireComponent<CVerticalContentScroller>();
    auto& content = Part("Panels/World/Map/Content").RequireComponent<CRectTransform>();
    // If both rows had the same target, the scroll checks below would pass without any movement.
    ASSERT_NE(scroller.GetTargetPosition(1), scroller.GetTargetPosition(6));
    World().PlayTutorialPreviewScroll(0.5f);
    // Read before any frame has run, so the jump to the first row has to happen inside the call
    // itself.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, scroller.GetTargetPosition(1));
    // Twice the scroll's half second, so it has come to rest at tier 6, Gold.
    Seconds(1);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, scroller.GetTargetPosition(6));

    // The top card is reached by its own path because it is not among the rows.
    auto& top = Part("Panels/World/Map/Content/Top/Card").RequireComponent<CRankMapCard>();
    EXPECT_EQ(top.RankId(), ELeagueRankId::Godlike);
    EXPECT_TRUE(top.IsIconGreyscale());
    EXPECT_FALSE(top.ShowsPlayer());
    ExpectTextsFit(World().Object());
}

TEST_F(CLeagueTabTest, APlayerInTheTopLeagueFillsThePathAndWearsTheTopCardsMarks)
{
    // The edge case: the player's league has no row, so the marks must go to the top card.
    PutPlayerIn(ELeagueRankId::Godlike);
    OpenTab(EMainMenuHudTabId::League);
    Press("Buttons/WorldRank");
    Seconds(0.5f);
    EXPECT_EQ(World().PlayerRankTier(), 1);
    EXPECT_FLOAT_EQ(World().GetPathProgress(), 0);
    auto& top = Part("Panels/World/Map/Content/Top/Card").RequireComponent<CRankMapCard>();
    EXPECT_FALSE(top.IsIconGreyscale());
    EXPECT_TRUE(top.ShowsPlayer());
    for (const auto& row : World().Rows())
    {
        // No league lies above Godlike, so no row is locked, and none is the player's own.
        EXPECT_FALSE(row->IsLock || row->IsPlayer) << EnumName(row->RankId);
    }
}

TEST_F(CLeagueTabTest, OneInfoPanelIsOpenAtATimeAndATouchElsewhereOrHidingClosesIt)
{
    OpenTab(EMainMenuHudTabId::League);
    Press("Buttons/WorldRank");
    Seconds(0.5f);
    // The manager holds the one open panel. The test checks it together with both buttons, since
    // the two views have to agree.
    auto& manager = Part("Panels/World").RequireComponent<CRankInfoPanelsManager>();
    auto& map = Part("Panels/World/MapInfo").RequireComponent<CRankInfoPanelButton>();
    auto& stats = Part("Panels/World/StatsInfo").RequireComponent<CRankInfoPanelButton>();
    EXPECT_FALSE(map.IsActive());
    EXPECT_FALSE(stats.IsActive());

    // Real taps here, because which object receives the touch is part of what is tested.
    Tap(WindowCentre(Part("Panels/World/MapInfo/MapInfoButton")));
    EXPECT_TRUE(map.IsActive());
    EXPECT_EQ(manager.OpenPanel(), &map);
    Tap(WindowCentre(Part("Panels/World/StatsInfo/StatsInfoButton")));
    EXPECT_FALSE(map.IsActive()) << "the second closes the first";
    EXPECT_TRUE(stats.IsActive());
    Tap(WindowCentre(Part("Panels/World/StatsInfo/StatsInfoButton")));
    EXPECT_FALSE(stats.IsActive()) << "its own disc again closes it";
    EXPECT_EQ(manager.OpenPanel(), nullptr);
    // With no panel open the background's button is off.
    EXPECT_FALSE(Button("Panels/World/InfoBackground").IsInteractable());

    Tap(WindowCentre(Part("Panels/World/MapInfo/MapInfoButton")));
    EXPECT_TRUE(map.IsActive());
    Tap(WindowCentre(Part("Panels/World/Map")));
    EXPECT_FALSE(map.IsActive()) << "a touch on the map closes it";

    Tap(WindowCentre(Part("Panels/World/MapInfo/MapInfoButton")));
    // Pressed directly while the panel is open, so that it is the switch to the table that closes
    // the panel and not a touch elsewhere.
    Press("Buttons/PlayerRank");
    EXPECT_FALSE(map.IsActive()) << "hiding the map closes it";
}

TEST_F(CLeagueTabTest, TheWorldRankingsCardShowsThePlayersOwnAvatarAsTheOtherScreensDo)
{
    // A new player has no avatar of their own: every screen shows the player's no-avatar picture, never the blank
    // portrait the opponents without a picture wear.
    struct SCase
    {
        ServerData::EAvatarIcon Icon;
        std::string Sprite;
    };
    // One case without an avatar and one with a chosen one, each with the name of the sprite
    // expected on the card.
    const std::vector<SCase> cases{{ServerData::EAvatarIcon::None, CUserAvatarHandler::NoAvatarSprite},
                                   {ServerData::EAvatarIcon::VeteranScoutAvatar, "icons/avatar_veteran_scout"}};
    for (const auto& [icon, sprite] : cases)
    {
        SCOPED_TRACE(EnumName(icon));
        User->Info().ChangeAvatar(icon);
        // Leaves the tab and comes back after each change of avatar, so the card is looked at
        // after a fresh opening.
        OpenTab(EMainMenuHudTabId::Map);
        OpenTab(EMainMenuHudTabId::League);
        Press("Buttons/WorldRank");
        Seconds(0.5f);
        const auto cards = Tab().Object().GetComponentsInChildren<CLeagueLeaderboardPlayerCard>(false);
        // Exactly one player card may be found while the map is shown. With the table's card among
        // them, front() could be the wrong one.
        ASSERT_EQ(cards.size(), 1u);
        const auto& shown = cards.front()->AvatarImage().Sprite();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Name(), sprite);
    }
}

TEST_F(CLeagueTabTest, TheMapsInfoDiscStandsClearOfEveryLeaguesCardWhereverTheMapIsScrolled)
{
    // A card at the map's right passes under its top right corner as the map scrolls: the top league's rows at a high
    // league, Emerald's neighbour at Emerald.
    const auto inWindow = [](CObject& object)
    {
        auto& rect = object.RequireComponent<CRectTransform>();
        // The conversion to window space can turn an axis round, so the two corners are sorted
        // again by taking the smaller and the larger of each coordinate.
        const vec2 a = rect.Canvas()->CanvasToWindow(rect.WorldRect().Min);
        const vec2 b = rect.Canvas()->CanvasToWindow(rect.WorldRect().Max());
        return SRect::FromMinMax(glm::min(a, b), glm::max(a, b));
    };
    // Each league opens the map at another place, which brings different cards near the disc.
    for (const auto league : {ELeagueRankId::Gold, ELeagueRankId::Emerald, ELeagueRankId::Mythic, ELeagueRankId::Godlike})
    {
        SCOPED_TRACE(EnumName(league));
        PutPlayerIn(league);
        OpenTab(EMainMenuHudTabId::League);
        Press("Buttons/WorldRank");
        Seconds(0.5f);
        const SRect disc = inWindow(Part("Panels/World/MapInfo/MapInfoButton"));
        const SRect viewport = inWindow(Part("Panels/World/Map"));
        EXPECT_FALSE(disc.Overlaps(viewport)) << "the map scrolls under the disc";
        for (auto* card : VisibleCards())
        {
            // Cut to the map's viewport, because a count that has scrolled past its edge should
            // not be held against the disc.
            const SRect count = inWindow(*card->Object().FindPath("Count")).Intersect(viewport);
            EXPECT_FALSE(disc.Overlaps(count)) << EnumName(card->RankId());
        }
        // The Top card is not in VisibleCards, which gathers from the rows, so it is measured
        // separately.
        const SRect top = inWindow(*Part("Panels/World/Map/Content/Top/Card").FindPath("Count")).Intersect(viewport);
        EXPECT_FALSE(disc.Overlaps(top));
        ExpectTextsFit(World().Object());
        if (league == ELeagueRankId::Emerald)
        {
            Shot("league_world_emerald");
        }
        // Back to the table for the next round: while the map is shown, its own button cannot be
        // pressed.
        Press("Buttons/PlayerRank");
    }
}

class CLeagueRevealTest : public CLeagueTabTest
{
protected:
    // The base fixture has loaded the main menu by now, so the HUD manager and the event system
    // can be handed over.
    CLeagueRevealTest() : Reveal(Resolve<CGameModeHudManager>(), Queue, Find<OrvaneEngine::CEventSystem>(), Player.Bus)
    {
        Reveal.Initialize();
        // The promotion has been booked: the player stands in the new league.
        PutPlayerIn(ELeagueRankId::Silver);
    }

    // Sends the signal that opens the promoted menu, without running a frame. A test can therefore
    // read the state the handler takes on at once.
    void Promote() { Player.Bus.Send(COpenLeaguePromotedMenuSignal(ELeagueRankId::Bronze, ELeagueRankId::Silver)); }
    void ClosePromotedMenu() { Player.Bus.Send(CCloseMenuSignal(EMenuId::LeaguePromotedMenu)); }
    /// Whether the reveal holds its lock on input.
    bool Locked()
    {
        for (auto* lock : Find<OrvaneEngine::CEventSystem>().GetHighestLayerLocks())
        {
            // The lock is told apart by its name. The list holds the locks of the highest layer,
            // so while another lock sits above it the reveal's own may not be found.
            if (lock->Name() == "CLeagueRankUpRevealHandler")
            {
                return true;
            }
        }
        return false;
    }

    // Declared before Reveal, which is given it on construction: members are built in this order
    // and destroyed in reverse, so the queue outlives the handler.
    CPausableQueue Queue;
    CLeagueRankUpRevealHandler Reveal;
};

TEST_F(CLeagueRevealTest, BehindThePromotedMenuTheMapShowsTheOldLeagueThenClimbsAndThePopUpsWaitForTheMapTab)
{
    using EState = CLeagueRankUpRevealHandler::ERevealState;
    Promote();
    // Enough for the menu to open and for the half second after it, by which the tab and the map
    // are prepared behind the menu.
    Seconds(1.5f);
    ASSERT_EQ(Reveal.State(), EState::WaitingForPromotedMenuClose);
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::League);
    EXPECT_TRUE(World().IsVisible());
    // The user's data already says Silver. The map has to hold the old league's 2006 until the
    // menu closes, or there would be nothing left to climb.
    EXPECT_FLOAT_EQ(World().GetPathProgress(), 2006) << "the map waits at Bronze";

    ClosePromotedMenu();
    Seconds(1);
    EXPECT_EQ(Reveal.State(), EState::WaitingForMapTab);
    // The pop-ups are held from the reveal on, and the lock below keeps the player from switching
    // tabs in the middle of it.
    EXPECT_TRUE(Queue.Paused);
    EXPECT_TRUE(Locked()) << "input waits for the reveal";
    // The climb from 2006 to 1788 ends in this time. The lock goes with it, but the pause stays
    // until the map tab is opened.
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(World().GetPathProgress(), 1788) << "filled up to Silver";
    EXPECT_FALSE(Locked());

    // A promotion while the reveal waits for the map tab is not staged again.
    Promote();
    // Restaging would have put the state back to WaitingForPromotedMenuOpen.
    EXPECT_EQ(Reveal.State(), EState::WaitingForMapTab);
    // Another tab leaves the pop-ups waiting; only the map lets them go.
    OpenTab(EMainMenuHudTabId::Armoury);
    EXPECT_TRUE(Queue.Paused);
    OpenTab(EMainMenuHudTabId::Map);
    EXPECT_FALSE(Queue.Paused);
    EXPECT_EQ(Reveal.State(), EState::None);

    // The next promotion is staged again.
    Promote();
    // The handler is back at None, so the signal is taken up at once, before any frame has run.
    EXPECT_EQ(Reveal.State(), EState::WaitingForPromotedMenuOpen);
}

TEST_F(CLeagueRevealTest, AMenuClosedBeforeTheDelayPreparesAtCloseAndAMissionResetsEverything)
{
    using EState = CLeagueRankUpRevealHandler::ERevealState;
    Promote();
    // Long enough for the menu to open, short of the half second after it.
    for (int frame = 0; frame < 120 && Reveal.State() != EState::WaitingForPromotedMenuClose; ++frame)
    {
        Frame();
    }
    // The loop gives up after 120 frames, so a state that is never reached fails here instead of
    // hanging the test.
    ASSERT_EQ(Reveal.State(), EState::WaitingForPromotedMenuClose);
    // The menu is open but the delay has not run out. This is the gap the test needs: closing now
    // has to make the preparation happen at closing time.
    EXPECT_FALSE(Reveal.IsRevealPrepared());
    ClosePromotedMenu();
    for (int frame = 0; frame < 120 && Reveal.State() != EState::WaitingForMapTab; ++frame)
    {
        Frame();
    }
    ASSERT_EQ(Reveal.State(), EState::WaitingForMapTab);
    EXPECT_TRUE(Reveal.IsRevealPrepared()) << "prepared at close time";
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::League);
    EXPECT_TRUE(Queue.Paused);
    // Once the tab's own switch has let go of its lock, the reveal's is the one that holds input.
    Seconds(0.5f);
    EXPECT_TRUE(World().IsVisible());
    EXPECT_TRUE(World().IsRevealPlaying()) << "the reveal plays at once";
    EXPECT_TRUE(Locked());

    // Hiding the map during the reveal ends it at once, and its end lets input go.
    Press("Buttons/PlayerRank");
    // No frame runs after the press, so the reveal has to end and release its lock within the
    // hiding itself.
    EXPECT_FALSE(World().IsRevealPlaying());
    EXPECT_FALSE(Locked());

    // Leaving the main menu, as a mission's loading does.
    LoadMode(std::make_shared<CNullGameMode>());
    // The state was WaitingForMapTab, which otherwise ends on the map tab. Leaving the mode has to
    // clear it and also lift the pause, or the pop-ups would stay held.
    EXPECT_EQ(Reveal.State(), EState::None);
    EXPECT_FALSE(Queue.Paused);
    EXPECT_FALSE(Locked());
}

TEST_F(CLeagueRevealTest, ATabSlideUnderWayWhenTheDelayEndsPutsThePreparationOffUntilItEnds)
{
    Promote();
    for (int frame = 0; frame < 120 && Reveal.State() != CLeagueRankUpRevealHandler::ERevealState::WaitingForPromotedMenuClose; ++frame)
    {
        Frame();
    }
    // Only the start signal is sent and no tab really slides. The handler has to go by the
    // signals, and the test decides when the slide ends.
    Player.Bus.Send(CMainMenuTabAnimationStartSignal());
    // Twice the half-second delay, so only the announced slide can still be holding the
    // preparation back.
    Seconds(1);
    EXPECT_FALSE(Reveal.IsRevealPrepared());
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::Map);
    // The preparation that was put off goes ahead after this signal, with no new promotion needed.
    Player.Bus.Send(CMainMenuTabAnimationCompleteSignal());
    Seconds(0.5f);
    EXPECT_TRUE(Reveal.IsRevealPrepared());
    EXPECT_EQ(Hud().ActiveTab(), EMainMenuHudTabId::League);
    EXPECT_TRUE(World().IsVisible());
}

} // namespace
