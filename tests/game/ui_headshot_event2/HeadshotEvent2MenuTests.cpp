/*
 * Drives the headshot event's second screen in a loaded menu scene by sending menu, connection and
 * event signals over the player's bus and moving the device clock. The fixture starts the event
 * and records the menus and prizes requested on the bus, so a test can check both what the screen
 * shows and what it asks for. A test usually prepares the event, the weapons or the saved
 * variables first, then opens the screen, lets time run and reads the parts by path. The last test
 * needs no scene and checks the flying row's arithmetic alone.
 */
#include "game/ui/headshot/event2/HeadshotEvent2Menu.h"

#include "platform/core/DeviceClock.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/time/UnixTime.h"
#include "data/values/EGlobalVariable.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/headshot/event2/Headshot2LeaderboardAnimator.h"
#include "game/ui/headshot/event2/Headshot2LeaderboardRewardCard.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardsManager.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardsLeaderboardPanel.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"
#include "support/LogCapture.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace HeadshotEvent2Tests
{

using namespace GameUiTests;
using ServerData::EGlobalVariable;

namespace
{

/// The headshot event's second screen over the main menu, on a player whose event runs.
class CHeadshotEvent2MenuTest : public CGameUiTest
{
protected:
    // The order matters: the campaign wins come before the handler's tick that starts the event,
    // and the sprites are registered before the scene that draws them is loaded. A failed
    // assertion here is fatal, so gtest does not run the test body on a player without an active
    // event.
    void SetUp() override
    {
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 10);
        Player.Get<CHeadshotManiaEventHandler>().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
        // The pictures of this screen, of the prize dialog over it and of the claim-prize menu after it.
        for (const char* atlas : {"headshot_event2", "headshot_queue", "claimprize"})
        {
            AddAtlasSprites(atlas);
        }
        TestSupport::AddSpriteFile(Ui.Sprites(), "luckywheel/spark", ContentPath("layouts/luckywheel/sprites/spark.svg"));
        // Online: the leaderboard shows.
        Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
        LoadMenuScene({{EMenuId::HeadshotEvent2Menu, "headshot/event2/headshot_event2_menu"},
                       {EMenuId::HeadshotEventRewardDialogMenu, "headshot/queue/headshot_event_reward_dialog_menu"},
                       {EMenuId::ClaimPrizeMenu, "claimprize/claim_prize_menu"}});
        // Both recorders subscribe once the scene is loaded, so the lists start empty and hold
        // only what is requested from here on.
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Requested.push_back(signal.MenuId); });
        Player.Bus.Subscribe<COpenClaimPrizeSignal>([this](const COpenClaimPrizeSignal& signal) { Prizes.push_back(signal.Context); });
    }

    /// Every picture an atlas lists by file and name.
    void AddAtlasSprites(const std::string& atlas)
    {
        // A line holding "file: a/b.svg, name: prize," gives a/b.svg as the first group and prize
        // as the second. Each value ends at its comma, so an entry must have one after the name as
        // well.
        const std::regex entry(R"(file: ([^,]+), name: ([^,]+),)");
        std::ifstream file(ContentPath("atlases/" + atlas + ".yaml"));
        for (std::string line; std::getline(file, line);)
        {
            std::smatch match;
            // Lines that do not match are passed over. The picture is registered under its atlas
            // name, with the listed file resolved against the content folder.
            if (std::regex_search(line, match, entry))
            {
                TestSupport::AddSpriteFile(Ui.Sprites(), match[2].str(), ContentPath(match[1].str()));
            }
        }
    }
    CHeadshotManiaFakeEvent& Event() { return Player.Get<CUserFakeEvents>().HeadshotMania(); }
    CHeadshotEvent2Menu& Menu() const { return Find<CHeadshotEvent2Menu>(); }
    // The path is relative to the menu's own object and the result is dereferenced at once, so it
    // must name a part that exists in the layout.
    CObject& Part(const std::string& path) const { return *Menu().Object().FindPath(path); }
    CHeadshot2LeaderboardAnimator& Animator() const { return Find<CHeadshot2LeaderboardAnimator>(); }
    CUserGlobalVariables& Variables() const { return User->GlobalVariables(); }
    // Gives -1 for a variable that was never stored, which cannot be mistaken for a rank, as ranks
    // count from 1.
    int Variable(EGlobalVariable id) const
    {
        const CGlobalVariable* variable = nullptr;
        return Variables().TryGetValue(id, variable) ? variable->IntValue() : -1;
    }
    // The wait lets the opening run to its end. A test that has to look at the first frames sends
    // the signal itself instead.
    void Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEvent2Menu));
        Seconds(0.6f);
    }
    void Close()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::HeadshotEvent2Menu));
        Seconds(0.6f);
    }
    // The recorder also catches the signal that Open() sends for the screen itself, so the
    // dialog's requests have to be counted by their id.
    std::size_t RewardRequests() const
    {
        return static_cast<std::size_t>(std::count(Requested.begin(), Requested.end(), EMenuId::HeadshotEventRewardDialogMenu));
    }

    // Ids of the menus asked for on the bus, in order and with repeats, whether the test or the
    // game sent the signal.
    std::vector<EMenuId> Requested;
    // One entry for each request to open the claim-prize menu; a test that closes the screen more
    // than once clears it in between.
    std::vector<EClaimPrizeContext> Prizes;
};

} // namespace

