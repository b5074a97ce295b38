/*
 * Drives the prize-claim menu inside a loaded scene and checks what it shows, what it books and
 * when it closes. A test sends a claim signal on the player's bus, lets scene time run, taps
 * Claim, and then compares the recorded signals with the player's balances, weapons or events. The
 * shared fixture records gained entities and menu-open signals for the whole test, so a test with
 * several rounds must clear those lists or count running totals. Timing matters: Claim takes about
 * a second to rise, so tests that press it first let 1.5 seconds pass. A derived fixture adds the
 * headshot event, whose prize comes from its pool rather than from the request.
 */
#include "game/ui/claimprize/ClaimPrizeMenu.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/campaign/modes/CareerRewardConfig.h"
#include "data/campaign/modes/SideJobConfigBase.h"
#include "data/features/chestroom/ChestRoomConfigBase.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/SavedLiveEventsData.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "game/ui/widgets/rewards/RewardCards.h"
#include "support/LogCapture.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

namespace ClaimPrizeMenuTests
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::CConsumableValueEntity;
using ServerData::CTagValueEntity;
using ServerData::EEntityModificationSource;
using ServerData::EValueEntity;

class CClaimPrizeMenuTest : public CGameUiTest
{
protected:
    // Weapon resources and sprites are registered before the scene loads, so they are in place
    // when the layout is built. The subscriptions come after it, so signals sent during loading
    // are not recorded.
    CClaimPrizeMenuTest()
    {
        // The rifles' names and icons, as the game's resources carry them.
        FillWeaponResourceConfigs(Player.Resources);
        // Each name gives both the sprite's key and its file: "ribbon" is registered as
        // claimprize/ribbon and read from layouts/claimprize/sprites/ribbon.svg.
        for (const char* sprite : {"backdrop", "clouds", "ribbon", "burst", "spark"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("claimprize/") + sprite,
                                       ContentPath(std::string("layouts/claimprize/sprites/") + sprite + ".svg"), vec4(0));
        }
        LoadMenuScene({{EMenuId::ClaimPrizeMenu, "claimprize/claim_prize_menu"}});
        Player.Bus.Subscribe<CEntitiesGainedSignal>([this](const CEntitiesGainedSignal& signal) { Gains.push_back(signal); });
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Opened.push_back(signal.MenuId); });
    }

    // Sends the request and lets the reveal run before handing back the scene's menu. The default
    // half second is enough to be opened but not for Claim to rise, so a test that presses Claim
    // passes 1.5. The same menu object serves each opening, so a reference from an earlier call
    // still works after a later one.
    CClaimPrizeMenu& Open(COpenClaimPrizeSignal request, float seconds = 0.5f)
    {
        Player.Bus.Send(request);
        Seconds(seconds);
        return Find<CClaimPrizeMenu>();
    }
    // The instance id and index matter for a reward on an event's track, where they name the event
    // and the tier; other requests leave them at their defaults. The signal takes its arguments in
    // a different order from this helper.
    static COpenClaimPrizeSignal Request(EClaimPrizeContext context, std::shared_ptr<ServerData::IValueEntity> reward,
                                         std::optional<std::string> instanceId = std::nullopt, int index = 0)
    {
        return COpenClaimPrizeSignal(std::move(instanceId), std::move(reward), context, index);
    }
    static std::shared_ptr<CConsumableValueEntity> Amount(EValueEntity id, int count)
    {
        return CConsumableValueEntity::CreateNew(id, count);
    }
    // A tag has an identity but no count. It stands for a rifle or an avatar, which have cards of
    // their own instead of a currency card.
    static std::shared_ptr<CTagValueEntity> Tag(EValueEntity id) { return CTagValueEntity::CreateNew(id); }
    /// Presses Claim as a finger would, once it has risen.
    void PressClaim(CClaimPrizeMenu& menu) { Tap(WindowCentre(menu.ClaimButton().Object())); }
    // True once the closing has finished: a menu still on its way out is in the Closing state and
    // does not count.
    bool IsClosed() { return Find<CClaimPrizeMenu>().State() == EMenuState::Closed; }
    /// The back key, as the escape handlers pass it to the topmost menu.
    void Back()
    {
        // The result is not looked at, because a menu may refuse the key. Tests judge by the
        // menu's state after the half second that follows.
        Resolve<Morvik::CMenuManager>().TryEscapeCurrentMenu();
        Seconds(0.5f);
    }
    /// A tap beside the cards, on the sky.
    void TapBackground()
    {
        Tap({20, 300});
        Seconds(0.5f);
    }

    // Holds copies of the signals in the order sent, including those a test sends itself.
    std::vector<CEntitiesGainedSignal> Gains;
    // Requests sent as COpenClaimPrizeSignal are not expected here; only menus asked for by id
    // through COpenMenuSignal are.
    std::vector<EMenuId> Opened;
};

