/*
 * Drives the store's treasure journey strip in a loaded scene and checks what its cards show, what
 * is sent to the server and what the player ends up owning. Load sets up clock, connection and
 * offers, builds the strip and starts recording; a test then taps a buy button, finds the request
 * in HitDispatcher and plays the server by calling that request's own callbacks. Switches of the
 * processing screen and tooltips gather in two lists in order of arrival, so a purchase attempt
 * can be compared as one sequence. Step numbers count from 1, and scene objects, offers and guids
 * have to agree on them.
 */
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/net/hits/ShopHits.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/ETutorialType.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/TreasureJourneyOffers.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/buttons/UiGlobalsConfig.h"
#include "game/ui/store/StoreOfferAnalyticsSender.h"
#include "game/ui/store/TreasureJourneyStoreContent.h"
#include "game/ui/store/TreasureJourneyStoreNoticeMarker.h"
#include "game/ui/store/TreasureJourneyStoreOfferCard.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace Platform;
using namespace ServerData;

using PEntityDto = std::shared_ptr<IValueEntityDto>;

/// A step of the day's chain as the server serves it: a dynamic offer tagged for the journey.
std::shared_ptr<IClientOfferDto> StepDto(const std::string& guid, PEntityDto price, PEntityDto reward)
{
    auto visual = std::make_shared<CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt, EOfferRibbonType::None);
    std::vector<PEntityDto> rewards;
    // A null reward leaves the list empty instead of putting a null entry in it; this is how a
    // test serves a step without a reward.
    if (reward)
    {
        rewards.push_back(std::move(reward));
    }
    return std::make_shared<CDynamicOfferDto>(guid, std::move(price), nullptr, std::move(rewards), guid, "", EOfferPlacement::Shop,
                                              ETrayIcon::None, 0, std::nullopt, 1, std::nullopt, false, std::nullopt, visual,
                                              std::vector<EOfferTag>{EOfferTag::TreasureJourney}, std::nullopt);
}

PEntityDto Free()
{
    return std::make_shared<CFreeValueEntityDto>();
}

PEntityDto Gold(int count)
{
    return std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, count);
}

PEntityDto Money()
{
    return std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice{});
}

/// The strip alone on a canvas of the base scene, over a player whose server clock runs and whose offers hold the
/// day's chain: a free step, a paid one and a free one.
class CTreasureJourneyStoreTest : public GameUiTests::CGameUiTest
{
protected:
    // Registered in the constructor, so the sprites are there before a test calls Load. The name
    // tick becomes treasure/tick, backed by layouts/store/sprites/tick.svg.
    CTreasureJourneyStoreTest()
    {
        for (const char* sprite : {"chevron_lit", "chevron_dim", "tick", "glow", "chest", "step_badge"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("treasure/") + sprite,
                                       ContentPath(std::string("layouts/store/sprites/") + sprite + ".svg"), vec4(0));
        }
    }