TEST_F(CHeadshotEvent2MenuTest, TheScreenShowsThePoolTheMilestonesAndTheRanksAndOffersThePrizeDialogOnceInALife)
{
    Open();
    ASSERT_TRUE((Menu().State() == EMenuState::Opened));
    EXPECT_TRUE(Part("Header/Countdown").ActiveSelf());
    EXPECT_FALSE(Part("Header/Ended").ActiveSelf());
    EXPECT_FALSE(Part("Header/NoConnection").ActiveSelf());
    // Soft and hard currency and the rifle the player lacks, which the info button then explains.
    EXPECT_EQ(Find<CRewardsPanel>().Rewards().size(), 2u);
    EXPECT_TRUE(Menu().CanShowWeaponReward());
    EXPECT_TRUE(Part("Header/Info").ActiveSelf());
    EXPECT_TRUE(Find<CHeadshotEvent2PersonalRewardsManager>().IsVisible());
    EXPECT_FALSE(Part("Finished").RequireComponent<CMonoPanel>().IsVisible());
    EXPECT_FALSE(Find<CHeadshotRewardsLeaderboardPanel>().ItemsProvider().UsedItems().Empty());
    EXPECT_EQ(RewardRequests(), 1u);
    // The saved flag is set by the first opening, and the second opening below must respect it.
    EXPECT_TRUE(Variables().GetOrCreate(EGlobalVariable::HeadshotEventPopUpSeen).BoolValue());

    Close();
    Open();
    // The count runs over the whole test, so staying at 1 after a second opening means that this
    // opening asked for nothing.
    EXPECT_EQ(RewardRequests(), 1u) << "the dialog is offered on the first opening only";
    Close();
    EXPECT_TRUE(Prizes.empty()) << "a running event has no prize to hand over";
}

TEST_F(CHeadshotEvent2MenuTest, AnOwnedPrizeRifleIsLeftOutOfThePoolAndTheInfoButtonHides)
{
    const auto* rifle = Player.Get<CHeadshotManiaEventHandler>().TryGetRewardWeaponConfig();
    ASSERT_NE(rifle, nullptr);
    // The rifle has to be owned before the screen opens, because the pool and the info button are
    // checked as the opening leaves them.
    Player.Get<CUserWeapons>().AddDynamicWeapon(rifle->Id(), 5, false);
    ASSERT_TRUE(Player.Get<CUserWeapons>().IsOwnedAtCurrentTier(rifle->Id()));
    Open();
    EXPECT_FALSE(Menu().CanShowWeaponReward());
    EXPECT_FALSE(Part("Header/Info").ActiveSelf());
    // The event's own pool still ends with the rifle; it is the screen's list that must leave it
    // out, so each shown reward is compared with the pool's last one.
    for (const auto& reward : Menu().TotalRewards())
    {
        EXPECT_NE(reward->Id(), Event().PrizePoolRewards().back()->Id());
    }
}