TEST_F(CClaimPrizeMenuTest, AChestRoomCurrencyShowsFliesAndBooksTheOnceInflatedAmountAndOnlyClaimCanLeaveIt)
{
    // Far enough into the campaign that soft currency is inflated, so that inflating twice would show.
    MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 14);
    const auto& inflation = Player.Get<CSoftCurrencyInflationHandler>();
    // The expected amount comes from the game's own inflation handler, not from a fixed number, so
    // a change in the inflation tables does not break the test.
    const auto inflated =
        std::dynamic_pointer_cast<CConsumableValueEntity>(inflation.GetModifiedReward(Amount(EValueEntity::SoftCurrency, 100)));
    // Guards the premise: if 100 stayed 100, inflating once, twice or not at all would look the
    // same and the checks below would prove nothing.
    ASSERT_GT(inflated->Count(), 100);
    // Read before the menu opens, so that the final balance can be checked as an exact difference.
    const int soft = Player.Count(EValueEntity::SoftCurrency);

    // The request carries the plain 100. The menu is expected to inflate it, and the booking must
    // not do so a second time.
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::SoftCurrency, 100)));
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    ASSERT_EQ(menu.ActiveCurrencyRewards().size(), 1u);
    // The cards are a fixed set: one currency takes the first and the second must stay inactive.
    EXPECT_FALSE(menu.CurrencyCards()[1]->IsActive());
    // Claim is not there to be pressed before it has risen.
    EXPECT_FALSE(menu.ButtonPanel().CanvasGroup().Interactable());
    // Together with the half second in Open this makes 1.5 seconds, past the rise of the Claim
    // button.
    Seconds(1.0f);
    EXPECT_EQ(menu.ActiveCurrencyRewards()[0]->Entity()->Count(), inflated->Count());
    EXPECT_FLOAT_EQ(menu.ButtonPanel().CanvasGroup().Alpha(), 1);
    ExpectTextsFit(menu.Object());
    Shot("claim_prize_chest_room");

    // The room keeps no claim of its own: neither the back key nor a tap beside the cards gives the prize up.
    Back();
    TapBackground();
    EXPECT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_TRUE(Gains.empty());

    // Two presses in a row stand for an impatient double tap; the second must not book the prize
    // again.
    PressClaim(menu);
    PressClaim(menu);
    Frame();
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_EQ(Gains[0].Source, EEntityModificationSource::ChestRoom);
    // The particles that fly carry their own entity, so it is checked apart from the balance.
    // Card, particle and balance must all agree on the once-inflated count.
    ASSERT_EQ(Gains[0].EntityParticles.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CConsumableValueEntity>(Gains[0].EntityParticles[0].Entity)->Count(), inflated->Count());
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), soft + inflated->Count());
    // The claim closes the menu and gives the top bar back.
    Seconds(1.5f);
    EXPECT_TRUE(IsClosed());
    // Counted again after the closing, in case its end books the prize a second time.
    EXPECT_EQ(Gains.size(), 1u);
}

/// Prizes of several rewards come from the headshot event: its pool, shared by the player's place.
class CHeadshotPrizeTest : public CClaimPrizeMenuTest
{
protected:
    // Place 1 with 30 stands ahead of place 2 with 20, and FirstPrize asks for place 1, so the
    // tests can compare the menu with that share of the pool.
    CHeadshotPrizeTest()
    {
        using P = CHeadshotManiaLeaderboardPosition;
        Event().Leaderboard().Populate(
            {std::make_shared<P>(1, true, 30, 30, OrvaneEngine::CTimeValue(0), -1, false, ServerData::EFakeEventBotType::Standard, 0),
             std::make_shared<P>(2, false, 20, 20, OrvaneEngine::CTimeValue(0), -1, false, ServerData::EFakeEventBotType::Standard, 0)});
        Player.Bus.Subscribe<CFakeEventRewardsClaimedSignal>([this](const CFakeEventRewardsClaimedSignal&) { ++EventClaims; });
    }
    CHeadshotManiaFakeEvent& Event() { return Player.Get<CUserFakeEvents>().HeadshotMania(); }
    /// The share of the pool that the first place wins, as the menu will show it.
    std::vector<std::shared_ptr<ServerData::IValueEntity>> FirstPrize()
    {
        return Player.Get<CHeadshotManiaPrizeManager>().GetPrizeRewards(1);
    }

