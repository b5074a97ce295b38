#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/widgets/UiButton.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalReward.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardData.h"
#include "game/ui/headshot/event2/HeadshotEvent2PersonalRewardsManager.h"
#include "game/ui/headshot/event2/PersonalRewardsProgressbar.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace HeadshotEvent2Tests
{

using namespace GameUiTests;
using ServerData::EGlobalVariable;

namespace
{

/// The milestone strip of the headshot event's second screen, on a player whose event runs.
class CHeadshotEvent2StripTest : public CGameUiTest
{
protected:
    void SetUp() override
    {
        MorvikTest::WinCampaignMissions(Player.Get<CUserPlayModes>().GetCampaign(), 10);
        Player.Get<CHeadshotManiaEventHandler>().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
        ASSERT_EQ(Event().GetEventState(), EHeadshotManiaEventState::Active);
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/headshot/event2/sprites"), "headshot2/");
        TestSupport::AddSpriteFile(Ui.Sprites(), "luckywheel/spark", ContentPath("layouts/luckywheel/sprites/spark.svg"));
        LoadScene("[]", R"(
  - name: Event
    components: [{type: CRectTransform}, {type: CCanvas}, {type: CCanvasScaler}, {type: CGraphicRaycaster}]
    children:
      - include: headshot/event2/personal_rewards_strip
)");
        Player.Bus.Subscribe<CSignalTooltip>([this](const CSignalTooltip& tooltip) { Tooltips.push_back(tooltip.Content); });
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& gained)
            {
                if (gained.Source == EEntityModificationSource::HeadshotEventPersonalReward)
                {
                    ++Paid;
                }
            });
    }

    CHeadshotManiaFakeEvent& Event() { return Player.Get<CUserFakeEvents>().HeadshotMania(); }
    CHeadshotEvent2PersonalRewardsManager& Strip() const { return Find<CHeadshotEvent2PersonalRewardsManager>(); }
    CPersonalRewardsProgressbar& Progressbar() const { return Resolve<CPersonalRewardsProgressbar>(); }
    void Headshots(int count) { Player.Bus.ProcessTask(CAddHeadshotManiaHeadshotCountRequest(count)); }
    std::vector<int> Tiers() const
    {
        std::vector<int> tiers;
        for (const auto& data : Strip().RewardsData())
        {
            tiers.push_back(data->Tier);
        }
        return tiers;
    }
    CHeadshotEvent2PersonalReward& Card(int tier) const
    {
        auto* card = Strip().CardOfTier(tier);
        if (!card)
        {
            throw std::runtime_error("no card shows tier " + std::to_string(tier));
        }
        return *card;
    }
    void Show()
    {
        Strip().Repaint();
        Frames(2);
    }

    std::vector<std::string> Tooltips;
    int Paid = 0;
};

std::vector<int> Range(int from, int to)
{
    std::vector<int> tiers;
    for (int tier = from; tier <= to; ++tier)
    {
        tiers.push_back(tier);
    }
    return tiers;
}

} // namespace

TEST_F(CHeadshotEvent2StripTest, TheStripStartsAtTheFirstUnclaimedMilestoneAndShowsTheNextOnes)
{
    Show();
    // From the first milestone, the two after the last listed one follow (the endless one repeats).
    const int count = Event().Config().PersonalRewards().Count();
    ASSERT_GT(count, 5);
    EXPECT_EQ(Tiers(), Range(1, count + 1));
    const auto& first = *Strip().RewardsData().front();
    EXPECT_EQ(first.MaxCountKills, 5);
    EXPECT_EQ(first.CountPreviousKills(), 0);
    EXPECT_FALSE(first.IsLastTier);
    EXPECT_TRUE(Strip().RewardsData()[static_cast<std::size_t>(count - 1)]->IsLastTier);

    Event().PersonalRewards().Setup(count - 3, count - 3);
    Show();
    // Fewer than five milestones left: six from the current one.
    EXPECT_EQ(Tiers(), Range(count - 3, count + 2));
    EXPECT_EQ(Strip().RewardsData().front()->CountPreviousKills(), Event().PersonalRewards().GetMaxCountKillsForTier(count - 4));
}