TEST_F(CHeadshotEvent2MenuTest, AfterTheEndTheFinishedPanelStandsInTheStripsPlaceAndClosingHandsThePrizeOver)
{
    // Sets the state directly and leaves the clock alone, so the screen meets an event that is
    // already over when it opens.
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    Open();
    EXPECT_TRUE(Part("Finished").RequireComponent<CMonoPanel>().IsVisible());
    EXPECT_FALSE(Find<CHeadshotEvent2PersonalRewardsManager>().IsVisible());
    EXPECT_TRUE(Part("Header/Ended").ActiveSelf());
    EXPECT_FALSE(Part("Header/Countdown").ActiveSelf());
    Close();
    // Comparing the whole list checks the context and also that closing asked for the prize
    // exactly once.
    EXPECT_EQ(Prizes, std::vector<EClaimPrizeContext>{EClaimPrizeContext::HeadshotMania});
}

TEST_F(CHeadshotEvent2MenuTest, TheEndComingWhileTheScreenIsOpenTurnsTheHeaderAndThePanels)
{
    struct SCase
    {
        const char* Name;
        // How far beyond the event's end the clock is put: 500 stays within the countdown's last
        // second, 3'600'000 is a full hour past it.
        std::int64_t PastTheEndMs;
    };
    // The countdown calls back within its last second; a clock that jumps further is met by the event's refresh.
    for (const SCase& c : {SCase{"reached", 500}, SCase{"jumped past", 3'600'000}})
    {
        SCOPED_TRACE(c.Name);
        Event().SetEventState(EHeadshotManiaEventState::Active);
        Open();
        ASSERT_TRUE(Part("Header/Countdown").ActiveSelf());
        // The next state's start is in seconds and the clock in milliseconds, hence the factor of
        // 1000. With 90 seconds left this gives 90000, and the first case then advances the clock
        // by 90500.
        const auto left = Event().NextStateStartTime().InSeconds * 1000 - OrvaneEngine::CUnixTime::TimestampInMs();
        Platform::CDeviceClock::Advance(std::chrono::milliseconds(left + c.PastTheEndMs));
        Frames(2);
        // Only the short step is expected to turn the header by itself. After the hour's jump the
        // header is checked once the refresh signal has been sent.
        if (c.PastTheEndMs < 1000)
        {
            EXPECT_TRUE(Part("Header/Ended").ActiveSelf()) << "the countdown's own end";
        }
        // The state is changed before the signal goes out, so a listener that asks the event while
        // handling it already finds the results pending. No frame runs before the checks below, so
        // the screen has to turn during the send.
        Event().SetEventState(EHeadshotManiaEventState::PendingResults);
        Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::PendingResults));
        EXPECT_FALSE(Part("Header/Countdown").ActiveSelf());
        EXPECT_TRUE(Part("Header/Ended").ActiveSelf());
        EXPECT_TRUE(Part("Finished").RequireComponent<CMonoPanel>().IsVisible());
        EXPECT_FALSE(Find<CHeadshotEvent2PersonalRewardsManager>().IsVisible());
        Close();
        EXPECT_EQ(Prizes.size(), 1u);
        Prizes.clear();
        // The clock is not wound back between the cases, so the next change must lie ahead again
        // before the second case can expect a running countdown.
        Event().SetNextStateStartTime(Event().CurrentStateTotalDurationInSeconds() + 7200);
    }
}