    // Counts the event's own claim signal, which is separate from the booking of entities: a prize
    // that books nothing must still raise it.
    int EventClaims = 0;
};

TEST_F(CHeadshotPrizeTest, ARifleIsOwnedUnequippedBesideTwoCurrenciesAndTheNextHeadshotScreenTakesTheMenusPlace)
{
    Event().SetPrizePoolRewards(
        {Amount(EValueEntity::HardCurrency, 4000), Amount(EValueEntity::SoftCurrency, 200000), Tag(EValueEntity::AWM)});
    const auto prize = FirstPrize();
    // All three kinds of reward must reach the first place, or the checks on two currencies and a
    // rifle would not test what they say.
    ASSERT_EQ(prize.size(), 3u);
    // Kept from before the claim, to show later that winning a rifle does not change the weapon in
    // hand.
    const auto equipped = User->Weapons().EquippedWeapon()->Id();
    // The rifle must not be owned beforehand, or finding it owned after the claim would prove
    // nothing.
    ASSERT_FALSE(User->Weapons().IsOwnedAtCurrentTier(ServerData::EWeaponId::AWM));

    // This request names no reward: for the headshot context the menu takes the prize from the
    // event itself.
    auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania), 1.5f);
    ASSERT_EQ(menu.ActiveCurrencyRewards().size(), 2u);
    EXPECT_EQ(menu.WeaponTag(), EValueEntity::AWM);
    EXPECT_FLOAT_EQ(menu.WeaponCard().CanvasGroup().Alpha(), 1);
    ExpectTextsFit(menu.Object());
    Shot("claim_prize_headshot");

    PressClaim(menu);
    Frame();
    // One signal covers the whole prize. Of its three rewards the two currencies are booked as
    // entities, and the rifle goes to the player's weapons.
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_EQ(Gains[0].Source, EEntityModificationSource::HeadshotEventPrizeMenu);
    // The rifle is granted as a weapon, not booked as an entity.
    EXPECT_EQ(Gains[0].Entities.size(), 2u);
    EXPECT_FALSE(Gains[0].HasEntity(EValueEntity::AWM));
    EXPECT_TRUE(User->Weapons().IsOwnedAtCurrentTier(ServerData::EWeaponId::AWM));
    EXPECT_EQ(User->Weapons().EquippedWeapon()->Id(), equipped);
    EXPECT_EQ(EventClaims, 1);

    // Asked for by the event's first menu, which the menu manager turns into the layout the remote switch picks.
    Player.Bus.Send(CFakeEventRefreshSignal(EHeadshotManiaEventState::Active));
    Seconds(0.2f);
    // Compared as a whole list that was not cleared since the start, so it also shows that opening
    // the claim menu and pressing Claim asked for no other menu by id.
    EXPECT_EQ(Opened, std::vector<EMenuId>{EMenuId::HeadshotEventMenu});
    // The scene loads only the claim menu, so whatever was logged about the menu just asked for is
    // dropped here.
    Errors.Clear();
}

/// The same reveal in a larger 9:16 window.
class CLargeHeadshotPrizeTest : public CLargeWindow<CHeadshotPrizeTest>
{
};

// The fullest mix tried in this window: three consumables on currency cards plus the rifle's card.
// The soft currency pool is ten times that of the smaller window's test, so its number is also
// longer.
TEST_F(CLargeHeadshotPrizeTest, ThreeCurrenciesAndARifleFitALargerWindow)
{
    Event().SetPrizePoolRewards({Amount(EValueEntity::HardCurrency, 4000), Amount(EValueEntity::SoftCurrency, 2000000),
                                 Amount(EValueEntity::SkipIts, 1000), Tag(EValueEntity::AWM)});
    auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania), 1.5f);
    EXPECT_EQ(menu.ActiveCurrencyRewards().size(), 3u);
    EXPECT_NE(menu.WeaponCard().WeaponConfig(), nullptr);
    ExpectTextsFit(menu.Object());
    Shot("claim_prize_headshot_720");
}