    // The order matters: ServeChain takes the day from the server time, so the clock must run
    // first, and the offers are served before the scene so that the strip is built over an
    // existing chain. The handlers are added after the first frame, which keeps whatever the build
    // itself sends out of Processing and Tooltips.
    void Load(std::vector<bool> bought = {false, false, false}, PEntityDto lastReward = Gold(1200))
    {
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs + 3'600'000);
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
        ServeChain(bought, std::move(lastReward));
        LoadScene("[]", R"(
  - name: Store
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}, {type: CGraphicRaycaster}]
    children:
      - include: store/treasure_journey_block
)");
        Frame();
        Block().SetActiveCountdown(true);
        Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([this](const CSetProcessingVisibleTask& task)
                                                             { Processing.push_back(task.Visible); });
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& tip)
                                                           { Tooltips.push_back(tip.Content); });
        Frame();
    }

    // Exactly three offers are served, so bought should hold three flags; a fourth would name
    // step4, for which there is no offer. With {true, false, false} the second step is the open
    // one.
    void ServeChain(const std::vector<bool>& bought, PEntityDto lastReward)
    {
        const std::int64_t day = OrvaneEngine::CUnixTime::GetDay(Player.Get<IServerTime>().GetTimestampInMs(), 0);
        std::vector<CTreasureJourneyOfferDto> steps;
        for (std::size_t i = 0; i < bought.size(); ++i)
        {
            steps.push_back({Guid(i), bought[i]});
        }
        std::vector<std::shared_ptr<IClientOfferDto>> offers{StepDto("step1", Free(), Gold(50)), StepDto("step2", Money(), Gold(300)),
                                                             StepDto("step3", Free(), std::move(lastReward))};
        Player.Get<CUserOffers>().ServerSetup(
            COffersDto(std::move(offers), std::vector<COfferGroupPayloadDto>{}, CTreasureJourneyOffersDto(day, true, steps)), true);
    }
    // Index 0 gives step1. The result must match the guids written out in ServeChain, because the
    // guid ties a step's bought flag to its offer.
    static std::string Guid(std::size_t index) { return "step" + std::to_string(index + 1); }

    CTreasureJourneyStoreContent& Block() const { return Find<CTreasureJourneyStoreContent>(); }
    CTreasureJourneyStoreOfferCard& Card(int number) const
    {
        return Block().Object().FindPath("Steps/TreasureStep" + std::to_string(number))->RequireComponent<CTreasureJourneyStoreOfferCard>();
    }
    // Reads the part's own active flag, not whether its parents are shown. The buy button's object
    // has the step number in its name, so TreasureBuy on card 2 becomes TreasureBuy2; part is
    // taken by value because it is extended here.
    bool Shown(int number, std::string part) const
    {
        if (part == "TreasureBuy")
        {
            part += std::to_string(number);
        }
        return Card(number).Object().FindPath(part)->ActiveSelf();
    }
    // Grey means that the card's image uses the grayscale material named by the globals config.
    bool Grey(int number) const
    {
        return Card(number).Object().FindPath("Card")->RequireComponent<CUiImage>().MaterialName() == CUiGlobalsConfig().GrayscaleMaterial;
    }
    std::string Text(int number, const std::string& part) const
    {
        return Card(number).Object().FindPath(part)->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    }
    // Calls the button's click handler directly, without a raycast, so the tap arrives whatever
    // lies over the button. The frame afterwards lets the purchase started by the click move on.
    void TapBuy(int number)
    {
        SPointerEventData pointer;
        Card(number)
            .Object()
            .FindPath("TreasureBuy" + std::to_string(number))
            ->RequireComponent<OrvaneEngine::CUiButton>()
            .OnPointerClick(pointer);
        Frame();
    }
    // Needs at least one sent request, as back() on an empty list is undefined.
    const CHitRecord& LastHit() const { return *HitDispatcher.Sent.back(); }
    // The cast to a reference throws std::bad_cast when the last request is of another kind, so
    // the test fails instead of comparing a wrong guid.
    std::string LastHitGuid() const { return dynamic_cast<const CBuyTreasureJourneyItemRequest&>(*LastHit().Hit).OfferGuid; }
    // Plays the server's yes to the newest request. Nothing ties it to the tap in time, so calling
    // it after the timeout makes a late answer.
    void Accept() { LastHit().OnSuccess(std::make_shared<CBuyTreasureJourneyItemResponse>()); }
    int OwnedGold() { return Player.Count(EValueEntity::HardCurrency); }
    // Turns the one-based number into an index; at() throws when it lies outside the chain. The
    // step is looked up anew on each call, so it also reflects a chain replaced at midnight.
    const CTreasureJourneyOffer& Step(int number) { return *Player.Get<CTreasureJourneyOffers>().Offers().at(number - 1); }

    // One entry for each switch of the processing screen, true for shown and false for hidden.
    // {true, false} is one finished attempt, {true} one still waiting.
    std::vector<bool> Processing;
    std::vector<std::string> Tooltips;
};

