/*
 * Runs the contracts menu with a live event in it: the milestone track, its claims, the points
 * that fly into the counter, the pinned last reward and the ways the event tab is left or refused.
 * StartEvent and Schedule build a one-event schedule around the player's start time and sync it
 * into the user's live events. GainPoints then moves the track, and the tests read cards, counter
 * and recorded signals. Schedule stores the event's instance id, which the claim checks use, so it
 * has to run before them. The last part is a parameterised test with one case for each reason to
 * refuse the tab.
 */
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/TagValueEntity.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MapSignals.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/contracts/header/ContractsMenuHeader.h"
#include "game/ui/contracts/header/ContractsMenuViewer.h"
#include "game/ui/contracts/liveevent/ContractsLiveEventBanner.h"
#include "game/ui/contracts/liveevent/LiveEventProgressRewardCard.h"
#include "game/ui/contracts/liveevent/LiveEventProgressionRewardsPanel.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/particles/EventPointParticleLook.h"
#include "game/ui/particles/UiParticleModule.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/targets/CurrencyFieldParticleTarget.h"
#include "ContractsMenuFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContractsMenuTests
{
namespace
{

using ServerData::ELiveEvent;
using ServerData::EValueEntity;
using Card = CLiveEventProgressRewardCard;

/// The contracts menu while the holiday event runs: its milestones give soft currency, the last one the event's rifle.
class CLiveEventTabTest : public CContractsMenuTest
{
protected:
    CLiveEventTabTest()
    {
        FillWeaponResourceConfigs(Player.Resources);
        // The baker draws the rifle's picture from its model; a stand-in does here.
        TestSupport::AddSpriteFile(Ui.Sprites(), "weapons/Reindeer_Reaper", ContentPath("icons/tab_armory.svg"));
        // The override is in place before the fetched signal goes out, so a listener that reads
        // the configuration on that signal finds events enabled.
        Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
        Player.Bus.Send(CRemoteConfigFetchedSignal());
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                // Kept apart from the base fixture's list, which takes contract payouts, so a test
                // can tell which of the two paid.
                if (signal.Source == ServerData::EEntityModificationSource::LiveEventProgressReward)
                {
                    TrackGains.push_back(signal);
                }
            });
        Player.Bus.Subscribe<CLiveEventProgressRewardClaimedSignal>([this](const CLiveEventProgressRewardClaimedSignal& signal)
                                                                    { TrackClaims.push_back(signal.Tier); });
    }

    void StartEvent(std::vector<int> points, ELiveEvent kind = ELiveEvent::ChristmasEvent)
    {
        constexpr std::int64_t now = MorvikTest::CPlayerWorld::StartUnixMs;
        constexpr std::int64_t day = MorvikTest::Day;
        // Announced two days ago, started yesterday, ends in five days, with the last chance until
        // day eight. The present therefore lies inside the running period.
        Schedule(kind, 0, now - 2 * day, now - day, now + 5 * day, now + 8 * day, std::move(points));
        ASSERT_TRUE(Events().ActiveEvent());
    }
    /// Connects and hands the player a schedule of one event with these times, from the announcement to the end of
    /// its last chance.
    void Schedule(ELiveEvent kind, int missionsToUnlock, std::int64_t announced, std::int64_t start, std::int64_t end,
                  std::int64_t lastChance, std::vector<int> points = {10})
    {
        Connect();
        using namespace ServerData;
        std::vector<CLiveEventProgressRewardDto> rewards;
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            // The last milestone gives the rifle and the others 100 soft currency times their
            // position. Points of 10, 25 and 50 thus give 100, 200 and the rifle, and a single
            // milestone gives just the rifle.
            std::shared_ptr<IValueEntityDto> reward =
                i + 1 == points.size()
                    ? std::shared_ptr<IValueEntityDto>(std::make_shared<CTagValueEntityDto>(EValueEntity::Reindeer_Reaper))
                    : std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 100 * static_cast<int>(i + 1));
            rewards.emplace_back(points[i], std::make_shared<CConstantRewardGeneratorDto>(reward));
        }
        const CLiveEventDto event(kind, 0, missionsToUnlock, announced, start, end, lastChance, std::move(rewards));
        // The id is derived from the finished event and kept, because the schedule's data entry
        // below and the later claim checks must name the same instance.
        InstanceId = CLiveEventExtensions::GetInstanceId(event);
        // The event's data starts with an empty list of claimed flags, so no milestone counts as
        // claimed yet.
        const CLiveEventsDto schedule(std::vector<CLiveEventDto>{event},
                                      std::vector<CLiveEventDataDto>{CLiveEventDataDto(InstanceId, std::vector<bool>{})},
                                      std::vector<CLiveEventDataDto>{}, InstanceId);
        Events().Sync(&schedule);
    }
    CUserLiveEvents& Events() { return Player.Get<CUserLiveEvents>(); }
    // Sent with the source None, so the points reach the player without appearing in either list
    // of recorded gains.
    void GainPoints(int count)
    {
        Player.Bus.Send(
            CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "", ServerData::CConsumableValueEntity::EventPoint(count)));
        Frames(1);
    }
    CLiveEventProgressionRewardsPanel& Track() { return Menu().ProgressionRewardsPanel(); }
    // Uses a checked index, so a card that is not there throws instead of reading past the end.
    // The track has no active cards while another tab is shown.
    Card& CardAt(std::size_t index) { return *Track().ActiveCards().at(index); }
    CCurrencyFieldParticleTarget& Counter()
    {
        return Track().Object().FindPath("Row/Points")->RequireComponent<CCurrencyFieldParticleTarget>();
    }
    CUiParticleModule& PointsModule()
    {
        return Find<CUiParticlesManager>().Object().FindPath("EventPoint")->RequireComponent<CUiParticleModule>();
    }
    int OwnedPoints() { return Player.Get<CUserOwnedValueEntities>().GetConsumable(EValueEntity::EventPoint)->Count(); }
    /// The first of the event's own contracts (not its main one), completed.
    std::shared_ptr<CContract> CompletedEventContract()
    {
        for (const auto& contract : Contracts().GetContracts(EContractType::LiveEvent))
        {
            if (!contract->IsMain())
            {
                Complete(contract->Id(), contract->MaxProgress(), EContractType::LiveEvent);
                // Null also when the progress did not make the contract claimable, so callers
                // assert on the result before using it.
                return contract->CanBeClaimed() ? contract : nullptr;
            }
        }
        return nullptr;
    }

    std::string InstanceId;
    std::vector<CEntitiesGainedSignal> TrackGains;
    std::vector<int> TrackClaims;
};

