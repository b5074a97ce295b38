/*
 * Opens the headshot event menu over a running event and checks which panel it shows, what the
 * panel says and what follows when it is closed or claimed. A test first shapes the event, through
 * its leaderboard rows, prize pool, state and the connection, then opens the menu and reads
 * objects by their path in the layout. The menu picks among tiers, rewards and offline panels from
 * that state, so the state is set before opening unless the change while open is the point. Tests
 * about the first frames send the open signal themselves, since Open lets a second of animation
 * pass. Signals for claims and opened menus are recorded for the whole test.
 */
#include "game/ui/headshot/HeadshotEventMenu.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/TagValueEntity.h"
#include "game/clock/LocalTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/headshot/HeadshotEventMenuDisplayCounter.h"
#include "game/ui/headshot/leaderboards/HeadshotLeaderboardRewardCard.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardsLeaderboardPanel.h"
#include "game/ui/headshot/leaderboards/HeadshotTierCard.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardPanel.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardUserCard.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"
#include "support/SceneTeardown.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace HeadshotEventMenuTests
{

using namespace GameUiTests;
using ServerData::EValueEntity;
using P = Morvik::CHeadshotManiaLeaderboardPosition;

/// The first layout of the headshot event, over a base scene with an event that runs.
class CHeadshotEventMenuTest : public CGameUiTest
{
protected:
    CHeadshotEventMenuTest()
    {
        // The layout's own sprites, as its atlas names and slices them.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/headshot/event1/sprites"), "headshot1/",
                                     {.Borders = {{"track", vec4(24, 0, 24, 0)}}});
        // The claim-prize menu that closing an ended event leads to, and the reward dialog.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/claimprize/sprites"), "claimprize/");
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/headshot/queue/sprites"), "headshot/queue/",
                                     {.Borders = {{"bar_*", vec4(20, 0, 20, 0)}}});
        // Keeps the event on its first layout, the one whose sprites and menus are loaded here.
        Player.Remote.Overrides[ERemoteConfigKey::HeadshotManiaEvent2Variant] = "false";
        LoadMenuScene({{EMenuId::HeadshotEventMenu, "headshot/headshot_event_menu"},
                       {EMenuId::ClaimPrizeMenu, "claimprize/claim_prize_menu"},
                       {EMenuId::HeadshotEventRewardDialogMenu, "headshot/queue/headshot_event_reward_dialog_menu"}});
        // The recorders are in place before any menu opens, so they also hold the opening signals
        // the tests send themselves.
        Player.Bus.Subscribe<COpenClaimPrizeSignal>([this](const COpenClaimPrizeSignal& signal) { Claims.push_back(signal.Context); });
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
        // Without a connection the menu would show its offline panel whatever the event's state,
        // so the fixture starts connected and the offline tests send their own signal.
        Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
        // The wins come before the handler's tick, so the tick already sees a player ten missions
        // into the campaign.
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 10);
        Player.Get<CHeadshotManiaEventHandler>().Tick(1);
        // The reward dialog is its own screen; these tests look at the menu alone.
        User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::HeadshotEventVisited, true);
    }
    CHeadshotManiaFakeEvent& Event() { return Player.Get<CUserFakeEvents>().HeadshotMania(); }
    // Waits a second so that slides, the rolling counter and the panel's entrance are over before
    // a test reads them. The menu is found anew on each call.
    CHeadshotEventMenu& Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEventMenu));
        Seconds(1);
        return Find<CHeadshotEventMenu>();
    }
    void Close()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::HeadshotEventMenu));
        Seconds(0.5f);
    }
    /// Rows of the player and bots with these headshots, the player's flagged; ranks follow the order given.
    void SetRows(std::vector<std::pair<bool, int>> rows)
    {
        // The order given is the order of the ranks: the first pair gets rank 1, the second rank
        // 2. The headshot count fills two arguments of a row. These are new row objects on each
        // call, so an avatar's remembered place on its track does not carry over; to move a player
        // already seen, change the row in place with SetHeadshotCount.
        CHeadshotManiaPositions positions;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            positions.push_back(std::make_shared<P>(static_cast<int>(i) + 1, rows[i].first, rows[i].second, rows[i].second,
                                                    OrvaneEngine::CTimeValue(0), static_cast<int>(i) - 1, false,
                                                    ServerData::EFakeEventBotType::Standard, 0));
        }
        Event().Leaderboard().Populate(std::move(positions));
    }
    static std::string Text(CObject& root, const std::string& path)
    {
        return root.FindPath(path)->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    }
    // Counts the currency slots under an object that are in use, not the slots laid out, so a test
    // can compare the two.
    static std::size_t ActiveCurrencies(const CObject& root)
    {
        std::size_t count = 0;
        for (auto* slot : root.GetComponentsInChildren<CLeaderboardCurrencyReward>(false))
        {
            count += slot->IsActive() ? 1 : 0;
        }
        return count;
    }

    // One entry for each claim signal, which lets a test tell a claim sent twice from one sent
    // once.
    std::vector<EClaimPrizeContext> Claims;
    std::vector<EMenuId> Opened;
};

