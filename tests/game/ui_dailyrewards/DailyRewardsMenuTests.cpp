/*
 * Plays the daily rewards calendar in a loaded main menu and checks what a claim does to the
 * player's holdings, the saved day, the signals on the bus and the menu itself. The fixture
 * connects a player one hour into the server's day and records claims, gains and tooltips as they
 * are sent. Most tests first put the calendar at a chosen day with ClaimedUpTo and then call Open,
 * since the cards must find that state when the menu appears. From there they tap as a player
 * would, wait with Seconds for the animations, and read the results back.
 */
#include "game/ui/dailyrewards/DailyRewardsMenu.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/rewards/SavedDailyRewardsData.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/dailyrewards/DailyRewardCard.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

namespace DailyRewardsMenuTests
{

using namespace GameUiTests;
using ServerData::EDailyRewardId;
using ServerData::EValueEntity;

// The three lists at the end gather signals for the whole test and are not emptied between steps.
// A test that claims once can therefore compare the entire list, which also shows that no second
// signal came later.
class CDailyRewardsMenuTest : public CGameUiTest
{
protected:
    // The remote key and the menu layout are put in place before the scene loads, and the campaign
    // wins before the main menu mode does, so both are there when the menu code looks for them.
    // The subscriptions come last: nothing sent during this preparation reaches the lists, and
    // each test starts with them empty.
    void SetUp() override
    {
        Player.Remote.Overrides[ERemoteConfigKey::DailyRewards] = "true";
        AddMenuLayout(EMenuId::DailyRewardsMenu, "popups/daily_rewards_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
        MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 15);
        LoadMode(std::make_shared<CMainMenuGameMode>());
        // The hour added here is what the countdown test relies on: 24 - 1 leaves 23 hours until
        // the next reward.
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs + MorvikTest::Hour);
        Player.Bus.Subscribe<CDailyRewardClaimedSignal>([this](const CDailyRewardClaimedSignal& signal) { Claimed.push_back(signal.Day); });
        Player.Bus.Subscribe<CEntitiesGainedSignal>([this](const CEntitiesGainedSignal& signal) { Gains.push_back(signal); });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
    }