TEST(CLiveEventProgressRewardCardSegment, ABarFillsFromTheMilestoneBeforeAndAZeroStretchIsFullOnceReached)
{
    struct SCase
    {
        int Points, Start, Required;
        float Expected;
    };
    for (const auto& [points, start, required, expected] : {
             // The bar shows the share of the way from the milestone before to this one. With 30
             // points between 25 and 50 that is 5 of 25, or 0.2. Points below the start give 0 and
             // points beyond the goal give 1, so the share stays between the two.
             SCase{0, 0, 10, 0},
             SCase{30, 0, 10, 1},
             SCase{30, 10, 25, 1},
             SCase{30, 25, 50, 0.2f},
             SCase{5, 10, 25, 0},
             // Two milestones at the same threshold: nothing to fill between them.
             SCase{24, 25, 25, 0},
             SCase{25, 25, 25, 1},
             SCase{90, 25, 25, 1},
             // Thresholds the server sent falling: the later one is as good as reached with the earlier.
             SCase{20, 30, 20, 1},
             SCase{10, 30, 20, 0},
         })
    {
        const float progress = Card::SegmentProgress(points, start, required);
        // With start and goal both 25, a plain division would be 0 by 0 and give NaN, which would
        // spread into the bar's width. The check names that case apart from a merely wrong number.
        EXPECT_FALSE(std::isnan(progress)) << points << " " << start << " " << required;
        EXPECT_FLOAT_EQ(progress, expected) << points << " " << start << " " << required;
    }
}