TEST_F(CHeadshotEvent2MenuTest, TheEndMetWhileTheListShowsLaysItOutOnTheFinalStandingsThePrizeIsPaidFrom)
{
    // Opened on the last refresh's standings; the clock then passes the end, and the board grows once more.
    Open();
    auto& panel = Find<CHeadshotRewardsLeaderboardPanel>();
    // The rank is copied out now, because the panel's data is expected to change once the final
    // standings are laid out.
    const int shown = panel.GetPlayerData()->Position;
    const auto left = Event().NextStateStartTime().InSeconds * 1000 - OrvaneEngine::CUnixTime::TimestampInMs();
    Platform::CDeviceClock::Advance(std::chrono::milliseconds(left + 1000));
    // SetUp ticked the handler at one refresh period; twice that value is the next multiple, at
    // which it refreshes the event and notices the end.
    Player.Get<CHeadshotManiaEventHandler>().Tick(2 * CHeadshotManiaEventHandler::EventRefreshRateInFrames);
    ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::PendingResults);
    const int final = Event().Leaderboard().PlayerPosition()->Position();
    ASSERT_NE(final, shown) << "the bots' last growth passes the player";
    // The pause before the flight, the flight itself and a margin. For a fall of 10 ranks that is
    // 0.2 + 0.5 + 0.3, one second in all.
    Seconds(0.2f + CHeadshot2LeaderboardAnimator::MoveDuration(final - shown) + 0.3f);
    EXPECT_EQ(panel.GetPlayerData()->Position, final);
    EXPECT_EQ(Variable(EGlobalVariable::HeadshotEvent2PlayerPosition), final) << "the row flew to the final rank";
}

TEST_F(CHeadshotEvent2MenuTest, TheRowFliesFromTheRankSeenLastAndARankBeyondTheBoardStartsAtItsLastRow)
{
    const int rows = static_cast<int>(Event().Leaderboard().Positions().size());
    const int current = Event().Leaderboard().PlayerPosition()->Position();
    // The player must stand above the last row, otherwise a flight starting there would have no
    // distance to cover.
    ASSERT_LT(current, rows);
    Variables().SetVariable(EGlobalVariable::HeadshotEventVisited, true);
    // A damaged record: a rank past the board's end.
    Variables().SetVariable(EGlobalVariable::HeadshotEvent2PlayerPosition, rows + 40);
    // The capture starts just before the opening, so the single warning expected below belongs to
    // the damaged rank.
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    // Sent by hand because Open() waits 0.6 seconds, and a flight of few ranks could be over by
    // then.
    Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEvent2Menu));
    Frames(3);
    EXPECT_TRUE(Animator().IsPlaying());
    EXPECT_EQ(warnings.Lines().size(), 1u);
    // The distance is counted from the last row, not from the stored rank. With 100 rows and the
    // player at 30 the row flies 70 ranks in 3.5 seconds, although the record says 140.
    Seconds(0.2f + CHeadshot2LeaderboardAnimator::MoveDuration(rows - current) + 0.3f);
    EXPECT_FALSE(Animator().IsPlaying());
    EXPECT_EQ(Variable(EGlobalVariable::HeadshotEvent2PlayerPosition), current);
    EXPECT_TRUE(Find<CHeadshotRewardsLeaderboardPanel>().CanShowPlayerCard()) << "the list's own row shows again";
}

TEST_F(CHeadshotEvent2MenuTest, ABoardShorterThanItsViewStaysAtItsTopWhateverRankIsCentred)
{
    auto& board = Event().Leaderboard();
    // The three rows are copied into a list of their own first, so Populate is not handed a range
    // of the very board it changes.
    CHeadshotManiaPositions rows(board.Positions().begin(), board.Positions().begin() + 3);
    board.Populate(rows);
    board.SortPositions();
    Open();
    auto& scroller = Find<CVerticalContentScroller>();
    for (int rank = 1; rank <= 3; ++rank)
    {
        scroller.ScrollToTier(rank);
        // The computed target and the content's actual place are checked separately: a short list
        // must neither aim below its top nor be moved there.
        EXPECT_FLOAT_EQ(scroller.GetTargetPosition(rank), 0.0f);
        EXPECT_FLOAT_EQ(Part("Board/List/Content").RequireComponent<CRectTransform>().AnchoredPosition().y, 0.0f);
    }
}