TEST_F(CTreasureJourneyStoreTest, EachCardShowsItsStepsStateInPlace)
{
    Load({true, false, false});
    ASSERT_EQ(Block().Object().FindPath("Steps")->Children().size(), 3u);
    // Bought: grey, sealed, no button. Open: lit, with its button. Later: behind the padlock.
    EXPECT_TRUE(Grey(1));
    EXPECT_TRUE(Shown(1, "Claimed"));
    EXPECT_FALSE(Shown(1, "TreasureBuy"));
    EXPECT_FALSE(Shown(1, "Locked"));
    EXPECT_FALSE(Grey(2));
    EXPECT_TRUE(Shown(2, "TreasureBuy"));
    EXPECT_TRUE(Shown(2, "Glow"));
    EXPECT_FALSE(Shown(2, "Claimed"));
    EXPECT_FALSE(Shown(2, "Frame")) << "only the first step pulses its frame";
    EXPECT_TRUE(Shown(3, "Locked"));
    EXPECT_FALSE(Shown(3, "TreasureBuy"));
    EXPECT_FALSE(Grey(3));
    // Numbered from 1; the first has no link to a card before it.
    EXPECT_EQ(Text(1, "Plate/Number"), "1");
    EXPECT_EQ(Text(3, "Plate/Number"), "3");
    EXPECT_FALSE(Shown(1, "Arrow"));
    EXPECT_TRUE(Shown(2, "Arrow"));
    EXPECT_EQ(Text(2, "Amount"), "300");
    EXPECT_EQ(Text(3, "Amount"), "1 200");
    // The store's payment sheet names the step as the strip counts it, not by the store's product of its price.
    EXPECT_EQ(Card(2).Object().FindPath("TreasureBuy2")->RequireComponent<CUiBuyButton>().ShownProductName(), "Treasure journey, step 2");
    // The server's clock stands an hour past midnight: 23 hours to the next.
    const std::string countdown = Block().Object().FindPath("Header/Countdown")->RequireComponent<OrvaneEngine::CUiComponentText>().Text();
    // Matches a part of the text only: the colour tag and the hours are fixed, whatever follows
    // them is not.
    EXPECT_NE(countdown.find("Ends in <color=#FFA900>23h"), std::string::npos) << countdown;
    ExpectTextsFit(Block().Object());
    Shot("treasure_strip");
}

// The first two steps are bought so that the third, served with a null reward, is open and can be
// tapped. The missing reward must stop neither the purchase nor the claimed mark.
TEST_F(CTreasureJourneyStoreTest, AStepTheCatalogueGaveNoRewardShowsItsNumberAndButtonAloneAndFliesNothing)
{
    Load({true, true, false}, nullptr);
    EXPECT_FALSE(Shown(3, "Reward"));
    EXPECT_EQ(Text(3, "Amount"), "");
    EXPECT_EQ(Text(3, "Plate/Number"), "3");
    EXPECT_TRUE(Shown(3, "TreasureBuy"));
    TapBuy(3);
    Accept();
    Frames(2);
    EXPECT_TRUE(Step(3).IsPurchased());
    EXPECT_TRUE(Shown(3, "Claimed"));
}

// Index counts from 0 here, unlike the card numbers. Variants 0 and 1 give the active first card
// no badge, 2 gives one to the first card but not to the second, and 3 gives one to the first and
// the last. Inactive, the first card has none even under variant 3.
TEST_F(CTreasureJourneyStoreTest, ACardsOwnBadgeFollowsTheMarkerVariant)
{
    struct SCase
    {
        int Variant;
        int Index;
        bool Active;
        bool Shown;
    };
    for (const SCase& c : {SCase{0, 0, true, false}, SCase{1, 0, true, false}, SCase{2, 0, true, true}, SCase{2, 1, true, false},
                           SCase{3, 0, true, true}, SCase{3, 2, true, true}, SCase{3, 0, false, false}, SCase{-1, 1, true, true}})
    {
        EXPECT_EQ(CTreasureJourneyStoreOfferCard::ShowsNoticeMarker(c.Variant, c.Index, c.Active), c.Shown)
            << c.Variant << " " << c.Index << " " << c.Active;
    }
}

TEST_F(CTreasureJourneyStoreTest, ACardInSightReportsItsOwnStepsOfferOnce)
{
    Load();
    // Two sightings of the same card must give one event. Lines of other events are sorted out by
    // their prefix below, so they cannot disturb the count.
    for (int i = 0; i < 2; ++i)
    {
        Card(2).Object().RequireComponent<CStoreOfferAnalyticsSender>().OnSeen();
    }
    std::vector<std::string> shown;
    for (const auto& line : Analytics.EventLines())
    {
        if (line.starts_with("ShowShopSpecialOffer"))
        {
            shown.push_back(line);
        }
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("=step2"), std::string::npos) << shown.front();
}