    CUserDailyRewards& Calendar() const { return User->DailyRewards(); }
    // Opens the menu by its signal on the bus, not by calling it directly. A menu closed and
    // opened again is the same object, so a reference taken from the first call stays good after
    // the second.
    CDailyRewardsMenu& Open()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::DailyRewardsMenu));
        // The table, then the seven cards one after the other, and the pulse after them.
        Seconds(1.5f);
        return Find<CDailyRewardsMenu>();
    }
    // The second of waiting lets the flight or the fade end, as the state is Closed only after it.
    // ASSERT_EQ needs a function that returns void, and a failure there leaves this helper only;
    // the calling test goes on.
    void Close(CDailyRewardsMenu& menu)
    {
        menu.CloseToTray();
        Seconds(1);
        ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    }
    /// Every day up to this one claimed, the last of them yesterday.
    void ClaimedUpTo(EDailyRewardId day)
    {
        // Yesterday matters: a last claim dated today would leave nothing waiting. With Day1
        // passed in, Day2 is the day that Open then offers.
        const CSavedDailyRewardsData data(day, Calendar().Today() - 1);
        Calendar().Setup(*User, &data);
    }
    // Relies on the cards lying in day order and on the days being numbered from 1: Day1 is index
    // 0 and Day7 index 6. A day outside the cards makes at() throw instead of reading past the
    // end.
    CDailyRewardCard& Card(CDailyRewardsMenu& menu, EDailyRewardId day) const
    {
        return *menu.Cards().at(static_cast<std::size_t>(day) - 1);
    }
    ITutorialRectsProvider& Rects() const { return Resolve<ITutorialRectsProvider>(); }
    /// Claims the rifle of day 2 and sees it owned, the rifle in hand unchanged, and its flight ended.
    void ClaimRifle(bool flies)
    {
        ClaimedUpTo(EDailyRewardId::Day1);
        // Kept as a value before the claim, so the comparison at the end is between the rifle held
        // then and the one held now.
        const auto equipped = User->Weapons().EquippedWeapon()->Id();
        auto& menu = Open();
        auto& card = Card(menu, EDailyRewardId::Day2);
        ASSERT_TRUE(card.WeaponImage().Object().ActiveSelf());
        EXPECT_FALSE(card.CurrencyReward().Object().ActiveSelf());
        Tap(WindowCentre(menu.ClaimButton().Object()));
        // Looks at three moments after the tap: at 0.1 s the flight has begun, at 0.7 s it is
        // still visible, and after two more seconds it is over and faded out. Without a target the
        // first look already finds no flight.
        Seconds(0.1f);
        EXPECT_EQ(menu.WeaponParticle().IsFlying(), flies);
        if (flies)
        {
            Seconds(0.6f);
            EXPECT_GT(menu.WeaponParticle().CanvasGroup().Alpha(), 0);
            Shot("daily_rewards_rifle_flight");
        }
        Seconds(2);
        EXPECT_FALSE(menu.WeaponParticle().IsFlying());
        EXPECT_EQ(menu.WeaponParticle().CanvasGroup().Alpha(), 0);
        ASSERT_EQ(Gains.size(), 1u);
        // The rifle has its own particle in the menu, so the gained signal carries none. A
        // currency day is the opposite: its signal names the card as the source.
        EXPECT_TRUE(Gains[0].EntityParticles.empty());
        const auto* awm = Player.Tables.Weapons.TryGetWeaponConfig(EValueEntity::AWM);
        ASSERT_NE(awm, nullptr);
        int tier = 0;
        // Only the return value counts here, as it tells whether any tier is owned; the tier
        // written to the variable is not checked.
        EXPECT_TRUE(User->Weapons().TryGetHighestOwnedTier(awm->Id(), tier));
        EXPECT_EQ(User->Weapons().EquippedWeapon()->Id(), equipped);
    }

    std::vector<EDailyRewardId> Claimed;
    std::vector<CEntitiesGainedSignal> Gains;
    std::vector<std::string> Tooltips;
};