TEST_F(CHeadshotEvent2MenuTest, WithoutThePlayersRowTheHeaderSaysSoAndNoRowFlies)
{
    Variables().SetVariable(EGlobalVariable::HeadshotEventVisited, true);
    // A rank from an earlier visit is on record, so a starting point for the flight exists and
    // only the player's missing row can keep it from playing.
    Variables().SetVariable(EGlobalVariable::HeadshotEvent2PlayerPosition, 7);
    Event().Leaderboard().Clear();
    Open();
    ASSERT_TRUE((Menu().State() == EMenuState::Opened));
    EXPECT_TRUE(Part("Header/NoConnection").ActiveSelf());
    EXPECT_FALSE(Part("Header/Countdown").ActiveSelf());
    EXPECT_FALSE(Animator().IsPlaying());
    Close();
    // Closing must also get through without a player's row to read a rank from.
    EXPECT_FALSE((Menu().State() == EMenuState::Opened));
}

TEST_F(CHeadshotEvent2MenuTest, TheFlyingRowCoversTheListsRowOfEachRankAsTheScreenLaysThemOut)
{
    Open();
    // The flight places its copy by its own row pitch; the list lays its rows out by the layout's cell and spacing.
    // Wherever the copy is put for a rank, it must lie exactly over that rank's row, or it lands beside the row it
    // stands for.
    auto& copy = Part("Board/List/Content/FlyCard").RequireComponent<CRectTransform>();
    int checked = 0;
    for (const auto& [data, view] : Part("Board/List/Content/Rows").RequireComponent<CPooledViewItemProvider>().UsedItems())
    {
        auto* row = dynamic_cast<CHeadshot2LeaderboardRewardCard*>(view->Object);
        // The provider may hold views of other kinds, and pooled ones that are switched off;
        // neither stands for a visible rank.
        if (!row || !row->Object().ActiveInHierarchy())
        {
            continue;
        }
        const auto at = Animator().GetCardPositionByTier(row->Position());
        copy.SetAnchoredPosition({at.x, at.y});
        // The copy and the rows hang under different parents, so their anchored positions cannot
        // be compared directly; world rectangles can.
        const auto rowRect = CRectTransform::Of(row->Object()).WorldRect();
        const auto copyRect = copy.WorldRect();
        EXPECT_NEAR(copyRect.Center().y, rowRect.Center().y, 0.5f) << "rank " << row->Position();
        EXPECT_NEAR(copyRect.Center().x, rowRect.Center().x, 0.5f) << "rank " << row->Position();
        ++checked;
    }
    // Guards against a loop that skipped every view and so compared nothing.
    EXPECT_GE(checked, 5);
}

TEST(HeadshotEvent2Flight, TheFlyingRowKeepsTheListsRowPitchAndTakesAFifthOfASecondAtLeast)
{
    CHeadshot2LeaderboardAnimator animator;
    // Rows of 140 with 10 above each, as the list lays them out.
    EXPECT_FLOAT_EQ(animator.GetCardPositionByTier(12).y, -(140.0f * 11 + 10.0f * 12));
    EXPECT_FLOAT_EQ(animator.GetCardPositionByTier(5).y, -(140.0f * 4 + 10.0f * 5));
    EXPECT_FLOAT_EQ(animator.GetCardPositionByTier(1).y, -10.0f);
    // Seven ranks at 0.05 seconds each take 0.35. A single rank would take 0.05 and is raised to
    // the floor of 0.2, while 100 ranks take the full 5 seconds with no upper limit reached.
    EXPECT_FLOAT_EQ(CHeadshot2LeaderboardAnimator::MoveDuration(7), 0.35f);
    EXPECT_FLOAT_EQ(CHeadshot2LeaderboardAnimator::MoveDuration(1), 0.2f);
    EXPECT_FLOAT_EQ(CHeadshot2LeaderboardAnimator::MoveDuration(100), 5.0f);
}

} // namespace HeadshotEvent2Tests