TEST_F(CHeadshotEventMenuTest, WhileTheEventRunsTheTiersStandHighestFirstWithThePlayersShareAndPrize)
{
    // The top tier has no upper bound: 250 headshots stand in it.
    SetRows({{false, 250}, {false, 60}, {true, 40}, {false, 35}, {false, 2}, {false, 2}, {false, 2}});
    auto& menu = Open();
    ASSERT_NE(menu.ActivePanel(), nullptr);
    EXPECT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Tiers));
    EXPECT_TRUE(menu.ActivePanel()->IsVisible());
    EXPECT_FALSE(menu.FindPanel(EHeadshotEventMenuPanelType::Rewards)->IsVisible());

    // Cards run from the highest tier down, so index 0 is tier 6, index 3 is tier 3 and index 5 is
    // tier 1.
    auto& tiers = Find<CHeadshotTierLeaderboardPanel>();
    const auto cards = tiers.Cards();
    ASSERT_EQ(cards.size(), 6u);
    std::vector<int> order;
    for (auto* card : cards)
    {
        order.push_back(card->Data()->Tier());
    }
    EXPECT_EQ(order, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    // Tier 6 (120 up) holds the leader, tier 3 (30 to 49) the player and the bot on 35; the player is drawn last.
    ASSERT_EQ(cards[0]->Users().size(), 1u);
    const auto tier3 = cards[3]->Users();
    ASSERT_EQ(tier3.size(), 2u);
    EXPECT_TRUE(tier3.back()->IsPlayer());
    // Later siblings are drawn over earlier ones, so the last index keeps the player's avatar
    // visible where it overlaps a bot's.
    EXPECT_EQ(tier3.back()->Object().SiblingIndex(), tier3.size() - 1);
    // Three bots on two headshots stand on one spot of tier 1: one rank shows, not three piled up.
    ASSERT_EQ(cards[5]->Users().size(), 3u);
    // Counts the rank texts that are really on screen; the others may exist as objects but must be
    // hidden.
    std::size_t ranks = 0;
    for (auto* number : cards[5]->Object().FindPath("Track/Numbers")->GetComponentsInChildren<OrvaneEngine::CUiComponentText>(false))
    {
        ranks += number->Object().ActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(ranks, 1u);

    // The third place's share is 5 percent of each prize, one decimal, and the prize is its share of the pool.
    EXPECT_EQ(Text(menu.Object(), "Main/Body/Rewards/YourRewards"), "Your prize: 5.0% of the pool");
    // Both currencies of the pool appear in the player's prize, and the no-connection title stays
    // away while there is a row for the player.
    EXPECT_EQ(ActiveCurrencies(*menu.Object().FindPath("Main/Body/Rewards/Prize")), 2u);
    EXPECT_FALSE(menu.Object().FindPath("Main/Body/Rewards/Prize/NoConnection")->ActiveSelf());
    ExpectTextsFit(menu.Object());
    Shot("headshot_event_tiers");

    Close();
    EXPECT_TRUE(Claims.empty()) << "a running event has no prize to hand over";
}

TEST_F(CHeadshotEventMenuTest, ReopenedThePlayersAvatarSlidesOnFromWhereItWasSeenAndAClimbedTierBursts)
{
    SetRows({{false, 60}, {true, 35}});
    Open();
    // Finds the player's avatar and the tier card that holds it, or two null pointers when no card
    // shows the player. It is a lambda because the lookup is repeated after the menu reopens, when
    // the avatars may be other objects.
    const auto playerCard = [this]
    {
        for (auto* card : Find<CHeadshotTierLeaderboardPanel>().Cards())
        {
            for (auto* user : card->Users())
            {
                if (user->IsPlayer())
                {
                    return std::make_pair(card, user);
                }
            }
        }
        return std::make_pair<CHeadshotTierCard*, CHeadshotTierLeaderboardUserCard*>(nullptr, nullptr);
    };
    auto [tier, avatar] = playerCard();
    ASSERT_NE(avatar, nullptr);
    // Positions are checked as fractions of this length, so the test does not depend on the
    // layout's width. The fraction is the headshots above the tier's lower bound over the tier's
    // span: 35 gives (35 - 30) / (49 - 30), or 5/19.
    const float length = avatar->TrackLength();
    ASSERT_GT(length, 0);
    // 35 of tier 3's 30 to 49.
    EXPECT_NEAR(avatar->RectTransform().AnchoredPosition().x, length * 5 / 19, 0.5f);
    Close();

    // Changes the row in place because the last seen position belongs to the row object; new rows
    // from SetRows would start at the left end. 45 is still in tier 3, so the burst below comes
    // from the tier-up variable and not from a real change of tier.
    Event().Leaderboard().PlayerPosition()->SetHeadshotCount(45);
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::HeadshotEventLeaderboardTierUp, true);
    // Sent directly, since Open would wait a second and the slide would already be over.
    Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEventMenu));
    Frame();
    std::tie(tier, avatar) = playerCard();
    ASSERT_NE(avatar, nullptr);
    // A frame into its slide it stands just past where it was seen, not at the track's start.
    EXPECT_GE(avatar->RectTransform().AnchoredPosition().x, length * 5 / 19);
    // The slide ends at 15/19, so standing below 6/19 shows that it has only begun and did not
    // jump to its end.
    EXPECT_LT(avatar->RectTransform().AnchoredPosition().x, length * 6 / 19);
    EXPECT_TRUE(tier->Object().FindPath("Sparks")->RequireComponent<CUiParticleEmitter>().IsPlaying());
    // Showing the burst uses the variable up, so the next opening would not burst again.
    EXPECT_FALSE(User->GlobalVariables().GetOrCreate(ServerData::EGlobalVariable::HeadshotEventLeaderboardTierUp).BoolValue());
    EXPECT_EQ(std::count(Audio.Played.begin(), Audio.Played.end(), "sounds/reward_chime.wav"), 1);
    Seconds(1);
    // 45 headshots give (45 - 30) / 19, or 15/19 of the track.
    EXPECT_NEAR(avatar->RectTransform().AnchoredPosition().x, length * 15 / 19, 0.5f);
}

