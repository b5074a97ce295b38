/*
 * Drives the blacklist event's reward track through its menu: the progress bar, the five reward
 * cards, the main reward and the claim-prize menu that hands rewards over. Tests start an event,
 * send points over the player's bus, open the menu and tap buttons, then compare the widgets with
 * the player's stored claims and currency. The fixture listens on the same bus and records claim
 * requests and tutorial hand signals, which shows what a tap asked for apart from what was
 * granted. Simulated time moves only as the tests let seconds pass, so each wait has to cover the
 * animation before it.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/menus/BaseMenuCore.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/blacklist/track/BlacklistEventMainReward.h"
#include "game/ui/blacklist/track/BlacklistEventPersonalRewardCard.h"
#include "game/ui/blacklist/track/BlacklistEventPersonalRewardsPanel.h"
#include "game/ui/blacklist/track/BlacklistEventProgressBar.h"
#include "game/ui/claimprize/ClaimPrizeMenu.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"
#include "support/game/LiveEventSchedules.h"

#include <filesystem>
#include <string>
#include <vector>

namespace BlacklistTrackTests
{
namespace
{

using namespace GameUiTests;
using ServerData::EValueEntity;
using EMainRewardState = CBlacklistEventMainReward::EMainRewardState;

/// The shipped track and main reward in a stand-in of the blacklist menu, as the menu includes them.
/// The shipped blacklist track's points: the server's table for the event.
const std::vector<int> ShippedPoints = {15, 35, 65, 100, 140, 180};

// Holds the helpers and the records the tests share. Counts in it are never reset within a test,
// so an expected number of requests or hands is the total since the test began.
class CBlacklistTrackTest : public CGameUiTest
{
protected:
    CBlacklistTrackTest()
    {
        // Has to precede the icon sprite below, whose path comes from the rifle's config.
        FillWeaponResourceConfigs(Player.Resources);
        // The track's pictures, with the 9-slice borders their atlas gives them.
        const std::pair<const char*, vec4> sprites[] = {{"groove", vec4(14, 12, 14, 12)},
                                                        {"fill", vec4(0)},
                                                        {"notch", vec4(0)},
                                                        {"card_closed", vec4(28)},
                                                        {"card_claimable", vec4(28)},
                                                        {"card_claimed", vec4(28)},
                                                        {"glow", vec4(0)},
                                                        {"stamp", vec4(0)},
                                                        {"case", vec4(0)},
                                                        {"case_lid", vec4(0)},
                                                        {"scope", vec4(0)},
                                                        {"backdrop", vec4(0)}};
        for (const auto& [sprite, border] : sprites)
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("blacklist/track/") + sprite,
                                       ContentPath(std::string("layouts/blacklist/track/sprites/") + sprite + ".svg"), border);
        }
        for (const char* sprite : {"backdrop", "clouds", "ribbon", "burst", "spark"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("claimprize/") + sprite,
                                       ContentPath(std::string("layouts/claimprize/sprites/") + sprite + ".svg"));
        }
        // The rifles' icons are rendered from their models when the content is baked: a stand-in picture here.
        TestSupport::AddSpriteFile(Ui.Sprites(), Player.Resources.GetWeaponConfig(ServerData::EWeaponId::SRK_Nightfall)->Icon,
                                   ContentPath("icons/kills.svg"));
        // The menu's own pictures around the track.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/blacklist/sprites"), "blacklist/");
        // The menu under test joins the scene beside the claim-prize menu, because a claim on the
        // track opens the latter.
        AddMenuLayout(EMenuId::BlacklistEventMenu, "blacklist/blacklist_event_menu");
        LoadMenuScene({{EMenuId::ClaimPrizeMenu, "claimprize/claim_prize_menu"}});
        // Stores a copy of each signal, so a test can still read its reward, index and instance id
        // long after it was sent.
        Player.Bus.Subscribe<COpenClaimPrizeSignal>([this](const COpenClaimPrizeSignal& signal) { ClaimRequests.push_back(signal); });
        Player.Bus.Subscribe<CShowTutorialHandSignal>([this](const auto&) { ++HandsShown; });
        Player.Bus.Subscribe<CHideTutorialHandSignal>([this](const auto&) { ++HandsHidden; });
    }

    // Returns the instance id under which claims are stored. Without a record the player has no
    // event data yet, and the rewards are drawn when the track is first shown.
    std::string StartEvent(const std::vector<int>& points = ShippedPoints, bool withRecord = true)
    {
        const std::string id = MorvikTest::StartBlacklistEvent(Player, *User, points, withRecord);
        EXPECT_TRUE(User->LiveEvents().ActiveEvent());
        return id;
    }
    // Adds to the points already held and sets no total: 15 and then 20 make 35.
    void GainPoints(int count)
    {
        Player.Bus.Send(
            CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "", ServerData::CConsumableValueEntity::EventPoint(count)));
    }
    // Points gained before this call are already on the bar when it returns; points gained while
    // the menu is open run the fill instead.
    void OpenMenu()
    {
        Player.Bus.Send(COpenMenuSignal(EMenuId::BlacklistEventMenu));
        Seconds(0.5f);
    }
    void CloseMenu()
    {
        Player.Bus.Send(CCloseMenuSignal(EMenuId::BlacklistEventMenu));
        Seconds(0.5f);
    }
    CBlacklistEventPersonalRewardsPanel& Panel() { return Find<CBlacklistEventPersonalRewardsPanel>(); }
    CBlacklistEventProgressBar& Bar() { return Find<CBlacklistEventProgressBar>(); }
    CBlacklistEventMainReward& MainReward() { return Find<CBlacklistEventMainReward>(); }
    // The index is the place on the track, from 0 to 4, and at() throws beyond the end. The rifle,
    // reward 5 of the shipped track, is the main reward and no card.
    CBlacklistEventPersonalRewardCard& Card(std::size_t index) { return *Panel().RewardCards().at(index); }
    CClaimPrizeMenu& ClaimMenu() { return Find<CClaimPrizeMenu>(); }
    // The manager's interface takes plain integer ids, hence the cast.
    bool ClaimMenuOpen() { return Resolve<OrvaneEngine::IMenuManager>().IsMenuActive(static_cast<std::int32_t>(EMenuId::ClaimPrizeMenu)); }
    // Taps the window at the button's centre, so a menu lying on top can take the press. Tests
    // that must get past such a menu call the click handler itself.
    void TapButton(OrvaneEngine::CUiButton& button) { Tap(WindowCentre(button.Object())); }
    /// Presses the claim-prize menu's Claim once it has risen, and lets the menu close.
    void ClaimOnPrizeMenu()
    {
        Seconds(1.5f);
        TapButton(ClaimMenu().ClaimButton());
        Seconds(2.5f);
    }
    /// Leaves the claim-prize menu by the back key, unclaimed.
    void LeavePrizeMenu()
    {
        Seconds(1.5f);
        Resolve<Morvik::CMenuManager>().TryEscapeCurrentMenu();
        Seconds(1.0f);
    }
    // The order matters: ExpectLooks casts its numbers 0, 1 and 2 straight to these values.
    enum class ELook
    {
        Closed,
        Claimable,
        Claimed
    };
    static ELook Look(CBlacklistEventPersonalRewardCard& card)
    {
        // Each comparison adds 0 or 1, so the sum is the number of visible panels. A card caught
        // with two panels partly visible would count 2 and fail; call this once a repaint has
        // settled.
        const int shown = (card.ClosedPanel().Alpha() > 0) + (card.ClaimablePanel().Alpha() > 0) + (card.ClaimedPanel().Alpha() > 0);
        EXPECT_EQ(shown, 1) << "card " << card.Index() << " shows one look";
        return card.ClaimedPanel().Alpha() > 0 ? ELook::Claimed : card.ClaimablePanel().Alpha() > 0 ? ELook::Claimable : ELook::Closed;
    }
    /// Each card's look in track order: 0 closed, 1 claimable, 2 claimed.
    void ExpectLooks(std::initializer_list<int> looks)
    {
        // Checks as many cards as there are numbers, from the first on; {2, 1, 0, 0, 0} means card
        // 0 claimed, card 1 claimable and the rest closed. A shorter list would leave the later
        // cards unchecked.
        std::size_t i = 0;
        for (int look : looks)
        {
            EXPECT_EQ(Look(Card(i)), static_cast<ELook>(look)) << "card " << i;
            ++i;
        }
    }
    // Counts whichever entity it is given, hard currency included.
    int Soft(EValueEntity id) { return Player.Count(id); }
    std::string PointsText() { return Panel().PlayerPointsText().Text(); }

    std::vector<COpenClaimPrizeSignal> ClaimRequests;
    int HandsShown = 0;
    int HandsHidden = 0;
};

class CLargeBlacklistTrackTest : public CLargeWindow<CBlacklistTrackTest>
{
};

} // namespace

TEST_F(CBlacklistTrackTest, TheBarIsPiecewiseLinearBetweenTheSlotsAndFillsItsSegmentsOneAfterAnother)
{
    // No event is started: the bar is set up by hand with points of the test's choosing.
    OpenMenu();
    auto& bar = Bar();
    // Three rewards for six slots is a mismatch the bar logs; the next line drops that expected
    // message from the collected errors.
    bar.Setup({100, 300, 600});
    Errors.Forget("Reward slot positions (6) must match reward count (3)");
    // The shipped six slots, of which three rewards use the first three.
    struct SCase
    {
        int Points;
        float Expected;
    };
    // Each slot is worth a sixth of the bar. 200 points lie halfway from 100 to 300, so they give
    // one and a half sixths, 0.25. Negative points stay at 0, and 5000 stops at the third slot,
    // 0.5.
    const float sixth = 1.0f / 6.0f;
    for (const SCase& c : {SCase{0, 0}, SCase{-5, 0}, SCase{50, sixth / 2}, SCase{100, sixth}, SCase{200, 1.5f * sixth},
                           SCase{600, 3 * sixth}, SCase{5000, 3 * sixth}})
    {
        EXPECT_NEAR(bar.PointsToNormalized(c.Points), c.Expected, 1e-5f) << c.Points;
    }
    // Two rewards at the same points leave no stretch between them: the second is reached with the first.
    bar.Setup({15, 15, 65, 100, 140, 180});
    // 14 of the first 15 points fill 14/15 of the first sixth. One point more jumps to the second
    // slot, as the stretch from 15 to 15 has no length to interpolate over. From there 40 is
    // halfway to 65: 25 of 50 points, so two and a half sixths.
    EXPECT_NEAR(bar.PointsToNormalized(14), sixth * 14 / 15, 1e-5f);
    EXPECT_NEAR(bar.PointsToNormalized(15), 2 * sixth, 1e-5f);
    EXPECT_NEAR(bar.PointsToNormalized(40), 2.5f * sixth, 1e-5f);

    // Six equal segments end where the slots stand; a place along the bar fills those before it and part of its own.
    ASSERT_EQ(bar.SegmentBoundaries().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(bar.SegmentBoundaries()[i], static_cast<float>(i + 1) * sixth, 1e-4f);
    }
    // Two and a half sixths fill two segments, half of the third and nothing after it.
    bar.SetProgress(2.5f * sixth);
    const std::vector<float> expected = {1, 1, 0.5f, 0, 0, 0};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(bar.Segments()[i]->FillAmount(), expected[i], 1e-3f) << "segment " << i;
    }
    bar.SetProgress(7);
    EXPECT_FLOAT_EQ(bar.Segments().back()->FillAmount(), 1) << "clamped to the bar";
}

TEST_F(CBlacklistTrackTest, AGainRunsTheFillAtItsSpeedWithTheCountAlongsideAndThePulseMeanwhile)
{
    StartEvent();
    // Exactly the first reward's points, so the bar opens on its first slot, at one sixth.
    GainPoints(15);
    OpenMenu();
    ASSERT_TRUE(Panel().HasRewardTrack());
    EXPECT_NEAR(Bar().CurrentProgress(), 1.0f / 6.0f, 1e-5f);
    EXPECT_EQ(PointsText(), "15");
    // Subscribed after the opening, so only the signals of the coming gain are recorded.
    std::vector<bool> steps;
    Player.Bus.Subscribe<CBlacklistEventProgressChangedSignal>([&steps](const auto& signal) { steps.push_back(signal.IsAnimating); });

    // A contract's points come in, then its claim tells the track: 20 points more fill a sixth of the bar in a sixth
    // of a second at the built-in speed, and the count runs as long.
    GainPoints(20);
    Player.Bus.Send(CBlacklistEventContractUpdateSignal());
    // The duration is measured from the bar's present place to that of 35 points, so it has to be
    // asked for before time moves on. A sixth of the bar in a sixth of a second means a full bar
    // in one second.
    EXPECT_NEAR(Bar().FillDuration(35), 1.0f / 6.0f, 1e-5f);
    // About half of the 0.167 seconds: the fill should be near 0.25, between 0.167 and 0.333, and
    // the count likewise between 15 and 35. A wait as long as the run would break the strict
    // comparisons.
    Seconds(0.08f);
    EXPECT_GT(Bar().CurrentProgress(), 1.0f / 6.0f);
    EXPECT_LT(Bar().CurrentProgress(), 2.0f / 6.0f);
    EXPECT_GT(Panel().DisplayedPoints(), 15);
    EXPECT_LT(Panel().DisplayedPoints(), 35);
    EXPECT_TRUE(Panel().PlayerPointsTweener().IsRunning()) << "the count pulses while the bar moves";
    EXPECT_EQ(Look(Card(1)), ELook::Closed);
    // Brings the total to 0.28 seconds, well past the end of the run.
    Seconds(0.2f);
    EXPECT_NEAR(Bar().CurrentProgress(), 2.0f / 6.0f, 1e-5f);
    EXPECT_EQ(PointsText(), "35");
    EXPECT_FALSE(Panel().PlayerPointsTweener().IsRunning());
    EXPECT_EQ(Look(Card(1)), ELook::Claimable) << "the cards repaint as the fill passes their slots";
    // One chime in all: the first card, already reached when the menu opened, added none.
    EXPECT_EQ(std::count(Audio.Played.begin(), Audio.Played.end(), "sounds/reward_chime.wav"), 1) << "and chime as it reaches one";
    // At least two steps while the fill moves and one signal for its end.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), false), 1) << "the end is told once";
    EXPECT_FALSE(steps.back());

    // Points that come without a contract's claim move the count along with the bar all the same.
    GainPoints(30);
    Seconds(0.5f);
    EXPECT_EQ(PointsText(), "65");
    EXPECT_NEAR(Bar().CurrentProgress(), 3.0f / 6.0f, 1e-5f);
}

TEST_F(CBlacklistTrackTest, AReachedRewardIsClaimedOnceThroughTheClaimPrizeMenuAndItsCaseShrinksAwayAfterwards)
{
    // A player new to the instance: the server has no record of it, and the track's first showing draws the rewards.
    const std::string id = StartEvent(ShippedPoints, false);
    // Makes sure the rewards are still undrawn, so that opening the menu has to draw them.
    ASSERT_FALSE(User->LiveEvents().TryGetEventDataByInstanceId(id));
    // Far enough into the campaign that cash grows with the chapter, so that a card showing the bare amount would show.
    MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), 14);
    GainPoints(40);
    OpenMenu();
    // 40 points pass the rewards at 15 and 35 but not the one at 65.
    ExpectLooks({1, 1, 0, 0, 0});
    // The balance and the card's text are both taken before the claim, to be compared with what it
    // books.
    const int cash = Soft(EValueEntity::SoftCurrency);
    const std::string shown = Card(0).Object().FindPath("Case/Reward/CountPlate/Count")->RequireComponent<CUiComponentText>().Text();

    // A double tap asks once: the claim-prize menu takes the input, and a press that reached the card before it did
    // finds the claim already asked for.
    TapButton(Card(0).ClaimButton());
    TapButton(Card(0).ClaimButton());
    Card(0).OnClaimButtonClicked();
    ASSERT_EQ(ClaimRequests.size(), 1u);
    EXPECT_EQ(ClaimRequests[0].Context, EClaimPrizeContext::LiveEvent);
    EXPECT_EQ(ClaimRequests[0].RewardIndex, 0);
    EXPECT_EQ(ClaimRequests[0].EventInstanceId, id);
    ASSERT_TRUE(ClaimRequests[0].Reward);
    Seconds(0.5f);
    ASSERT_TRUE(ClaimMenuOpen());
    ClaimOnPrizeMenu();
    EXPECT_FALSE(ClaimMenuOpen());
    EXPECT_GT(Soft(EValueEntity::SoftCurrency), cash + 300) << "grown with the chapter";
    // The gain goes through the same short format as the card, so the two texts can be compared
    // without knowing the exact amount. A second booking would double the gain and give another
    // text.
    EXPECT_EQ(CValueFormatter::GetValueShort(Soft(EValueEntity::SoftCurrency) - cash), shown) << "booked once, as much as the card showed";
    EXPECT_TRUE(User->LiveEvents().IsProgressRewardClaimed(id, 0));
    ExpectLooks({2, 1, 0, 0, 0});
    TapButton(Card(0).ClaimButton());
    EXPECT_EQ(ClaimRequests.size(), 1u) << "a claimed card asks for nothing";

    // The second is left on the claim-prize menu: it stays claimable and plays no claim.
    TapButton(Card(1).ClaimButton());
    Seconds(0.5f);
    ASSERT_EQ(ClaimRequests.size(), 2u);
    LeavePrizeMenu();
    EXPECT_FALSE(ClaimMenuOpen());
    // Closing the claim-prize menu is not proof of a claim; the card has to go by the stored claim
    // state, which is still unset for reward 1.
    EXPECT_FALSE(Card(1).IsPlayingClaimedAnimation());
    EXPECT_FALSE(User->LiveEvents().IsProgressRewardClaimed(id, 1));
    ExpectLooks({2, 1, 0, 0, 0});
    TapButton(Card(1).ClaimButton());
    EXPECT_EQ(ClaimRequests.size(), 3u) << "and may be claimed again";
}

TEST_F(CBlacklistTrackTest, WithoutADrawnRewardACardAndTheMainRewardAskForNothingAndStayClaimable)
{
    const std::string id = StartEvent();
    // 180 are the last reward's points, so all five cards and the main reward are reached, and
    // only the absence of a reward can stop a claim.
    GainPoints(180);
    // The rewards drawn for this instance are gone (a record from another build): nothing to hand over.
    auto data = User->LiveEvents().TryGetEventDataByInstanceId(id);
    ASSERT_TRUE(data);
    // Emptied before the menu opens, so the cards and the main reward never get to see the rewards
    // drawn earlier.
    data->OverwriteProgressRewards({}, "none drawn");
    OpenMenu();
    ExpectLooks({1, 1, 1, 1, 1});
    TapButton(Card(0).ClaimButton());
    ASSERT_EQ(MainReward().ResolveState(), EMainRewardState::Claimable);
    TapButton(MainReward().ClaimButton());
    Seconds(0.5f);
    EXPECT_TRUE(ClaimRequests.empty());
    EXPECT_FALSE(ClaimMenuOpen());
    EXPECT_FALSE(User->LiveEvents().IsProgressRewardClaimed(id, 0));
    EXPECT_TRUE(Card(0).IsClaimable());
    EXPECT_EQ(MainReward().ResolveState(), EMainRewardState::Claimable);
    EXPECT_TRUE(MainReward().ClaimButton().Object().ActiveSelf());
    // The refused claims log this message; it is expected here and dropped by its text.
    Errors.Forget("no drawn reward");
}

TEST_F(CBlacklistTrackTest, ARewardCountUnlikeTheSlotsIsLoggedAndTheShorterListUsed)
{
    struct SCase
    {
        std::vector<int> Points;
        std::size_t Cards;
        // Where the bar ends for these points: four rewards use four of the six slots, so 4/6,
        // while eight fill all six and reach 1.
        float FullAt;
    };
    for (const SCase& c : {SCase{{10, 20, 30, 40}, 4, 4.0f / 6.0f}, SCase{{10, 20, 30, 40, 50, 60, 70, 80}, 5, 1.0f}})
    {
        StartEvent(c.Points);
        OpenMenu();
        const auto lines = Errors.Lines();
        const std::string expected = "Reward slot positions (6) must match reward count (" + std::to_string(c.Points.size()) + ")";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(expected) != std::string::npos; }));
        Errors.Forget(expected);
        std::size_t shown = 0;
        for (const auto& card : Panel().RewardCards())
        {
            // Adds 1 for each active card. Eight rewards still show five, as there are no more
            // cards.
            shown += card->Object().ActiveSelf();
        }
        EXPECT_EQ(shown, c.Cards);
        // Ten times the last reward's points, to read the bar's upper limit.
        EXPECT_NEAR(Bar().PointsToNormalized(c.Points.back() * 10), c.FullAt, 1e-5f);
        // The rifle, the last reward, is claimable at its own points, though a bar with too few slots is full before.
        GainPoints(c.Points.back() - 1 - Panel().GetCurrentPoints());
        Seconds(1.5f);
        EXPECT_EQ(MainReward().ResolveState(), EMainRewardState::InProgress) << c.Points.size() << " rewards";
        GainPoints(1);
        Seconds(1.5f);
        // The expected state follows from the bar's limit. With eight rewards the 80th point makes
        // the rifle claimable; with four the bar ends at 4/6 and the state stays in progress.
        EXPECT_EQ(MainReward().ResolveState(), c.FullAt < 1 ? EMainRewardState::InProgress : EMainRewardState::Claimable)
            << c.Points.size() << " rewards";
        // Closed so that the next pass opens the menu afresh with its own event and points.
        CloseMenu();
    }
}

TEST_F(CBlacklistTrackTest, TheHandPointsAtTheFirstRewardOnlyWhileTheMenuIsOpenWithoutTheClaimPrizeMenu)
{
    StartEvent();
    // Reaches two rewards, so there is a choice of cards for the hand to point at.
    GainPoints(40);
    OpenMenu();
    EXPECT_EQ(HandsShown, 1) << "one hand, for the first card, though two are claimable";
    EXPECT_TRUE(Card(0).IsHandShown());
    EXPECT_FALSE(Card(1).IsHandShown());
    TapButton(Card(0).ClaimButton());
    Seconds(0.5f);
    // Opening the claim-prize menu hides the hand once and closing the track's menu hides it a
    // second time; together with the two shows, the counters follow the whole sequence.
    EXPECT_EQ(HandsHidden, 1);
    LeavePrizeMenu();
    EXPECT_EQ(HandsShown, 2) << "back once the claim-prize menu is gone";
    CloseMenu();
    EXPECT_EQ(HandsHidden, 2);
    EXPECT_FALSE(Card(0).IsHandShown());
}

TEST_F(CBlacklistTrackTest, TheMainRewardIsLockedUntilTheBarIsFullThenClaimsItsRifleOnceAndShowsItClaimed)
{
    const std::string id = StartEvent();
    // Past the fifth reward at 140 but 30 short of the rifle at 180, so every card is reached
    // while the main reward stays locked.
    GainPoints(150);
    OpenMenu();
    auto& main = MainReward();
    EXPECT_EQ(main.ResolveState(), EMainRewardState::InProgress);
    EXPECT_TRUE(main.StateView(EMainRewardState::InProgress).ActiveSelf());
    EXPECT_FALSE(main.ClaimButton().Object().ActiveSelf());
    // The main reward has two ways to claim: the case itself, pressed here, and a Claim button
    // that is active only while the reward is claimable. The case can be tapped in the locked
    // state too, so it must refuse by itself.
    TapButton(main.ClaimRewardButton());
    EXPECT_TRUE(ClaimRequests.empty());
    Shot("blacklist_track_in_progress");

    GainPoints(30);
    Seconds(0.5f);
    ASSERT_EQ(main.ResolveState(), EMainRewardState::Claimable);
    EXPECT_TRUE(main.StateView(EMainRewardState::Claimable).ActiveSelf());
    EXPECT_FALSE(main.StateView(EMainRewardState::InProgress).ActiveSelf());
    ExpectTextsFit(Panel().Object().Root());
    Shot("blacklist_track_claimable");

    // Left unclaimed on the claim-prize menu, it is claimable again; then the case's tap claims it, once.
    TapButton(main.ClaimButton());
    Seconds(0.5f);
    LeavePrizeMenu();
    EXPECT_EQ(main.ResolveState(), EMainRewardState::Claimable);
    EXPECT_TRUE(main.ClaimButton().Object().ActiveSelf());
    TapButton(main.ClaimRewardButton());
    TapButton(main.ClaimRewardButton());
    main.OnClaimClicked();
    // One request from the visit left unclaimed and one from the three presses since; the last of
    // these calls the handler directly, past the menu on top.
    ASSERT_EQ(ClaimRequests.size(), 2u);
    EXPECT_EQ(ClaimRequests[1].RewardIndex, 5);
    ASSERT_TRUE(ClaimRequests[1].Reward);
    EXPECT_EQ(ClaimRequests[1].Reward->Id(), EValueEntity::SRK_Nightfall);
    Seconds(0.5f);
    ClaimOnPrizeMenu();
    // The claim is stored under the same index the request carried, 5, the last of the six
    // rewards.
    EXPECT_TRUE(User->LiveEvents().IsProgressRewardClaimed(id, 5));
    EXPECT_EQ(main.ResolveState(), EMainRewardState::Claimed);
    EXPECT_TRUE(main.StateView(EMainRewardState::Claimed).ActiveSelf());
    EXPECT_FALSE(main.ClaimButton().Object().ActiveSelf());
    int tier = 0;
    EXPECT_TRUE(User->Weapons().TryGetHighestOwnedTier(ServerData::EWeaponId::SRK_Nightfall, tier)) << "the rifle is in the armory";
    Shot("blacklist_track_claimed");
}

TEST_F(CBlacklistTrackTest, APlayerWhoHoldsTheRifleSeesItOnTheTrackAndClaimsItsStandInGold)
{
    // From an earlier run of the event: the draw gives the rifle's stand-in in gold, and the case still shows the rifle.
    User->Weapons().AddDynamicWeapon(ServerData::EWeaponId::SRK_Nightfall, 2, false);
    // The rifle is added first and the event starts without a record, so the draw at the first
    // opening finds it already owned.
    const std::string id = StartEvent(ShippedPoints, false);
    GainPoints(180);
    OpenMenu();
    auto& main = MainReward();
    auto& name = main.Object().FindPath("Name")->RequireComponent<CUiComponentText>();
    EXPECT_TRUE(name.Object().ActiveInHierarchy());
    EXPECT_EQ(name.Text(), "Nightfall");
    EXPECT_TRUE(main.Object().FindPath("MainRewardCase/Rifle")->ActiveInHierarchy());
    ASSERT_EQ(main.ResolveState(), EMainRewardState::Claimable);
    Shot("blacklist_track_rifle_held");
    // Read before the claim, so that the 50 gold can be checked as an exact difference.
    const int gold = Soft(EValueEntity::HardCurrency);
    TapButton(main.ClaimButton());
    Seconds(0.5f);
    ASSERT_EQ(ClaimRequests.size(), 1u);
    ASSERT_TRUE(ClaimRequests[0].Reward);
    // What is handed over differs from what is shown: the case displays the rifle while the
    // request carries hard currency.
    EXPECT_EQ(ClaimRequests[0].Reward->Id(), EValueEntity::HardCurrency);
    ClaimOnPrizeMenu();
    EXPECT_EQ(Soft(EValueEntity::HardCurrency), gold + 50);
    EXPECT_EQ(main.ResolveState(), EMainRewardState::Claimed);
    EXPECT_TRUE(User->LiveEvents().IsProgressRewardClaimed(id, 5));
}

TEST_F(CBlacklistTrackTest, WithoutABlacklistEventTheTrackIsHidden)
{
    // Opened with no event started, so the panel has nothing to bind and must hide what the layout
    // contains.
    OpenMenu();
    EXPECT_FALSE(Panel().HasRewardTrack());
    for (const auto& card : Panel().RewardCards())
    {
        EXPECT_FALSE(card->Object().ActiveSelf());
    }
    EXPECT_FALSE(MainReward().HasBoundEvent());
    // Even a press where the case stands must send no request, as no event is bound to claim from.
    TapButton(MainReward().ClaimRewardButton());
    EXPECT_TRUE(ClaimRequests.empty());
}

TEST_F(CLargeBlacklistTrackTest, TheTracksTextsFitTheLargerWindow)
{
    StartEvent();
    // Puts claimable and closed cards side by side, so the texts of both looks are measured in the
    // larger window.
    GainPoints(40);
    OpenMenu();
    ExpectTextsFit(Panel().Object().Root());
    Shot("blacklist_track_large");
}

} // namespace BlacklistTrackTests