TEST_F(CHeadshotPrizeTest, AfterTheClaimTheEventsRefreshPicksTheNextScreenAndWithoutOneTheMenuClosesAfterThreeSeconds)
{
    Event().SetPrizePoolRewards({Amount(EValueEntity::HardCurrency, 4000)});
    struct SCase
    {
        // Empty means that no refresh is sent at all, which differs from a refresh that carries
        // the NotInitialized state.
        std::optional<EHeadshotManiaEventState> Refresh;
        // The exact list of menus asked for after the claim; an empty list means the menu closes
        // with no screen to follow it.
        std::vector<EMenuId> Opens;
        bool ClosesAtOnce;
    };
    const SCase cases[] = {
        {EHeadshotManiaEventState::InQueue, {EMenuId::HeadshotQueueMenu}, true},
        {EHeadshotManiaEventState::PendingResults, {}, true},
        {EHeadshotManiaEventState::NotInitialized, {}, true},
        {std::nullopt, {}, false},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.Refresh ? EnumName(*test.Refresh) : "no refresh");
        // The cases share one fixture, so menus recorded by the case before must not count in this
        // one.
        Opened.clear();
        auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania), 1.5f);
        PressClaim(menu);
        Seconds(0.5f);
        if (test.Refresh)
        {
            Player.Bus.Send(CFakeEventRefreshSignal(*test.Refresh));
        }
        Seconds(0.6f);
        EXPECT_EQ(Opened, test.Opens);
        EXPECT_EQ(IsClosed(), test.ClosesAtOnce);
        if (!test.Refresh)
        {
            Seconds(2.5f);
            EXPECT_TRUE(IsClosed());
        }
        // Puts away whatever the case left open, and the half second lets it finish closing, so
        // the next case starts from an empty screen.
        Player.Bus.Send(CCloseAllMenusSignal{});
        Seconds(0.5f);
        Errors.Clear();
    }
}

TEST_F(CHeadshotPrizeTest, APoolTagThatNamesNoRifleWinsNothingAndTheClaimStillEndsTheEvent)
{
    // A saved pool is read as it was written: a tag that names no rifle is left out of the prize, so the player wins
    // nothing from it, and the claim still ends the event rather than holding the player on its results.
    Event().SetPrizePoolRewards({Tag(EValueEntity::Avatar_KeyChest)});
    EXPECT_TRUE(FirstPrize().empty());
    auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania), 1.5f);
    // An empty prize must not close the menu by itself: the player still needs Claim to end the
    // event.
    EXPECT_FALSE(IsClosed());
    PressClaim(menu);
    Seconds(4);
    // Accepts both outcomes, no booking signal at all or one without entities. What matters is
    // that nothing is gained.
    for (const auto& gain : Gains)
    {
        EXPECT_TRUE(gain.Entities.empty());
    }
    EXPECT_EQ(EventClaims, 1);
    Errors.Clear();
}

// Four consumables meet fewer currency cards. The last in the pool, Energy, finds no card, which
// is logged as one error, yet all four must be booked: the cards limit what is shown, not what is
// won.
TEST_F(CHeadshotPrizeTest, ConsumablesBeyondTheCardsAreLoggedAndStillBooked)
{
    Event().SetPrizePoolRewards({Amount(EValueEntity::HardCurrency, 4000), Amount(EValueEntity::SoftCurrency, 200000),
                                 Amount(EValueEntity::SkipIts, 1000), Amount(EValueEntity::Energy, 1000)});
    ASSERT_EQ(FirstPrize().size(), 4u);
    const int energy = Player.Count(EValueEntity::Energy);
    auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::HeadshotMania), 1.5f);
    EXPECT_EQ(menu.ActiveCurrencyRewards().size(), menu.CurrencyCards().size());
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("Energy"), std::string::npos);
    Errors.Clear();
    PressClaim(menu);
    Frame();
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_EQ(Gains[0].Entities.size(), 4u);
    // Checks for a rise and not an exact figure, since the first place wins a share of the pool's
    // 1000.
    EXPECT_GT(Player.Count(EValueEntity::Energy), energy);
    Seconds(4);
    Errors.Clear();
}