TEST_F(CHeadshotEventMenuTest, AfterTheEndTheRewardsListShowsAndItsClaimClosesTheMenuIntoTheClaimPrizeMenuOnce)
{
    SetRows({{true, 90},
             {false, 80},
             {false, 70},
             {false, 60},
             {false, 50},
             {false, 40},
             {false, 30},
             {false, 20},
             {false, 10},
             {false, 5},
             {false, 4},
             {false, 3}});
    // Set before opening, so the menu starts on the rewards and no switch between panels takes
    // place.
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    auto& menu = Open();
    ASSERT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Rewards));
    // The panel reports the tier panel's kind; the menu picked it by its key.
    EXPECT_EQ(menu.ActivePanel()->Type(), EHeadshotEventMenuPanelType::Tiers);

    auto& list = Find<CHeadshotRewardsLeaderboardPanel>();
    // The list holds data for all twelve players, while the provider makes cards for the visible
    // part and reuses them. The checks below therefore cover the rows in view, told apart by their
    // position and not by their place in the pool.
    ASSERT_EQ(list.Rows().size(), 12u);
    const auto& used = list.ItemsProvider().UsedItems();
    EXPECT_LT(used.Size(), 12u) << "only the rows in view have cards";
    for (const auto& [data, view] : used)
    {
        auto& card = *dynamic_cast<CHeadshotLeaderboardRewardCard*>(view->Object);
        // The rifle is the first place's alone, while the player lacks it.
        const bool hasWeapon = card.Object().FindPath("Rewards/Weapon")->ActiveSelf();
        EXPECT_EQ(hasWeapon, card.Position() == 1) << card.Position();
        EXPECT_EQ(card.Object().FindPath("Rank/Medal")->GetComponent<CUiImage>()->IsEnabled(), card.Position() <= 3);
    }
    ExpectTextsFit(menu.Object());
    Shot("headshot_event_rewards");

    auto* claim = menu.Object().FindPath("Main/Body/Leaderboard/Claim")->GetComponent<OrvaneEngine::CUiButton>();
    ASSERT_TRUE(claim->Object().ActiveInHierarchy());
    // Two taps with no wait added between them, as from an impatient player. The single entry
    // expected in Claims shows that the second one sends no further claim.
    Tap(WindowCentre(claim->Object()));
    Tap(WindowCentre(claim->Object()));
    Seconds(1);
    // The menu need not have finished closing, so the check is that it is no longer open and that
    // the claim-prize menu has become active.
    EXPECT_NE(menu.State(), OrvaneEngine::EMenuState::Opened);
    EXPECT_EQ(Claims, std::vector<EClaimPrizeContext>{EClaimPrizeContext::HeadshotMania});
    EXPECT_TRUE(Resolve<OrvaneEngine::IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::ClaimPrizeMenu)));
}