TEST_F(CLiveEventTabTest, TheEventTabShowsTheBannerTheRifleAndATrackWhoseBarsFollowThePoints)
{
    StartEvent({10, 25, 50});
    Open(EContractType::LiveEvent);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    ASSERT_EQ(Menu().ContractType(), EContractType::LiveEvent);
    EXPECT_TRUE(Track().IsVisible());
    // The viewer shows index 2 for the event tab and goes back to 0 for the daily tab further
    // down.
    EXPECT_EQ(Menu().Viewer().ShownIndex(), 2);
    auto& banner = Find<CContractsLiveEventBanner>();
    EXPECT_TRUE(banner.ShowsLiveEventBanner());
    EXPECT_EQ(banner.BannerSprite(), "contracts/liveevent/banner_christmas");
    EXPECT_FALSE(Menu().LiveEventWeaponSprite().empty());
    // The list stands under the track on the event tab.
    const float eventHeader = Menu().Header().GetHeight();
    ASSERT_EQ(Track().ActiveCards().size(), 3u);
    EXPECT_EQ(CardAt(2).Index(), 2);
    EXPECT_EQ(CardAt(2).RequiredPoints(), 50);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(CardAt(i).ProgressBarWidth(), 0) << "no points, no bar, not even the first card's lead";
        EXPECT_FALSE(CardAt(i).IsClaimMarkerShown());
    }
    // Contrast this with the longer tracks in later tests, where the last card lies outside the
    // view and its reward is pinned.
    EXPECT_FALSE(Track().IsLastRewardPinned()) << "three cards fit: the last one is in view";
    EXPECT_TRUE(Track().IsWeaponInfoButtonShown());
    Shot("contracts_event_empty");

    GainPoints(30);
    // A reached milestone draws its bar at 192, and the first card adds its lead. A milestone
    // still ahead scales over 180 instead, so at 30 points the third bar is 5 of 25 times 180,
    // which is 36.
    EXPECT_FLOAT_EQ(CardAt(0).ProgressBarWidth(), 192 + Card::FirstBarLead);
    EXPECT_FLOAT_EQ(CardAt(1).ProgressBarWidth(), 192);
    EXPECT_FLOAT_EQ(CardAt(2).ProgressBarWidth(), 0.2f * 180);
    EXPECT_TRUE(CardAt(0).IsClaimMarkerShown());
    EXPECT_TRUE(CardAt(1).IsClaimMarkerShown());
    EXPECT_FALSE(CardAt(2).IsClaimMarkerShown());
    EXPECT_EQ(Menu().GetCountEventMarkers(), 0) << "the tab shown carries no badge";
    // The track's mask cuts what stands above its cards: the claim ribbon stays whole inside it.
    const auto viewport = Track().Object().FindPath("Track/Viewport")->RequireComponent<Platform::CRectTransform>().WorldRect();
    const auto ribbon =
        CardAt(0).Object().FindPath("Reward/TrackReward/TrackClaim")->RequireComponent<Platform::CRectTransform>().WorldRect();
    EXPECT_LE(ribbon.Max().y, viewport.Max().y);
    EXPECT_GE(ribbon.Min.y, viewport.Min.y);
    Seconds(1.0f);
    Shot("contracts_event_track");
    ExpectTextsFit(Menu().Object());

    Tap(WindowCentre(Menu().DailyButton().Object()));
    Frames(1);
    EXPECT_FALSE(Track().IsVisible());
    // Leaving the tab takes the cards out of the active list, so a reference from CardAt should
    // not be carried over a change of tab.
    EXPECT_TRUE(Track().ActiveCards().empty());
    EXPECT_FALSE(banner.ShowsLiveEventBanner());
    EXPECT_EQ(Menu().Viewer().ShownIndex(), 0);
    EXPECT_LT(Menu().Header().GetHeight(), eventHeader);
    // At 30 points the milestones at 10 and 25 wait to be claimed. They show up as a badge now
    // that another tab is open.
    EXPECT_EQ(Menu().GetCountEventMarkers(), 2);
}

TEST_F(CLiveEventTabTest, AClaimByTouchPaysOnceUnderADoubleTapAndScrollsToTheNextRewardThatWaits)
{
    StartEvent({10, 25, 50, 80, 120, 160, 200});
    // Thirty points reach the first two of the seven milestones, so there is one more to claim
    // after the first.
    GainPoints(30);
    Open(EContractType::LiveEvent);
    EXPECT_EQ(Track().ScrollTargetIndex(), 0) << "the first reward waits";

    // Worked out before the first tap, since the track scrolls after a claim and the card would no
    // longer stand where the second tap lands.
    const vec2 at = WindowCentre(CardAt(0).ClaimButton().Object());
    Tap(at);
    Frames(1);
    Tap(at);
    Frames(2);
    ASSERT_EQ(TrackGains.size(), 1u);
    EXPECT_EQ(TrackGains[0].Entities.front()->Id(), EValueEntity::SoftCurrency);
    // The signal counts tiers from 1, while cards and the claimed check count from 0: card 0 is
    // announced as tier 1.
    EXPECT_EQ(TrackClaims, std::vector<int>{1});
    EXPECT_TRUE(Events().IsProgressRewardClaimed(InstanceId, 0));
    EXPECT_FALSE(CardAt(0).IsClaimMarkerShown());
    // Lets the track finish its scroll after the claim before the target is read.
    Seconds(1.0f);
    EXPECT_EQ(Track().ScrollTargetIndex(), 1);

    CardAt(1).TryClaim();
    Seconds(1.0f);
    // Calling the second card directly pays just as a tap does, and its tier follows the first one
    // in order of claiming.
    EXPECT_EQ(TrackClaims, (std::vector<int>{1, 2}));
    EXPECT_EQ(Track().ScrollTargetIndex(), 1) << "with none left waiting, the last reached one";
    Shot("contracts_event_claimed");
}