TEST_F(CDailyRewardsMenuTest, TheWaitingDayGlowsTheNextIsTomorrowsAndOneClaimBooksItThenTheFooterCountsToMidnight)
{
    auto& menu = Open();
    // Asserted, not just expected, because Card indexes into this list for the rest of the test.
    ASSERT_EQ(menu.Cards().size(), 7u);
    // Every shipped day has a reward its card shows: a currency's amount or a rifle's picture.
    for (const auto& card : menu.Cards())
    {
        // Comparing the two flags for inequality demands exactly one of them: a card showing both
        // fails, and so does a card showing neither.
        EXPECT_NE(card->CurrencyReward().Object().ActiveSelf(), card->WeaponImage().Object().ActiveSelf())
            << Platform::EnumName(card->Data()->Day());
    }
    auto& first = Card(menu, EDailyRewardId::Day1);
    EXPECT_EQ(menu.TargetCard(), &first);
    EXPECT_TRUE(first.IsGlowing());
    EXPECT_EQ(menu.TomorrowCard(), &Card(menu, EDailyRewardId::Day2));
    EXPECT_TRUE(menu.ClaimButton().Object().ActiveInHierarchy());
    // With a reward waiting, the background must not close the menu; once it is claimed, the same
    // question is answered the other way below.
    EXPECT_FALSE(menu.BackgroundClosesMenu());
    EXPECT_FALSE(menu.Countdown().Object().ActiveInHierarchy());
    EXPECT_EQ(menu.TableContent().Alpha(), 1);
    ExpectTextsFit(menu.Object());
    Shot("daily_rewards_waiting");

    const int energy = Player.Count(EValueEntity::Energy);
    Tap(WindowCentre(menu.ClaimButton().Object()));
    // A second press, or a claim the same day, books nothing more.
    menu.TryClaimReward();
    Seconds(1);
    EXPECT_EQ(Claimed, std::vector<EDailyRewardId>{EDailyRewardId::Day1});
    EXPECT_EQ(Player.Count(EValueEntity::Energy), energy + 3);
    ASSERT_EQ(Gains.size(), 1u);
    ASSERT_EQ(Gains[0].EntityParticles.size(), 1u);
    // Compares addresses: the particles must start from this very card's currency object, not from
    // one that looks like it.
    EXPECT_EQ(Gains[0].EntityParticles[0].Source.Get(), &first.CurrencyReward().Object());
    // The particles are seen leaving the card: they are drawn over the calendar, which covers the top bar they fly to.
    const auto drawOrder = [this](const char* layout) { return AddLayout(layout).RequireComponent<Platform::CCanvas>().SortOrder(); };
    // Strict comparisons on both sides give the order top bar, calendar, particles. Equal sort
    // orders would fail, since they would not settle which is drawn on top.
    const int calendar = menu.Object().RequireComponent<Platform::CCanvas>().EffectiveSortOrder();
    EXPECT_GT(drawOrder("topbar/reward_particles"), calendar);
    EXPECT_LT(drawOrder("topbar/player_top_bar"), calendar);
    EXPECT_TRUE(Calendar().GetReward(EDailyRewardId::Day1)->IsClaimed());
    EXPECT_FALSE(first.IsGlowing());
    EXPECT_FALSE(menu.ClaimButton().Object().ActiveInHierarchy());
    EXPECT_TRUE(menu.BackgroundClosesMenu());
    EXPECT_TRUE(Card(menu, EDailyRewardId::Day2).IsPulsing());
    ASSERT_TRUE(menu.Countdown().Object().ActiveInHierarchy());
    // Hour one of the server's day: 23 hours to its midnight.
    EXPECT_NEAR(menu.Countdown().SecondsLeft(), 23 * 3600, 5);
    EXPECT_NE(menu.TimeText().find("23h"), std::string::npos) << menu.TimeText();
    ExpectTextsFit(menu.Object());
    Shot("daily_rewards_claimed");

    // Opened again the same day: nothing waits, the next day is tomorrow's and pulses, and the background closes.
    Close(menu);
    Open();
    EXPECT_EQ(menu.TargetCard(), nullptr);
    EXPECT_EQ(menu.TomorrowCard(), &Card(menu, EDailyRewardId::Day2));
    EXPECT_TRUE(menu.TomorrowCard()->IsPulsing());
    EXPECT_FALSE(menu.ClaimButton().Object().ActiveInHierarchy());
    EXPECT_TRUE(menu.BackgroundClosesMenu());
    ASSERT_NE(menu.BackgroundButton(), nullptr);
    // The click is handed straight to the button's handler, with no screen position, so the result
    // doesn't depend on what lies under a given point.
    Platform::SPointerEventData click;
    menu.BackgroundButton()->OnPointerClick(click);
    Seconds(1);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

TEST_F(CDailyRewardsMenuTest, ACalendarLeftOpenOverMidnightOffersTheNextDayAndMovesTheTomorrowMarkOn)
{
    ClaimedUpTo(EDailyRewardId::Day2);
    auto& menu = Open();
    // Claimed today already (by the data): day 3 is tomorrow's.
    Calendar().ClaimReward(EDailyRewardId::Day3);
    // The claim went to the calendar and not through the menu, so the menu is closed and opened
    // again to take up the new state before the day changes.
    Close(menu);
    Open();
    ASSERT_EQ(menu.TomorrowCard(), &Card(menu, EDailyRewardId::Day4));
    // A full day from hour one ends at hour one of the next, so exactly one midnight is crossed
    // and Day4 is the day that waits. The menu stays open meanwhile and has half a second to
    // notice.
    Player.Advance(MorvikTest::Day);
    Seconds(0.5f);
    // The mark of yesterday's tomorrow is gone from the day that now waits.
    EXPECT_EQ(menu.TargetCard(), &Card(menu, EDailyRewardId::Day4));
    EXPECT_FALSE(Card(menu, EDailyRewardId::Day4).IsTomorrowReward());
    EXPECT_EQ(menu.TomorrowCard(), &Card(menu, EDailyRewardId::Day5));
    EXPECT_TRUE(Card(menu, EDailyRewardId::Day4).IsGlowing());
    EXPECT_FALSE(Card(menu, EDailyRewardId::Day4).IsPulsing());
    EXPECT_TRUE(menu.ClaimButton().Object().ActiveInHierarchy());
}

TEST_F(CDailyRewardsMenuTest, TheDayTwoRifleFliesToTheArmoryTabAndIsOwnedNotEquipped)
{
    ClaimRifle(true);
}

TEST_F(CDailyRewardsMenuTest, WithoutTheArmoryTabTheRifleFliesNowhereAndIsOwnedAllTheSame)
{
    // The null entry takes the place of the rect that the loaded menu registered, which leaves the
    // flight without a target. The grant must not depend on it.
    Rects().AddRect(ETutorialRect::ArmoryTabButton, nullptr);
    ClaimRifle(false);
}

TEST_F(CDailyRewardsMenuTest, ARifleHeldAlreadyIsNotBookedAgainAndItsDayIsClaimed)
{
    const auto* awm = Player.Tables.Weapons.TryGetWeaponConfig(EValueEntity::AWM);
    ASSERT_NE(awm, nullptr);
    // Added directly to the weapons before the menu opens. Gains must still be empty at the end,
    // so this call may not send a gained signal either.
    User->Weapons().AddNewBoughtWeapon(awm->Id(), false, true);
    ClaimedUpTo(EDailyRewardId::Day1);
    auto& menu = Open();
    Tap(WindowCentre(menu.ClaimButton().Object()));
    Seconds(1);
    // No second grant, whose refusal would be an error in the log.
    EXPECT_TRUE(Gains.empty());
    EXPECT_FALSE(menu.WeaponParticle().IsFlying());
    EXPECT_EQ(Claimed, std::vector<EDailyRewardId>{EDailyRewardId::Day2});
}

TEST_F(CDailyRewardsMenuTest, ARifleTagNamingNoWeaponIsAnEmptyDayThatIsStillRecordedAsClaimed)
{
    ClaimedUpTo(EDailyRewardId::Day1);
    // The reward is replaced after the calendar is set up and before the menu opens, so the card
    // is filled from the changed one.
    Calendar().GetReward(EDailyRewardId::Day2)->SetReward(ServerData::CTagValueEntity::Weapon(EValueEntity::None));
    auto& menu = Open();
    auto& card = Card(menu, EDailyRewardId::Day2);
    EXPECT_FALSE(card.WeaponImage().Object().ActiveSelf());
    EXPECT_FALSE(card.CurrencyReward().Object().ActiveSelf());
    Tap(WindowCentre(menu.ClaimButton().Object()));
    Seconds(1);
    EXPECT_TRUE(Gains.empty());
    EXPECT_FALSE(menu.WeaponParticle().IsFlying());
    EXPECT_EQ(Claimed, std::vector<EDailyRewardId>{EDailyRewardId::Day2});
    // The saved day has to move on even though nothing was granted, or the calendar would offer
    // the same empty day again.
    EXPECT_EQ(Calendar().LastClaimedDayId(), EDailyRewardId::Day2);
}

TEST_F(CDailyRewardsMenuTest, ASoftCurrencyDayShowsTheAmountItsClaimBooks)
{
    ClaimedUpTo(EDailyRewardId::Day2);
    // The card's number and the growth of the holding are both measured against this one entry, so
    // what is shown and what is booked can't drift apart unseen. The cast expects a consumable
    // reward on this day.
    const auto& entry = Platform::Cast<const ServerData::CConsumableValueEntity>(*Calendar().GetReward(EDailyRewardId::Day3)->Reward());
    // Past the first chapter the calendar's amount is inflated already: scaled again it would show more.
    ASSERT_NE(entry.Count(), 500);
    auto& menu = Open();
    auto& card = Card(menu, EDailyRewardId::Day3);
    ASSERT_TRUE(card.CurrencyReward().Object().ActiveSelf());
    EXPECT_EQ(card.CurrencyReward().Entity()->Count(), entry.Count());
    const int soft = Player.Count(EValueEntity::SoftCurrency);
    Tap(WindowCentre(menu.ClaimButton().Object()));
    Seconds(1);
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), soft + entry.Count());
}