TEST_F(CHeadshotEventMenuTest, TheEndComingWhileOpenSwapsTheTiersForTheRewardsUnderTheSwitchLock)
{
    SetRows({{false, 30}, {true, 10}});
    auto& menu = Open();
    auto* tiers = menu.FindPanel(EHeadshotEventMenuPanelType::Tiers);
    ASSERT_EQ(menu.ActivePanel(), tiers);
    EXPECT_TRUE(menu.Object().FindPath("Main/Header/Timer")->ActiveSelf());

    // The clock reaches the event's last second, and the event its results.
    Player.Advance(Event().NextStateStartTime().InSeconds * 1000 - Player.Get<ILocalTime>().GetCurrent() - 500);
    // The state changes while the menu is open and no refresh signal is sent, so the menu has to
    // notice the end by itself.
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    // Two frames are enough to start the switch but not to finish it, which leaves the menu under
    // its lock for the checks that follow. The header has already changed from the timer to the
    // ended title by then.
    Frame();
    Frame();
    EXPECT_TRUE(menu.IsSwitchingPanel());
    EXPECT_FALSE(menu.Object().FindPath("Main/Header/Timer")->ActiveSelf());
    EXPECT_TRUE(menu.Object().FindPath("Main/Header/Ended")->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(menu.IsSwitchingPanel());
    EXPECT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Rewards));
    EXPECT_TRUE(menu.ActivePanel()->IsVisible());
    // The rewards panel moves in during the switch; it must come to rest at its normal height and
    // not stop short of it.
    EXPECT_FLOAT_EQ(menu.ActivePanel()->RectTransform().AnchoredPosition().y, menu.ActivePanel()->NormalPositionY());
    EXPECT_FALSE(tiers->IsVisible());
}

TEST_F(CHeadshotEventMenuTest, TheResultsComingJustAfterTheCountdownsLastSecondRepaintTheShareAndTheRewardsList)
{
    SetRows({{false, 30}, {false, 20}, {true, 10}});
    auto& menu = Open();
    // The countdown's last second swaps the panels while the event still runs on the board of its last refresh.
    Player.Advance(Event().NextStateStartTime().InSeconds * 1000 - Player.Get<ILocalTime>().GetCurrent() - 500);
    // Half a second was left on the clock, so this second carries it past the end while the
    // event's own state is still active. The swap seen next is the countdown's doing alone.
    Seconds(1);
    ASSERT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Rewards));
    EXPECT_EQ(Text(menu.Object(), "Main/Body/Rewards/YourRewards"), "Your prize: 5.0% of the pool");

    // The end's own refresh climbs the board once more: the player now holds second place, and the claim pays its prize.
    SetRows({{false, 30}, {true, 25}, {false, 20}});
    // The rows and the state are in place before the refresh signal goes out, so whoever handles
    // it reads the final board.
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::PendingResults));
    Frame();
    // The share follows the rank: third place had 5.0%, second place has 6.0%.
    EXPECT_EQ(Text(menu.Object(), "Main/Body/Rewards/YourRewards"), "Your prize: 6.0% of the pool");
    auto& list = Find<CHeadshotRewardsLeaderboardPanel>();
    ASSERT_EQ(list.Rows().size(), 3u);
    // Rows are in rank order, so index 1 is position 2. The list must have taken the new board
    // although its panel was already showing.
    EXPECT_TRUE(list.Rows()[1]->IsPlayer);
    EXPECT_EQ(list.GetPlayerData()->Position, 2);
}