TEST_F(CLiveEventTabTest, AClaimedContractsPointsFlyIntoTheCounterWhichHoldsThemBackAndTheBarsFollowIt)
{
    StartEvent({100, 200, 300});
    // Completed but not yet claimed. Its points must still be outstanding when the menu opens,
    // because the claim is what sends them flying.
    const auto contract = CompletedEventContract();
    ASSERT_TRUE(contract);
    // The cast gives null for a reward of another kind, and the assertion below stops the test
    // there instead of reading a count from it.
    const auto reward = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(contract->Reward());
    ASSERT_TRUE(reward && reward->Id() == EValueEntity::EventPoint);
    const int paid = reward->Count();
    ASSERT_GE(paid, 2) << "enough points to count up in steps";
    // Points of earlier claims, so that this one's reach the first milestone exactly.
    GainPoints(100 - paid);
    // Opened after the earlier points were booked, so the counter begins at 100 less the
    // contract's pay. With a pay of 5 it would begin at 95.
    Open(EContractType::LiveEvent);
    std::vector<int> shown;
    Counter().OnValueChanged().Subscribe([&shown](int value) { shown.push_back(value); });
    EXPECT_EQ(Find<CEventPointParticleLook>().ShownSprite(), "icons/event_point_holiday") << "the event's own currency";
    // Width of the first bar while its milestone at 100 is still ahead: the share of 180 plus the
    // first card's lead. For 95 points that is 171 plus the lead.
    auto barAt = [](int points) { return static_cast<float>(points) / 100.0f * 180.0f + static_cast<float>(Card::FirstBarLead); };

    auto& card = CardOf(contract);
    ASSERT_TRUE(card.ClaimButton().Object().ActiveInHierarchy());
    Tap(WindowCentre(card.ClaimButton().Object()));
    // The card's second press (a touch again at that place would reach the next contract's go-to).
    card.TryClaimRewards();
    Frames(1);
    // The player's holdings and the counter part ways here. The model has the full 100 straight
    // away, while the screen catches up as the particles land.
    EXPECT_EQ(OwnedPoints(), 100) << "booked at once, and once";
    EXPECT_EQ(PointsModule().ActiveEmissions(), 1u);
    EXPECT_GT(Counter().ParticlesOnTheWay(), 0);
    EXPECT_EQ(Counter().ShownCount(), 100 - paid) << "the counter holds back what is in the air";
    EXPECT_FALSE(CardAt(0).IsClaimMarkerShown()) << "the milestone waits for its points to land";
    EXPECT_FLOAT_EQ(CardAt(0).ProgressBarWidth(), barAt(100 - paid));
    // Midway the bar stands where the counter does.
    Seconds(0.7f);
    // Which width is right depends on how many particles have landed by now. If the counter has
    // already reached 100 the bar is a full 192 plus the lead, otherwise it follows the shown
    // count, not the owned one.
    EXPECT_FLOAT_EQ(CardAt(0).ProgressBarWidth(), Counter().ShownCount() >= 100 ? 192 + Card::FirstBarLead : barAt(Counter().ShownCount()));
    Shot("contracts_event_points_flying");

    Seconds(3.0f);
    EXPECT_EQ(Counter().ParticlesOnTheWay(), 0);
    EXPECT_EQ(Counter().ShownCount(), 100);
    ASSERT_FALSE(shown.empty());
    // The first value reported is the held-back count, so the counter did not jump to 100 before
    // the first landing.
    EXPECT_EQ(shown.front(), 100 - paid);
    EXPECT_EQ(shown.back(), 100);
    // Being sorted allows equal neighbours, so a repeated value passes and a step back fails.
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "it only counts up";
    // More than two values means that at least one was reported between the first and the last.
    EXPECT_GT(shown.size(), 2u) << "a step a landing";
    EXPECT_TRUE(CardAt(0).IsClaimMarkerShown());
    EXPECT_FLOAT_EQ(CardAt(0).ProgressBarWidth(), 192 + Card::FirstBarLead);
    // The second stretch begins at 100, so owning exactly 100 leaves its bar empty.
    EXPECT_FLOAT_EQ(CardAt(1).ProgressBarWidth(), 0);
    EXPECT_EQ(OwnedPoints(), 100);
    // The card was pressed twice but the contract paid once.
    EXPECT_EQ(Gains.size(), 1u);
    Shot("contracts_event_points_landed");
}