TEST_F(CTreasureJourneyStoreTest, TheStoresBadgeCountsAnUnseenJourneyAndSeeingTheStripClearsIt)
{
    Load();
    // The journey's badges wait until the free offer opens, after the weapon-upgrade tutorial.
    User->Progress().Tutorial().SetCompleted(ETutorialType::WeaponUpgrade);
    auto& marker = Find<CTreasureJourneyStoreNoticeMarker>();
    for (const auto& [variant, count] : std::vector<std::pair<std::string, int>>{{"3", 1}, {"2", 1}, {"1", 0}, {"0", 0}})
    {
        Player.Remote.Overrides[ERemoteConfigKey::TreasureJourneyMarkerVariant] = variant;
        EXPECT_EQ(marker.Count(), count) << variant;
    }
    // The loop ends on variant 0, which counts zero anyway. Under 3 the unseen journey counts 1,
    // so the zero at the end has to come from the strip having been seen.
    Player.Remote.Overrides[ERemoteConfigKey::TreasureJourneyMarkerVariant] = "3";
    Block().Object().RequireComponent<CScrollAreaRectElement>().OnSeen();
    EXPECT_TRUE(Player.Get<CUserGlobalVariables>().GetOrCreate(EGlobalVariable::SeenTreasureJourneyMarker).BoolValue());
    EXPECT_EQ(marker.Count(), 0);
}

TEST_F(CTreasureJourneyStoreTest, AFreeStepIsClaimedOnceWhenTheServerAgreesAndLightsTheNext)
{
    Load();
    // Gold is compared with what the player held before the tap, so the checks do not depend on
    // the starting amount.
    const int gold = OwnedGold();
    TapBuy(1);
    // A second tap that reaches the button while the first waits asks nothing and says nothing.
    TapBuy(1);
    ASSERT_EQ(HitDispatcher.Sent.size(), 1u);
    EXPECT_EQ(LastHitGuid(), "step1");
    EXPECT_TRUE(LastHit().SendAsSingleHit && LastHit().ExecuteImmediately);
    EXPECT_EQ(Processing, std::vector<bool>{true}) << "the processing screen stays while the server is asked";
    EXPECT_EQ(OwnedGold(), gold) << "nothing before the answer";

    Accept();
    // The waiting purchase takes up the answer in the frames that follow, so the state is read
    // after them.
    Frames(2);
    EXPECT_EQ(Processing, (std::vector<bool>{true, false}));
    EXPECT_EQ(OwnedGold(), gold + 50);
    EXPECT_TRUE(Step(1).IsPurchased());
    EXPECT_TRUE(Step(2).IsActive());
    EXPECT_TRUE(Grey(1));
    EXPECT_TRUE(Shown(1, "Claimed"));
    EXPECT_TRUE(Shown(2, "TreasureBuy"));
    EXPECT_FALSE(Shown(2, "Locked"));
    EXPECT_TRUE(Tooltips.empty());
}