TEST_F(CHeadshotEventMenuTest, OfflineTheNoConnectionPanelShowsWhateverTheStateAndItsButtonLeaves)
{
    // Both states are tried because each would otherwise lead to a different panel, tiers or
    // rewards. The second round also shows that the menu opens again after its button closed it.
    for (const auto state : {EHeadshotManiaEventState::Active, EHeadshotManiaEventState::PendingResults})
    {
        Event().SetEventState(state);
        Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
        auto& menu = Open();
        EXPECT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Offline));
        auto& ok = menu.Object().FindPath("Main/Body/Offline/Ok")->RequireComponent<OrvaneEngine::CUiButton>();
        Shot("headshot_event_offline");
        Tap(WindowCentre(ok.Object()));
        Seconds(1);
        EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed) << EnumName(state);
    }
}

TEST_F(CHeadshotEventMenuTest, AHostileRecordShowsTheNoConnectionTitlesAndKeepsTheSlotsItHas)
{
    // No row for the player and a pool with more currencies than the panel has slots.
    Event().Leaderboard().Populate({});
    // Four currencies and a null entry for a panel with three slots. The null must be passed over
    // without a crash and without an error line of its own.
    Event().SetPrizePoolRewards({ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 100),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 10),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::Energy, 5),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SkipIts, 2), nullptr});
    auto& menu = Open();
    EXPECT_TRUE(menu.Object().FindPath("Main/Body/Rewards/Prize/NoConnection")->ActiveSelf());
    // With no row for the player there is no share to print, so the icon stands where the
    // percentage would be.
    EXPECT_EQ(Text(menu.Object(), "Main/Body/Rewards/YourRewards"), std::string("Your prize: ") + InlineNoConnectionIcon + " of the pool");
    EXPECT_TRUE(menu.Object().FindPath("Main/Header/Offline")->ActiveSelf());
    EXPECT_TRUE(menu.Object().FindPath("Main/Header/Counter/Offline")->ActiveSelf());
    EXPECT_EQ(ActiveCurrencies(*menu.Object().FindPath("Main/Body/Rewards/Pool")), 3u);
    // One line, for the fourth currency that found no slot. It names SkipIts, so whoever edits the
    // pool can see which reward was left out.
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("SkipIts"), std::string::npos);
    Errors.Clear();

    // An empty pool shows the pool's no-connection title.
    Close();
    // Now the pool itself is empty, so its own title appears, where before it was the prize's.
    Event().SetPrizePoolRewards({});
    Open();
    EXPECT_TRUE(menu.Object().FindPath("Main/Body/Rewards/Pool/NoConnection")->ActiveSelf());
}

TEST_F(CHeadshotEventMenuTest, AfterTheEndEveryRowOfAPoolWithMoreCurrenciesThanItsSlotsShowsThoseThatFit)
{
    SetRows({{true, 90}, {false, 80}, {false, 70}});
    Event().SetPrizePoolRewards({ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 10000),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 200),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::Energy, 100),
                                 ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SkipIts, 100)});
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    auto& menu = Open();
    ASSERT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Rewards));
    const auto& used = Find<CHeadshotRewardsLeaderboardPanel>().ItemsProvider().UsedItems();
    // Three rows fit in the view, so each has a card and the loop checks the whole list.
    ASSERT_EQ(used.Size(), 3u);
    for (const auto& [data, view] : used)
    {
        auto& card = *dynamic_cast<CHeadshotLeaderboardRewardCard*>(view->Object);
        // The slots are counted from the layout and not written down as a number, so the test
        // holds if a row gains or loses one, as long as it stays below the four currencies.
        const auto slots = card.Object().FindPath("Rewards")->GetComponentsInChildren<CLeaderboardCurrencyReward>(true).size();
        ASSERT_LT(slots, 4u) << "the row must have fewer slots than the pool's currencies";
        EXPECT_EQ(ActiveCurrencies(*card.Object().FindPath("Rewards")), slots) << card.Position();
    }
    // The player's prize and the pool each log the reward they leave out as an error of content; a row only warns, and
    // nothing throws out of the repaint.
    EXPECT_EQ(Errors.Lines().size(), 2u);
    Errors.Clear();
}