TEST_F(CLiveEventTabTest, WithTheCounterOffScreenEventPointsAreBookedAtOnceWithNothingFlying)
{
    StartEvent({10, 25, 50});
    auto gain = [this](int count)
    {
        const auto points = ServerData::CConsumableValueEntity::EventPoint(count);
        // Carries the Contracts source and an object to fly from, as a reward with a visual origin
        // does. The missing flight is therefore due to the counter being off screen and not to a
        // signal without an origin.
        Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::Contracts, "",
                                              CRewardWithVisualSource{points, CRef<CObject>(Find<CUiParticlesManager>().Object())},
                                              points));
        Frames(1);
    };
    // The entries build on one another and must keep their order. The menu is opened on the weekly
    // tab before the loop, so the first entry has nothing to arrange, the second moves to the
    // daily tab and the third closes the menu.
    const std::vector<std::pair<const char*, std::function<void()>>> places{
        {"before the event tab was shown", [] {}},
        {"on the daily tab", [this] { Open(EContractType::Daily); }},
        {"with the menu closed",
         [this]
         {
             Player.Bus.Send(CCloseMenuSignal(EMenuId::ContractsMenu));
             Seconds(1.0f);
         }},
    };
    int owned = 0;
    Open(EContractType::Weekly);
    for (const auto& [place, arrange] : places)
    {
        arrange();
        gain(9);
        // Three rounds of 9 make 27, which passes the milestones at 10 and 25 but not the one at
        // 50. That is why two claim markers are expected at the end.
        owned += 9;
        EXPECT_EQ(OwnedPoints(), owned) << place;
        EXPECT_EQ(PointsModule().ActiveEmissions(), 0u) << place;
    }
    Open(EContractType::LiveEvent);
    // Points held back for particles that did not start would leave the counter short of the owned
    // amount for good.
    EXPECT_EQ(Counter().ShownCount(), owned) << "nothing held back waits for particles that never flew";
    EXPECT_EQ(Counter().ParticlesOnTheWay(), 0);
    EXPECT_TRUE(CardAt(0).IsClaimMarkerShown());
    EXPECT_TRUE(CardAt(1).IsClaimMarkerShown());
}

TEST_F(CLiveEventTabTest, AMilestoneWithoutADrawnRewardPaysNothingAndStaysClaimable)
{
    StartEvent({10, 25, 50});
    auto data = Events().TryGetEventDataByInstanceId(InstanceId);
    ASSERT_TRUE(data && data->GeneratedProgressRewards());
    // A copy of the drawn rewards. The first entry is emptied in it and the list is written back
    // with its existing checksum, so that one reward is the sole difference.
    auto rewards = *data->GeneratedProgressRewards();
    rewards[0] = nullptr;
    data->OverwriteProgressRewards(rewards, data->ProgressRewardsChecksum().value_or(""));
    GainPoints(30);
    Open(EContractType::LiveEvent);

    CardAt(0).TryClaim();
    Frames(2);
    EXPECT_TRUE(TrackGains.empty());
    EXPECT_TRUE(TrackClaims.empty());
    // The milestone must not be marked as claimed when there was nothing to pay, or the player
    // could not collect it later. With 30 points against a threshold of 10 it stays claimable.
    EXPECT_FALSE(Events().IsProgressRewardClaimed(InstanceId, 0));
    EXPECT_TRUE(CardAt(0).CanBeClaimed(30));
    CardAt(1).TryClaim();
    EXPECT_EQ(TrackClaims, std::vector<int>{2}) << "the others pay as usual";
}