TEST_F(CClaimPrizeMenuTest, AnAvatarPrizeIsShownBookedAndFlownToTheTopBarEvenOverAFrozenGame)
{
    // The result screen freezes the game under the chest room and this menu.
    Player.Scheduler.SetTimeScale(0);
    // With the time scale at zero, the card and Claim can appear only if the reveal runs on
    // unscaled time.
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Tag(EValueEntity::Avatar_KeyChest)), 1.5f);
    ASSERT_NE(menu.AvatarCard(), nullptr);
    EXPECT_EQ(menu.AvatarTag(), EValueEntity::Avatar_KeyChest);
    EXPECT_FLOAT_EQ(menu.AvatarCard()->CanvasGroup().Alpha(), 1);
    EXPECT_TRUE(menu.ButtonPanel().CanvasGroup().Interactable());
    Shot("claim_prize_avatar");

    // After the press the menu is still open at half a second and closed by three seconds, which
    // leaves the avatar time for its flight.
    PressClaim(menu);
    Frame();
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_TRUE(Gains[0].HasEntity(EValueEntity::Avatar_KeyChest));
    Seconds(0.5f);
    EXPECT_FALSE(IsClosed()) << "the avatar is still on its way to the top bar";
    Seconds(2.5f);
    EXPECT_TRUE(IsClosed());
    // The card must have faded by the end of the flight instead of staying fully visible.
    EXPECT_LT(menu.AvatarCard()->CanvasGroup().Alpha(), 1);
    Player.Scheduler.SetTimeScale(1);
}

// Samples the reveal at 0.1, 0.7 and 1.3 seconds. At 0.1 the header is still faint and card and
// Claim are unseen; at 0.7 the header is full and the card is appearing; at 1.3 card and Claim are
// both complete.
TEST_F(CClaimPrizeMenuTest, TheRevealBringsTheHeaderThenTheCardsCountingUpThenClaimAfterASecond)
{
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::HardCurrency, 80)), 0.1f);
    // Uses at() so that a missing card throws and fails the test, where an unchecked index would
    // be undefined behaviour.
    auto& card = *menu.ActiveCurrencyRewards().at(0);
    auto& header = *menu.Object().FindPath("Content/Header");
    EXPECT_LT(header.RequireComponent<CCanvasGroup>().Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(card.CanvasGroup().Alpha(), 0);
    EXPECT_FLOAT_EQ(menu.ButtonPanel().CanvasGroup().Alpha(), 0);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(header.RequireComponent<CCanvasGroup>().Alpha(), 1);
    EXPECT_GT(card.CanvasGroup().Alpha(), 0);
    EXPECT_FLOAT_EQ(menu.ButtonPanel().CanvasGroup().Alpha(), 0) << "Claim waits a second";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(card.CanvasGroup().Alpha(), 1);
    // The count runs upwards during the reveal, so the text is compared once it has settled on the
    // full amount.
    EXPECT_EQ(card.CountText().Text(), "80");
    EXPECT_EQ(card.Object().Transform().LocalScale(), vec3(1));
    EXPECT_FLOAT_EQ(menu.ButtonPanel().CanvasGroup().Alpha(), 1);
    EXPECT_TRUE(menu.ButtonPanel().CanvasGroup().Interactable());
}

// Before a claim the back key cannot leave a chest room prize. Once the prize is booked the key
// may act, but it must not cause a second booking.
TEST_F(CClaimPrizeMenuTest, OnceClaimedTheBackKeyMayCutTheClosingShortWithoutBookingAgain)
{
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::HardCurrency, 5)), 1.5f);
    PressClaim(menu);
    Frame();
    Back();
    Seconds(2);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(Gains.size(), 1u);
}

TEST_F(CClaimPrizeMenuTest, ARewardTheGameDoesNotKnowIsLoggedAndLeftOutAndClaimStillClosesTheMenu)
{
    // A value that matches no entity the game knows, made by a cast as stored or received data
    // could hold it.
    const auto unknown = static_cast<EValueEntity>(5999);
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Tag(unknown)), 1.5f);
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("no entity this game knows"), std::string::npos);
    Errors.Clear();
    EXPECT_FALSE(menu.AvatarCard()->Object().ActiveSelf());
    PressClaim(menu);
    Frame();
    // The claim still sends its signal, with no entities in it, so listeners learn of the claim
    // although nothing was won.
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_TRUE(Gains[0].Entities.empty());
    Seconds(2);
    EXPECT_TRUE(IsClosed());
}