TEST_F(CDailyRewardsMenuTest, OfflineClaimOnlySaysSoAndTheLastDayClosesTheCalendarAtOnce)
{
    ClaimedUpTo(EDailyRewardId::Day6);
    auto& menu = Open();
    EXPECT_EQ(menu.TargetCard(), &Card(menu, EDailyRewardId::Day7));
    // The last day has no tomorrow.
    EXPECT_EQ(menu.TomorrowCard(), nullptr);
    // Online alone is not enough to claim: the menu asks for ServerConnected. The refused tap
    // gives one tooltip and leaves the reward waiting.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Online));
    Tap(WindowCentre(menu.ClaimButton().Object()));
    Seconds(0.5f);
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.NotInternetConnection"});
    EXPECT_TRUE(Claimed.empty());
    EXPECT_FALSE(Calendar().GetReward(EDailyRewardId::Day7)->IsClaimed());

    // The menu was not closed by the refusal, so the same button works as soon as the server is
    // back.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    const int hard = Player.Count(EValueEntity::HardCurrency);
    Tap(WindowCentre(menu.ClaimButton().Object()));
    Seconds(1);
    EXPECT_EQ(Claimed, std::vector<EDailyRewardId>{EDailyRewardId::Day7});
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), hard + 30);
    // Nobody closes the menu here. After the seventh day there is no next reward to count down to,
    // so the claim ends the menu and the calendar as well.
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    EXPECT_FALSE(Calendar().IsActive());
}