TEST_F(CLiveEventTabTest, ThePinnedLastRewardLeavesWhenItsOwnCardScrollsInAndItsInfoButtonWhenTheRifleIsOwned)
{
    // Eight milestones are more than the view holds, which is what brings up the pinned card.
    StartEvent({10, 25, 50, 80, 120, 160, 200, 260});
    Open(EContractType::LiveEvent);
    // The pinned card is an instance of its own beside the last card in the track. Both stand for
    // index 7, but the pinned one is shown while the other is out of view.
    auto& pinned = Track().LastRewardCardStaticInstance();
    EXPECT_TRUE(Track().IsLastRewardPinned()) << "the last card lies beyond the edge";
    EXPECT_EQ(pinned.Index(), 7);
    EXPECT_EQ(pinned.Reward()->Id(), EValueEntity::Reindeer_Reaper);
    // Card 6 is the last one before the rifle's own card and lies beneath the pinned one.
    EXPECT_LT(CardAt(6).RewardAlpha(), 1.0f) << "a card under the pinned one fades out";

    Track().ScrollToLastReward();
    Seconds(1.0f);
    EXPECT_EQ(Track().ScrollTargetIndex(), 7);
    // The last card is now in view itself, so the pinned one goes and the reward is not drawn
    // twice.
    EXPECT_FALSE(Track().IsLastRewardPinned());
    EXPECT_FLOAT_EQ(CardAt(7).RewardAlpha(), 1.0f);
    Shot("contracts_event_last");

    Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::None, "",
                                          ServerData::CTagValueEntity::Weapon(EValueEntity::Reindeer_Reaper)));
    Frames(1);
    ASSERT_TRUE(Player.Get<CUserWeapons>().IsOwnedAtCurrentTier(ServerData::EWeaponId::Reindeer_Reaper));
    // The visibility is worked out again on this call, after the rifle has entered the player's
    // holdings. Called before that, it would still show the button.
    Track().RefreshInfoButtonVisibility();
    EXPECT_FALSE(Track().IsWeaponInfoButtonShown());
}

TEST_F(CLiveEventTabTest, ThePinnedRewardsInfoButtonShowsTheEventsRifleInTheArmory)
{
    StartEvent({10, 25, 50, 80, 120, 160, 200, 260});
    std::vector<ServerData::EWeaponId> shown;
    Player.Bus.Subscribe<CGoToArmoryToShowWeaponSignal>([&shown](const CGoToArmoryToShowWeaponSignal& signal)
                                                        { shown.push_back(signal.Data().WeaponCfg->Id()); });
    // Gives this task a handler that does nothing, so that the way to the armory finds one when it
    // sends the task.
    Player.Bus.AddTaskHandler<CMapTabContentRefreshMarkersTask>([](const CMapTabContentRefreshMarkersTask&) {});
    Open(EContractType::LiveEvent);
    ASSERT_TRUE(Track().IsWeaponInfoButtonShown());
    // The tap goes to the info button on the pinned instance, since the rifle's own card is beyond
    // the edge with eight milestones.
    Tap(WindowCentre(*Track().LastRewardCardStaticInstance().Object().FindPath("Reward/Info/TrackRifleInfo")));
    Frames(1);
    EXPECT_EQ(shown, std::vector<ServerData::EWeaponId>{ServerData::EWeaponId::Reindeer_Reaper});
    // This scene has no armory to switch to.
    Seconds(1.0f);
    // The message is compared in full, so a different failure, or a second one, would still fail
    // the test.
    EXPECT_EQ(Errors.Lines(), std::vector<std::string>{"a background task failed: no HUD for the game mode MainMenu"});
    Errors.Clear();
}

TEST_F(CLiveEventTabTest, TheQuestionExplainsTheHolidayEventAndTheBlacklistEventsTabLeadsToItsOwnMenu)
{
    StartEvent({10, 25, 50});
    std::vector<EHintType> hints;
    std::vector<EMenuId> opened;
    Player.Bus.Subscribe<COpenExplanationMenuSignal>([&hints](const COpenExplanationMenuSignal& signal)
                                                     { hints.push_back(signal.HintType); });
    Player.Bus.Subscribe<COpenMenuSignal>([&opened](const COpenMenuSignal& signal) { opened.push_back(signal.MenuId); });
    Open(EContractType::LiveEvent);
    Tap(WindowCentre(Menu().LiveEventQuestionButton().Object()));
    Frames(1);
    EXPECT_EQ(hints, std::vector<EHintType>{EHintType::LiveEventChristmas});

    Player.Bus.Send(CCloseMenuSignal(EMenuId::ContractsMenu));
    Seconds(1.0f);
    // Syncs a second schedule over the first one and replaces the stored instance id. The menu is
    // closed before this and opened again afterwards.
    StartEvent({10, 25, 50}, ELiveEvent::BlacklistEvent);
    Open(EContractType::Daily);
    // The blacklist event has a menu of its own, so the switch reports false, asks for that menu
    // and leaves the track here hidden.
    EXPECT_FALSE(Menu().TrySwitchToEventContracts());
    // Just one entry, although the contracts menu was opened twice: those openings go through a
    // signal of their own and do not appear here.
    EXPECT_EQ(opened, std::vector<EMenuId>{EMenuId::BlacklistEventMenu});
    EXPECT_FALSE(Track().IsVisible());
    // This scene carries neither of the two menus asked for.
    EXPECT_EQ(Errors.Lines().size(), 2u);
    Errors.Clear();
}