// Both ways of opening the menu wrongly must log exactly one error and close. The valid request
// after each one shows that no leftover state or input lock blocks the next opening.
TEST_F(CClaimPrizeMenuTest, AMenuWithoutARequestOrWithoutAFlowForItLogsAndClosesAndTheNextRequestStillOpensIt)
{
    struct SCase
    {
        std::function<void(OrvaneEngine::IEventBus&)> Send;
        // Matched as a part of the logged line, so text around it does not matter.
        std::string Error;
    };
    const SCase cases[] = {
        {[](OrvaneEngine::IEventBus& bus) { bus.Send(COpenMenuSignal(EMenuId::ClaimPrizeMenu)); },
         "ClaimPrizeMenu opened without a claim request - open it through COpenClaimPrizeSignal"},
        {[](OrvaneEngine::IEventBus& bus) { bus.Send(COpenClaimPrizeSignal(EClaimPrizeContext::None)); },
         "No claim prize flow registered for context: None"},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.Error);
        test.Send(Player.Bus);
        Seconds(1);
        EXPECT_TRUE(IsClosed());
        ASSERT_EQ(Errors.Lines().size(), 1u);
        EXPECT_NE(Errors.Lines()[0].find(test.Error), std::string::npos);
        Errors.Clear();
        // Nothing was left hanging: a real request opens the menu and its Claim answers a finger.
        auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::HardCurrency, 5)), 1.5f);
        ASSERT_EQ(menu.State(), EMenuState::Opened);
        PressClaim(menu);
        Seconds(2);
        EXPECT_TRUE(IsClosed());
    }
    // One gain for the valid request in each of the two cases; the refused openings added none.
    EXPECT_EQ(Gains.size(), 2u);
}

TEST_F(CClaimPrizeMenuTest, ARequestThatArrivesWhileTheMenuClosesWaitsItsTurnAndThenShowsItsOwnPrize)
{
    auto& menu = Open(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::HardCurrency, 5)), 1.5f);
    PressClaim(menu);
    // Long enough for the closing to have begun and too short for it to end. The state check that
    // follows makes sure the new request really arrives in between.
    Seconds(0.4f);
    ASSERT_EQ(menu.State(), EMenuState::Closing);
    // Sent straight on the bus and not through Open, since the menu is still busy with the first
    // prize and the wait has to cover its closing as well as the new reveal.
    Player.Bus.Send(Request(EClaimPrizeContext::ChestRoom, Amount(EValueEntity::SkipIts, 3)));
    Seconds(1.5f);
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    ASSERT_EQ(menu.ActiveCurrencyRewards().size(), 1u);
    EXPECT_EQ(menu.ActiveCurrencyRewards()[0]->Entity()->Id(), EValueEntity::SkipIts);
    // The claimed mark of the first prize must be reset, or Claim would not answer for the second.
    EXPECT_FALSE(menu.IsClaimed());
}