TEST_F(CHeadshotEvent2StripTest, MilestonesAreClaimedInOrderOnceEachAndALaterOneSendsThePlayerBack)
{
    Headshots(25);
    Show();
    ASSERT_TRUE(Card(1).CanBeClaimed());
    ASSERT_TRUE(Card(3).CanBeClaimed());
    EXPECT_FALSE(Card(4).CanBeClaimed());
    EXPECT_TRUE(Card(1).IsHandActive()) << "the first milestone reached shows the hand once";
    // The prize dialog over the screen takes the shared hand away with it; the hand comes back once it has closed.
    int hands = 0;
    Player.Bus.Subscribe<CShowTutorialHandSignal>([&hands](const CShowTutorialHandSignal&) { ++hands; });
    Player.Bus.Send(CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::HeadshotEventRewardDialogMenu)));
    EXPECT_EQ(hands, 1);

    // The third before the first: refused with the tooltip, the strip goes back to the first, which pulses.
    Card(3).TryClaim();
    Seconds(0.5f);
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Tooltip.ClaimPreviousReward"});
    // Half way through its second swell.
    EXPECT_GT(Card(1).Object().FindPath("Holder")->Transform().LocalScale().x, 1.05f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Card(1).Object().FindPath("Holder")->Transform().LocalScale().x, 1.0f) << "two swells, then it rests";
    EXPECT_EQ(Paid, 0);
    EXPECT_EQ(Event().PersonalRewards().CurrentTier(), 1);

    // A double tap on the first pays it once.
    Tap(WindowCentre(Card(1).ClaimButton().Object()));
    Card(1).TryClaim();
    Seconds(0.5f);
    EXPECT_EQ(Paid, 1);
    EXPECT_EQ(Event().PersonalRewards().CurrentTier(), 2);
    EXPECT_FALSE(Card(1).IsHandActive());
    EXPECT_FALSE(Card(1).CanBeClaimed());
    EXPECT_NEAR(Strip().RectTransform().AnchoredPosition().x, 0, 1) << "the strip's own place is not what scrolls";
    EXPECT_NEAR(Strip().Object().FindPath("Content")->RequireComponent<CRectTransform>().AnchoredPosition().x, -Strip().CardOffset(2), 1);
    // Tier 4 is beyond the count: nothing happens at all.
    Card(4).TryClaim();
    EXPECT_EQ(Tooltips.size(), 1u);
    EXPECT_EQ(Paid, 1);
}

// The headshots a milestone needs run to three digits further along; drawn centred, they must still stand clear of
// the headshot icon to their left.
TEST_F(CHeadshotEvent2StripTest, EveryMilestonesHeadshotCountStandsClearOfItsIcon)
{
    // The strip from a late milestone on, where the counts are largest; only the cards in view are made.
    const int count = Event().Config().PersonalRewards().Count();
    Event().PersonalRewards().Setup(count - 3, count - 3);
    Show();
    int widest = 0;
    for (const auto& data : Strip().RewardsData())
    {
        const auto* card = Strip().CardOfTier(data->Tier);
        if (!card)
        {
            continue;
        }
        const auto& need = *card->Object().FindPath("Holder/Card/Need");
        const auto icon = need.FindPath("Icon")->RequireComponent<CRectTransform>().WorldRect();
        const auto& count = *need.FindPath("Count");
        const auto box = count.RequireComponent<CRectTransform>().WorldRect();
        const float drawn = std::min(count.RequireComponent<Platform::CUiText>().PreferredWidth(), box.Width());
        EXPECT_GE(box.Center().x - drawn / 2, icon.Max().x) << data->MaxCountKills << " headshots run into the icon";
        widest = std::max(widest, data->MaxCountKills);
    }
    EXPECT_GE(widest, 100) << "the strip shows a three-digit count";
}