TEST_F(CLiveEventTabTest, TheEventTabGivesWayToTheDailyTabWhenItsEventEnds)
{
    StartEvent({10, 25, 50});
    // Taken while the event is running and used for the rest of the test, both for the signal that
    // ends it and for its end time.
    const auto event = Events().ActiveEvent();
    Open(EContractType::LiveEvent);
    ASSERT_EQ(Menu().ContractType(), EContractType::LiveEvent);
    EXPECT_TRUE(Menu().TitleArea().IsCountdownRunning());
    // The countdown runs to the end of the event itself, not to the end of its last chance three
    // days later.
    EXPECT_EQ(Menu().TitleArea().CountdownTarget(), event->EndTimeInMs());

    // Told the event is over, the open tab leaves it quietly.
    Player.Bus.Send(CLiveEventsStateChangedSignal(event, static_cast<int>(event->EventId()), false));
    Frames(1);
    EXPECT_EQ(Menu().ContractType(), EContractType::Daily);
    EXPECT_FALSE(Track().IsVisible());
    EXPECT_TRUE(Tooltips.empty());

    // Its countdown running out on screen says so, then leaves.
    Tap(WindowCentre(Menu().EventButton().Object()));
    Frames(1);
    // The signal alone did not end the event in the player's data, and by the clock it is still
    // running, so the tab can be entered again.
    ASSERT_EQ(Menu().ContractType(), EContractType::LiveEvent);
    // Moves the clock to 500 ms before the end. The further 1000 ms below then carry it 500 ms
    // past the end, so the change of tab is caught between the two steps.
    Player.Advance(event->EndTimeInMs() - MorvikTest::CPlayerWorld::StartUnixMs - 500);
    Frames(1);
    EXPECT_EQ(Menu().ContractType(), EContractType::LiveEvent) << "half a second is left";
    Player.Advance(1000);
    Frames(1);
    EXPECT_EQ(Menu().ContractType(), EContractType::Daily);
    // The earlier departure by signal added no tooltip, so this single entry belongs to the
    // countdown.
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Event.Ended"});
    EXPECT_FALSE(Track().IsVisible());
}

// Shared by the last-chance test and the case table at the end, which sits outside the fixture and
// cannot use its locals.
constexpr std::int64_t Now = MorvikTest::CPlayerWorld::StartUnixMs;
constexpr std::int64_t Day = MorvikTest::Day;

TEST_F(CLiveEventTabTest, InItsLastChanceTheEventTabStaysOpenAndSaysTheEventIsFinished)
{
    // The event ended yesterday and its last chance lasts two more days, so the present lies
    // between the two times. The event still counts as active there.
    Schedule(ELiveEvent::ChristmasEvent, 0, Now - 10 * Day, Now - 9 * Day, Now - Day, Now + 2 * Day, {10, 25, 50});
    ASSERT_TRUE(Events().ActiveEvent());
    GainPoints(30);
    Open(EContractType::LiveEvent);
    Frames(2);
    EXPECT_EQ(Menu().ContractType(), EContractType::LiveEvent);
    // Ending the event while the tab is open moves the player away with a message, but opening the
    // tab during the last chance must do neither.
    EXPECT_TRUE(Tooltips.empty());
    EXPECT_TRUE(Track().IsVisible());
    // The icon and a fixed word take the place of the countdown, since the event's end time has
    // already passed.
    EXPECT_EQ(Menu().TitleArea().Title(), std::string(CContractsMenuTitleArea::FinishedIcon) + " Finished");
    Shot("contracts_event_last_chance");
}