// Runs in three parts on one player: a named event's reward is claimed, an unnamed one is refused,
// and a named one is left unclaimed. The totals of the first part must stay the same through the
// other two.
TEST_F(CClaimPrizeMenuTest, ABlacklistRewardIsRecordedUnderItsEventAndAnotherContextMayStillBeLeftByTheBackKey)
{
    std::vector<CLiveEventProgressRewardClaimedSignal> claims;
    int updates = 0;
    Player.Bus.Subscribe<CLiveEventProgressRewardClaimedSignal>([&claims](const auto& signal) { claims.push_back(signal); });
    Player.Bus.Subscribe<CBlacklistEventContractUpdateSignal>([&updates](const auto&) { ++updates; });

    // The id names the event and the 2 its tier; both must come back in the saved progress and in
    // the claim signal.
    auto& menu = Open(Request(EClaimPrizeContext::LiveEvent, Amount(EValueEntity::HardCurrency, 25), std::string("event-7"), 2), 1.5f);
    PressClaim(menu);
    Frame();
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_EQ(Gains[0].Source, EEntityModificationSource::LiveEventProgressReward);
    const auto data = User->LiveEvents().TryGetEventDataByInstanceId("event-7");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsProgressRewardClaimed(2));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Tier, 2);
    EXPECT_EQ(updates, 1);
    Seconds(2);
    EXPECT_TRUE(IsClosed());

    // A track reward that does not name its event is refused before it shows, while another event runs: nothing is
    // booked, and no milestone of the running event is marked for it.
    Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    Player.Bus.Send(CRemoteConfigFetchedSignal{});
    // Makes event-9 the running event, so that a request without a name has an event it could
    // wrongly be credited to.
    const CSavedLiveEventsData running({}, "event-9", "", std::nullopt);
    User->LiveEvents().Setup(&running);
    ASSERT_EQ(User->LiveEvents().ActiveEventInstanceId(), std::optional<std::string>("event-9"));
    // A missing id and an empty one must be treated alike.
    for (const std::optional<std::string>& unnamed : {std::optional<std::string>(), std::optional<std::string>("")})
    {
        // Created anew in each round, so each of the two requests must give its own single
        // warning.
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        Open(Request(EClaimPrizeContext::LiveEvent, Amount(EValueEntity::HardCurrency, 25), unnamed, 0), 1.5f);
        // The menu has already refused to show, so this tap lands where Claim would be and must do
        // nothing.
        PressClaim(menu);
        Seconds(2);
        EXPECT_TRUE(IsClosed());
        EXPECT_EQ(warnings.Count("names no event"), 1);
    }
    EXPECT_EQ(Gains.size(), 1u);
    // Tier 0 is the index the unnamed requests carried, so this is the mark a fallback to the
    // running event would have left.
    EXPECT_FALSE(User->LiveEvents().IsProgressRewardClaimed("event-9", 0));
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(updates, 1);

    // Only the chest room's prize holds the player: another may be left unclaimed, by the back key or beside the cards.
    const std::function<void()> ways[] = {[this] { Back(); }, [this] { TapBackground(); }};
    for (const auto& leave : ways)
    {
        // Uses tier 3, not yet claimed, so that the check after the loop can tell leaving from
        // claiming.
        Open(Request(EClaimPrizeContext::LiveEvent, Amount(EValueEntity::HardCurrency, 25), std::string("event-7"), 3), 1.5f);
        leave();
        Seconds(0.5f);
        EXPECT_TRUE(IsClosed());
    }
    EXPECT_FALSE(data->IsProgressRewardClaimed(3));
    EXPECT_EQ(Gains.size(), 1u);
}

// A briefcase pays what the career holds next, so the test first climbs the career until a
// briefcase is the next reward, then checks that claiming it through the menu moves the career on
// by exactly one.
TEST_F(CClaimPrizeMenuTest, ABriefcaseShowsTheCareersNextRewardAndItsClaimMovesTheCareerOn)
{
    Player.Remote.Overrides[ERemoteConfigKey::SideJobUnlockLevel] = "1";
    MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 1);
    auto& sideJob = User->SideJob();
    ASSERT_TRUE(sideJob.IsActive());
    // Climbed to the first briefcase of the career, its XP earned.
    Player.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::SideJob, "", Amount(EValueEntity::CareerXp, 1000000)));
    while (sideJob.GetNextCareerReward().Type() != ServerData::ECareerRewardType::Briefcase)
    {
        // Stops the test if a reward on the way cannot be claimed; otherwise the loop would wait
        // forever on a reward that does not change.
        ASSERT_TRUE(sideJob.TryClaimNextCareerReward());
    }
    // Index and contents are read before the claim, because afterwards the career already points
    // at the reward behind the briefcase.
    const int index = sideJob.NextCareerRewardIndex();
    const auto briefcase = sideJob.GetNextCareerReward().Rewards();
    // Drops the signals of the climb, among them the XP sent above, so that the count after the
    // claim covers the briefcase alone.
    Gains.clear();

    // The request carries nothing: the career says what the briefcase holds.
    auto& menu = Open(COpenClaimPrizeSignal(EClaimPrizeContext::SideJob), 1.5f);
    // Only consumables take currency cards, so a tag in the briefcase is left out of the expected
    // number.
    const auto shown =
        std::ranges::count_if(briefcase, [](const auto& reward) { return dynamic_cast<const CConsumableValueEntity*>(reward.get()); });
    EXPECT_EQ(menu.ActiveCurrencyRewards().size(), static_cast<std::size_t>(shown));
    PressClaim(menu);
    Frame();
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_EQ(Gains[0].Source, EEntityModificationSource::SideJob);
    EXPECT_EQ(sideJob.NextCareerRewardIndex(), index + 1);
    Seconds(2);
    EXPECT_TRUE(IsClosed());
}