TEST_F(CHeadshotEvent2StripTest, TheCountUpFillsTheBarsFromTheLastSeenCountAndANewOpeningDoesNotReplayIt)
{
    Headshots(14);
    User->GlobalVariables().SetVariable(EGlobalVariable::HeadshotEvent2LastSeenProgress, 10);
    std::vector<int> shown;
    Player.Bus.Subscribe<CProgressbarValueChangedSignal>([&shown](const CProgressbarValueChangedSignal& signal)
                                                         { shown.push_back(signal.Progress); });
    Player.Bus.Send(CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)));
    Show();
    ASSERT_TRUE(Progressbar().IsRunning());
    // While it counts, the milestones follow the count: the one of 10 headshots is reached at its first step.
    EXPECT_FALSE(Card(2).CanBeClaimed());
    Frames(3);
    EXPECT_EQ(shown, std::vector<int>{}) << "the first step comes after a tenth of a second";
    Frames(3);
    EXPECT_EQ(shown, std::vector<int>{10});
    EXPECT_TRUE(Card(2).CanBeClaimed());
    Seconds(0.2f);
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12}));

    // Closed on the way: the count stops where it stands, and the next opening starts from the count it was heading for.
    Player.Bus.Send(CMenuCloseEndSignal(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)));
    EXPECT_FALSE(Progressbar().IsRunning());
    Seconds(0.5f);
    EXPECT_EQ(shown.back(), 12);
    EXPECT_EQ(Progressbar().GetLastSeenProgress(), 14);

    shown.clear();
    Player.Bus.Send(CMenuOpenStartSignal(static_cast<std::int32_t>(EMenuId::HeadshotEvent2Menu)));
    EXPECT_FALSE(Progressbar().IsRunning());
    EXPECT_EQ(shown, std::vector<int>{14}) << "nothing new: one step at once";
}

TEST_F(CHeadshotEvent2StripTest, ACountThatFellSinceTheLastVisitIsBookedWithoutCounting)
{
    User->GlobalVariables().SetVariable(EGlobalVariable::HeadshotEvent2LastSeenProgress, 30);
    std::vector<int> shown;
    Player.Bus.Subscribe<CProgressbarValueChangedSignal>([&shown](const CProgressbarValueChangedSignal& signal)
                                                         { shown.push_back(signal.Progress); });
    Progressbar().PlayAnimation(30, 0).Forget();
    Seconds(0.5f);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Progressbar().IsRunning());
    EXPECT_EQ(Progressbar().GetLastSeenProgress(), 0);
}

TEST(HeadshotEvent2Bars, ABarFillsByItsOwnRangeAndAMilestoneWithNoRangeIsFullOnceReached)
{
    struct SCase
    {
        int Kills, Span, Count, Required;
        float Expected;
    };
    const std::vector<SCase> cases = {
        {0, 10, 10, 20, 0.0f},
        {5, 10, 15, 20, 0.5f},
        {10, 10, 20, 20, 1.0f},
        {14, 10, 24, 20, 1.0f},
        // Two milestones with one requirement, or a requirement below the one before it, as a damaged record may hold.
        {0, 0, 19, 20, 0.0f},
        {0, 0, 20, 20, 1.0f},
        {0, -5, 14, 15, 0.0f},
        {0, -5, 15, 15, 1.0f},
    };
    for (const auto& c : cases)
    {
        const float progress = CHeadshotEvent2PersonalReward::Progress(c.Kills, c.Span, c.Count, c.Required);
        EXPECT_FALSE(std::isnan(progress));
        EXPECT_FLOAT_EQ(progress, c.Expected) << c.Kills << " of " << c.Span << " at " << c.Count << " for " << c.Required;
    }
}

} // namespace HeadshotEvent2Tests