// The second tap can send a request only because the first refusal ended the attempt and left the
// step open. Each attempt adds its own true and false to Processing and its own tooltip.
TEST_F(CTreasureJourneyStoreTest, ARefusalOrAnUnreachableServerBuysNothingAndSaysSo)
{
    Load();
    const int gold = OwnedGold();
    TapBuy(1);
    LastHit().OnFail(EErrorCode::ServerUnreachable);
    Frames(2);
    TapBuy(1);
    // An answer of another kind is no acceptance either.
    LastHit().OnSuccess(nullptr);
    Frames(2);
    EXPECT_EQ(Tooltips, (std::vector<std::string>{"Purchasing.Failed", "Purchasing.Failed"}));
    EXPECT_EQ(Processing, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(OwnedGold(), gold);
    EXPECT_TRUE(Step(1).IsActive());
    EXPECT_TRUE(Shown(1, "TreasureBuy"));
}

TEST_F(CTreasureJourneyStoreTest, OfflineTheStepIsRefusedAtOnceWithoutARequestThatWouldNotLeave)
{
    Load();
    // Sent after Load, which has connected the server. The attempt then begins and ends within the
    // single frame that TapBuy runs: the processing screen is shown and hidden again without any
    // wait.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    TapBuy(1);
    EXPECT_TRUE(HitDispatcher.Sent.empty());
    EXPECT_EQ(Processing, (std::vector<bool>{true, false}));
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Purchasing.Failed"});
}

TEST_F(CTreasureJourneyStoreTest, NoAnswerInTimeIsARefusalAndALateYesStillGivesTheFreeStepTheServerBooked)
{
    Load();
    const int gold = OwnedGold();
    // Created before the tap, so it covers the whole wait; the timeout is expected to log exactly
    // one warning.
    TestSupport::CLogCapture warnings{ELogSeverity::Warning};
    TapBuy(1);
    // Stops one second short of the limit, where the screen must still wait; the two seconds after
    // that lead one second past it, and the attempt ends as a refusal.
    Seconds(static_cast<float>(CTreasureJourneyStoreContent::AnswerTimeoutSeconds) - 1);
    EXPECT_EQ(Processing, std::vector<bool>{true});
    Seconds(2);
    EXPECT_EQ(Processing, (std::vector<bool>{true, false})) << "a dropped request must not hold the processing screen";
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Purchasing.Failed"});
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_EQ(OwnedGold(), gold);

    Accept();
    Frames(2);
    EXPECT_EQ(OwnedGold(), gold + 50) << "the server counts the free step bought";
    EXPECT_TRUE(Step(2).IsActive());
    EXPECT_TRUE(Shown(1, "Claimed"));
}

// The counterpart of the late yes for a free step: with a real money price the same answer changes
// neither the gold nor the step. Step 1 is served as bought so that the paid step 2 is open.
TEST_F(CTreasureJourneyStoreTest, ALateYesForAPaidStepBooksNothing)
{
    Load({true, false, false});
    const int gold = OwnedGold();
    TapBuy(2);
    EXPECT_EQ(LastHitGuid(), "step2");
    Seconds(static_cast<float>(CTreasureJourneyStoreContent::AnswerTimeoutSeconds) + 1);
    Accept();
    Frames(2);
    EXPECT_EQ(OwnedGold(), gold) << "the server books a paid step only with its payment";
    EXPECT_TRUE(Step(2).IsActive());
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Purchasing.Failed"});
}

TEST_F(CTreasureJourneyStoreTest, AtTheServersMidnightANewChainStartsAndTheCountdownAimsAtTheNextMidnight)
{
    Load({true, true, false});
    const auto text = [this]
    { return Block().Object().FindPath("Header/Countdown")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(); };
    // From 01:00, 23 hours and one minute lead to 00:01 of the next day, which leaves 23h 59m. The
    // clock moves before the signal is sent, so a handler that asks for the time already finds the
    // new day.
    Player.Advance(23 * 3'600'000 + 60'000);
    Player.Bus.Send(CServerTimeMidnightSignal(STime(OrvaneEngine::CUnixTime::TimestampInMs())));
    Frame();
    EXPECT_NE(text().find(">23h 59m<"), std::string::npos) << text();
    // Step 1 was served as bought, so its being active again shows that yesterday's purchases are
    // not carried over.
    EXPECT_TRUE(Step(1).IsActive());
    EXPECT_FALSE(Grey(1));
    EXPECT_TRUE(Shown(1, "TreasureBuy"));
    EXPECT_TRUE(Shown(2, "Locked"));
}

TEST_F(CTreasureJourneyStoreTest, WithEveryStepBoughtTheConditionRefusesWithoutAsking)
{
    Load({true, true, true});
    // No card has a button left to tap, so the purchase is requested from the block directly.
    auto task = Block().RequestTreasureJourneyPurchaseAsync({});
    Frame();
    // A fatal check, because the result is to be read only from a finished task.
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(HitDispatcher.Sent.empty());
    EXPECT_EQ(Processing, (std::vector<bool>{true, false}));
    for (int number = 1; number <= 3; ++number)
    {
        EXPECT_FALSE(Shown(number, "TreasureBuy")) << number;
    }
}

} // namespace