// Declared ahead because the two types need each other: the case below names the fixture in its
// callback, and the fixture takes the case as its parameter type.
class CEventTabRefusalTest;

/// What the event tab says when it has no event to show, and that the tab shown stays.
struct SEventTabRefusal
{
    // Becomes part of the test's name, so it has to be unique among the cases and made of letters
    // and digits.
    const char* Name;
    // Receives the running fixture, because each case needs to prepare the player of its own test
    // and the table is built before that player exists.
    std::function<void(CEventTabRefusalTest&)> Arrange;
    std::string Content;
    // The values for the placeholders of the tooltip's text, empty where the text stands by
    // itself.
    std::vector<std::string> Args;
};

// The using declarations make these protected members public, since the callbacks in the table are
// plain lambdas outside the class and could not reach them otherwise.
class CEventTabRefusalTest : public CLiveEventTabTest, public testing::WithParamInterface<SEventTabRefusal>
{
public:
    using CLiveEventTabTest::Connect;
    using CLiveEventTabTest::Player;
    using CLiveEventTabTest::Schedule;
};

TEST_P(CEventTabRefusalTest, SaysWhyAndKeepsTheTabShown)
{
    GetParam().Arrange(*this);
    std::vector<std::vector<std::string>> args;
    std::vector<EMenuId> opened;
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&args](const OrvaneEngine::CSignalTooltip& signal)
                                                       { args.push_back(signal.LocalizationArgs); });
    Player.Bus.Subscribe<COpenMenuSignal>([&opened](const COpenMenuSignal& signal) { opened.push_back(signal.MenuId); });
    // Opened on Weekly rather than Daily, so that a fallback to the daily tab would show up as a
    // failure and not look like staying put.
    Open(EContractType::Weekly);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    Tap(WindowCentre(Menu().EventButton().Object()));
    Frames(1);
    EXPECT_EQ(Menu().ContractType(), EContractType::Weekly);
    EXPECT_FALSE(Track().IsVisible());
    // No other menu may be asked for, which matters for the case with the blacklist event, as that
    // event has a menu of its own.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Tooltips, std::vector<std::string>{GetParam().Content});
    // One set of arguments for each tooltip seen since the arrangement, so this also holds the
    // count at one.
    EXPECT_EQ(args, std::vector<std::vector<std::string>>{GetParam().Args});
}

// Each case differs in how far the player gets towards an event. The first connects without a
// schedule. The second has an event that is already running but asks for 30 missions, while the
// fixture has won just one, so the tooltip is given the 30.
INSTANTIATE_TEST_SUITE_P(
    CLiveEventTab, CEventTabRefusalTest,
    testing::Values(SEventTabRefusal{"NoEvents", [](CEventTabRefusalTest& test) { test.Connect(); }, "No events coming up", {}},
                    SEventTabRefusal{
                        "Locked",
                        [](CEventTabRefusalTest& test)
                        { test.Schedule(ELiveEvent::ChristmasEvent, 30, Now - 2 * Day, Now - Day, Now + 5 * Day, Now + 8 * Day); },
                        "Tooltip.CompleteMission",
                        {"30"}},
                    SEventTabRefusal{"Announced",
                                     [](CEventTabRefusalTest& test)
                                     {
                                         // Announced yesterday and starting in one day and three
                                         // hours, which is where the 1d 03h in the expected text
                                         // comes from. The event needs no missions, so the start
                                         // time is all that holds it back.
                                         test.Schedule(ELiveEvent::ChristmasEvent, 0, Now - Day, Now + Day + 3 * MorvikTest::Hour,
                                                       Now + 8 * Day, Now + 11 * Day);
                                     },
                                     "Next event in: 1d 03h",
                                     {}},
                    // Never connected past the unlock, the blacklist event stands in with nothing of its own to show.
                    SEventTabRefusal{"BlacklistOffline",
                                     [](CEventTabRefusalTest& test)
                                     {
                                         // The unlock is set to 1, which the one mission won by
                                         // the fixture satisfies. The game mode is then reported
                                         // as loaded without a call to Connect, so the player
                                         // stays offline.
                                         test.Player.Remote.Overrides[ERemoteConfigKey::BlacklistEventUnlockMission] = "1";
                                         test.Player.Bus.Send(CGameModeLoadedSignal());
                                     },
                                     "No internet connection",
                                     {}}),
    [](const testing::TestParamInfo<SEventTabRefusal>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace ContractsMenuTests