TEST_F(CHeadshotEventMenuTest, TheCounterRollsUpToThePlayersHeadshotsAndWithNoneShowsZeroAtOnce)
{
    SetRows({{true, 25}});
    Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEventMenu));
    Frame();
    auto& menu = Find<CHeadshotEventMenu>();
    auto& counter = menu.Object().RequireComponent<CHeadshotEventMenuDisplayCounter>();
    // One frame in, the counter is still on its way up; a value of 25 here would mean that it did
    // not roll.
    EXPECT_LT(counter.CurrentDisplay(), 25);
    Seconds(1);
    EXPECT_EQ(Text(menu.Object(), "Main/Header/Counter/Value"), "25");
    Close();

    // With nothing to count up to, a single frame has to be enough for the text to read 0, with
    // the 25 of the last opening gone.
    Event().Leaderboard().PlayerPosition()->SetHeadshotCount(0);
    Player.Bus.Send(COpenMenuSignal(EMenuId::HeadshotEventMenu));
    Frame();
    EXPECT_EQ(Text(menu.Object(), "Main/Header/Counter/Value"), "0");
}

TEST_F(CHeadshotEventMenuTest, TheRewardDialogComesOnceAnEventCycleWhileThePoolHoldsARifleThePlayerLacks)
{
    // Undoes what the fixture set, since a visited event shows no reward dialog. It has to happen
    // before the menu opens.
    User->GlobalVariables().SetVariable(ServerData::EGlobalVariable::HeadshotEventVisited, false);
    SetRows({{true, 5}});
    // While a tutorial runs the dialog waits: the explanation menu's close asks again.
    Tutorials.Running = true;
    // The menu already says the reward may be shown, so it is the running tutorial alone that
    // holds the dialog back.
    ASSERT_TRUE(Open().CanShowWeaponReward());
    EXPECT_TRUE(Opened.empty() || Opened.back() != EMenuId::HeadshotEventRewardDialogMenu);
    Tutorials.Running = false;
    // The signal is sent by hand; the explanation menu itself was never opened.
    Player.Bus.Send(OrvaneEngine::CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::ExplanationMenu)));
    // The checks at 0.1 and 0.3 seconds stand on either side of the 0.2 second delay, so neither
    // an immediate dialog nor a much later one passes.
    Seconds(0.1f);
    EXPECT_EQ(std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventRewardDialogMenu), 0) << "0.2 s after";
    Seconds(0.2f);
    EXPECT_EQ(std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventRewardDialogMenu), 1);
    Seconds(1);
    EXPECT_TRUE(Resolve<OrvaneEngine::IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::HeadshotEventRewardDialogMenu)));
    // Clears the dialog and the event menu away, so the next opening starts afresh and only the
    // remembered visit can keep the dialog from coming back.
    Player.Bus.Send(CCloseAllMenusSignal{});
    Seconds(1);

    Open();
    Seconds(1);
    EXPECT_EQ(std::count(Opened.begin(), Opened.end(), EMenuId::HeadshotEventRewardDialogMenu), 1) << "once a cycle";
}

/// The same menu in a larger 9:16 window.
class CLargeHeadshotEventMenuTest : public CLargeWindow<CHeadshotEventMenuTest>
{
};

TEST_F(CLargeHeadshotEventMenuTest, TheTiersAndTheNoConnectionPanelFitALargerWindow)
{
    SetRows({{false, 90}, {true, 40}, {false, 3}});
    auto& menu = Open();
    ExpectTextsFit(menu.Object());
    Shot("headshot_event_tiers_large");
    Close();
    // Sent while the menu is closed, so the next opening goes straight to the offline panel.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    Open();
    ASSERT_EQ(menu.ActivePanel(), menu.FindPanel(EHeadshotEventMenuPanelType::Offline));
    ExpectTextsFit(menu.Object());
    Shot("headshot_event_offline_large");
}

// The switch runs over several frames and works on objects of the scene. Unloading in the middle
// of it must end it without touching what is gone, which would show as error lines.
TEST_F(CHeadshotEventMenuTest, ASceneThatGoesWhileThePanelsSwitchLogsNothing)
{
    SetRows({{false, 30}, {true, 10}});
    auto& menu = Open();
    // Leaves half a second before the event's next state. The event's time is in seconds and the
    // clock in milliseconds: an end at 100 s with the clock at 40,000 ms advances by 100,000 -
    // 40,000 - 500 = 59,500 ms.
    Player.Advance(Event().NextStateStartTime().InSeconds * 1000 - Player.Get<ILocalTime>().GetCurrent() - 500);
    Event().SetEventState(EHeadshotManiaEventState::PendingResults);
    Frame();
    Frame();
    // Guards the test itself: if the switch were already over, the unload would prove nothing.
    ASSERT_TRUE(menu.IsSwitchingPanel());
    TestSupport::UnloadEveryScene(Scenes);
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{});
}

} // namespace HeadshotEventMenuTests