/// The shipped prizes that reach this menu: each must fit its cards, or part of it would be shown on none.
TEST_F(CClaimPrizeMenuTest, EveryShippedPrizeFitsTheMenusCards)
{
    // Opened without a reward just to read how many currency cards the layout has; the limit below
    // follows the layout instead of a number written here.
    const std::size_t cards = Open(Request(EClaimPrizeContext::ChestRoom, nullptr)).CurrencyCards().size();
    ASSERT_GE(cards, 2u) << "the headshot event's prize pays two currencies";
    const auto& weapons = Player.Tables.Weapons;
    // A reward the menu shows: a consumable on a currency card, a configured rifle or an avatar on their own cards.
    auto expectFits = [&](const std::vector<std::shared_ptr<ServerData::IValueEntity>>& prize, const std::string& what)
    {
        std::size_t consumables = 0;
        for (const auto& reward : prize)
        {
            // An ASSERT inside this lambda leaves only the lambda: the rest of that prize is
            // skipped, and the prizes after it are still checked.
            ASSERT_TRUE(reward) << what;
            if (dynamic_cast<const CConsumableValueEntity*>(reward.get()))
            {
                ++consumables;
                continue;
            }
            ASSERT_TRUE(dynamic_cast<const CTagValueEntity*>(reward.get())) << what << ": " << EnumName(reward->Id());
            // A tag passes if the weapon tables have a rifle for it or if some avatar is unlocked
            // by it; with neither, no card could show it.
            EXPECT_TRUE(weapons.TryGetWeaponConfig(reward->Id()) ||
                        std::ranges::any_of(Player.Resources.PlayerAvatars, [&reward](const CPlayerAvatarsConfig& avatar)
                                            { return avatar.UnlockValueEntity == reward->Id(); }))
                << what << ": " << EnumName(reward->Id()) << " is neither a rifle nor an avatar";
        }
        EXPECT_LE(consumables, cards) << what;
    };

    const auto& bestPrize = Player.Tables.ChestRoom.BestPrizeSlot();
    for (const auto& prize : bestPrize.OneTimePrizes)
    {
        // Each is checked as a prize of its own, since these are alternatives and not a set paid
        // together.
        expectFits({prize}, "the chest room's one-time best prize");
    }
    expectFits({bestPrize.CyclingPrize}, "the chest room's cycling best prize");
    // Once the rifle and every one-time prize are the player's, the ninth chest gives this.
    expectFits({bestPrize.Fallback}, "the chest room's fallback best prize");

    // The headshot pool: every rule but the rifle's pays a consumable share.
    const auto& pool = Player.Get<CUserFakeEvents>().HeadshotMania().Config().Leaderboard().PrizePoolRewards();
    // Counted by rule and not by drawing a prize: each rule that is not a dynamic generator can
    // need one currency card, so their number is the most the pool can ask for.
    const auto shares =
        std::ranges::count_if(pool, [](const auto& rule) { return !dynamic_cast<const ServerData::CDynamicRewardGenerator*>(rule.get()); });
    EXPECT_LE(static_cast<std::size_t>(shares), cards) << "the headshot event's prize pool";

    const auto* sideJob = Player.Tables.PlayModes.GetGameMode<ServerData::CSideJobConfigBase>(ServerData::EPlayModeId::SideJob);
    ASSERT_TRUE(sideJob);
    int briefcases = 0;
    for (const auto& reward : sideJob->CareerRewards())
    {
        if (reward.Type() == ServerData::ECareerRewardType::Briefcase)
        {
            ++briefcases;
            expectFits(reward.Rewards(), "a side-job briefcase");
        }
    }
    // Without this the test would also pass if the career held no briefcase and nothing had been
    // checked.
    EXPECT_GT(briefcases, 0);
}

} // namespace ClaimPrizeMenuTests