TEST_F(CDailyRewardsMenuTest, CloseFliesTheTableIntoTheTrayIconOrFadesItWithoutOne)
{
    // Both rounds share one player. Neither claims, so Day1 waits in each, and the menu must be
    // closed at the end of the first round for the second to open it.
    for (const bool withTray : {true, false})
    {
        SCOPED_TRACE(withTray ? "with the tray icon" : "without it");
        // The armory tab stands in for the map's tray icon: any registered rect will do.
        Rects().AddRect(ETutorialRect::DailyRewardsTrayIcon, withTray ? Rects().GetRect(ETutorialRect::ArmoryTabButton) : nullptr);
        auto& menu = Open();
        // While a gift waits, a tap beside the table does nothing.
        ASSERT_NE(menu.BackgroundButton(), nullptr);
        Platform::SPointerEventData click;
        menu.BackgroundButton()->OnPointerClick(click);
        Seconds(0.5f);
        ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
        // A copy of the position, while the transform read after the tap is a live reference. The
        // comparison needs the place where the table stood before it moved.
        const Platform::vec3 start = menu.TableContent().Object().Transform().Position();
        Tap(WindowCentre(*menu.Object().FindPath("Table/Close")));
        // Short enough to catch the closing halfway, when the table is neither at its start nor
        // gone.
        Seconds(0.2f);
        const auto& table = menu.TableContent().Object().Transform();
        if (withTray)
        {
            const Platform::vec3 tray = Rects().GetRect(ETutorialRect::DailyRewardsTrayIcon)->Object().Transform().Position();
            EXPECT_LT(glm::distance(table.Position(), tray), glm::distance(start, tray));
            EXPECT_LT(table.LocalScale().x, 1);
            EXPECT_GE(menu.TableContent().Alpha(), CDailyRewardsMenu::TrayFadeAlpha);
        }
        else
        {
            // Exact equality is meant: without an icon to fly to, the table only fades and its
            // position isn't touched.
            EXPECT_EQ(table.Position(), start);
            EXPECT_LT(menu.TableContent().Alpha(), 1);
        }
        Seconds(1);
        EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
        // Closing unclaimed books nothing; the gift still waits.
        EXPECT_TRUE(Calendar().HasUnclaimedReward());
    }
}

} // namespace DailyRewardsMenuTests
