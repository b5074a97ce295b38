/*
 * Checks what a won mission shows and books: totals that count up, statistic rings, the bonus
 * table and its scrolling, the event line, the cash tag and the claim on Continue. A test adjusts
 * the results held by World.Results or the remote overrides, ends the mission, steps time until
 * the reveal has reached the moment in question and reads the objects by their path in the screen.
 * Changes to the results must come before EndMission. Labels are compared as translation keys, not
 * as translated words. Positions and sizes are compared in layout units.
 */
#include "platform/ui/graphics/UiImage.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/values/PercentBonusValue.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/missionresult/MissionResultsSource.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"
#include "game/ui/missionresult/rewards/DioramaResultTrayIcon.h"
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"
#include "game/ui/missionresult/table/MissionCircleProgress.h"
#include "game/ui/missionresult/table/MissionProgressCardCashBonusMarker.h"
#include "game/ui/missionresult/table/MissionResultsMenuPanelsController.h"
#include "game/ui/missionresult/table/MissionTableSizer.h"
#include "ResultMenuTest.h"

namespace ResultTests
{
namespace
{

// Follows one win from the counting totals through the claim to the main menu, and holds the cash
// against its value before the click at both ends.
TEST_F(CSuccessTest, AWonMissionCountsItsTotalsUpAndBooksThemOnceOnContinue)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    // An assertion, not an expectation, because everything after it works on the success state.
    ASSERT_EQ(World.Menu().CurrentState(), &Success());
    EXPECT_TRUE(World.Resolve<CMissionResultsSource>().HasProvider());
    Seconds(0.5f);
    // Half a second in, the total must still be on its way; by three seconds it has to stand at
    // 120.
    EXPECT_NE(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    Seconds(2.5f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    EXPECT_EQ(Amount("Boss"), "<sprite name=\"icons/hard_gold\"> 5");
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Totals/League")->ActiveSelf());
    EXPECT_EQ(World.Results.PlayStyleRequests, 1);
    // Showing the totals books nothing: the reward stays unclaimed until Continue is clicked.
    EXPECT_TRUE(Success().MissionRewardHandler().HasUnclaimedReward());

    const int before = Soft();
    Click(Continue());
    // The second click comes with no frame between and must change nothing. If both were booked,
    // the cash would rise by 240 instead of 120.
    Click(Continue());
    EXPECT_EQ(Soft(), before + 120);
    EXPECT_FALSE(Success().MissionRewardHandler().HasUnclaimedReward());
    // The footer still holds its lock after the claim, while the screen waits to leave.
    EXPECT_EQ(HeldLocks(), std::vector<std::string>{"CMissionSuccessResultFooterContent"});
    // Brackets the delay before leaving: nothing is loaded 1.9 seconds after the click, and the
    // main menu is by 2.1.
    Seconds(1.9f);
    EXPECT_TRUE(World.Loader.Loaded.empty());
    Seconds(0.2f);
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    EXPECT_EQ(World.Menu().State(), EMenuState::Closed);
    // Read again after the menu has closed, so a second booking on the way out would show.
    EXPECT_EQ(Soft(), before + 120);
}

TEST_F(CSuccessTest, AFullSetOfKeysWithoutAChestRoomScreenShowsTheResultAtOnce)
{
    // Three downed key drones make a full set, which the assertion below confirms. Without that
    // check the test could pass simply because no chest room was due.
    for (int i = 0; i < 3; ++i)
    {
        Player.Bus.Send(CChestRoomKeyDroneDownedSignal());
    }
    ASSERT_TRUE(User->ChestRoom().HasAllRequiredKeys());
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    // With no chest room screen there is nothing whose closing could end a wait, so waiting would
    // leave the player without a result.
    EXPECT_FALSE(World.Menu().IsWaitingForChestRoomClose());
    EXPECT_EQ(World.Menu().CurrentState(), &Success());
}

TEST_F(CSuccessTest, TheStatisticRingsLightTheirShareOfCellsInTheColourOfHowFullTheyAre)
{
    // The cast is unchecked. It holds while the fixture's results are of the mission kind; a side
    // job puts a CJobResultsData in the same place.
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.CountAgentsKilled = 6;
    results.TotalCountAgents = 6;
    // 0.625 is exact in binary, so twelve cells give exactly 7.5 and the case really tests how a
    // tie is rounded.
    results.Accuracy = 0.625f;
    results.HeadshotAccuracy = 0.0f;
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(3.5f);
    // Looks the ring up by its object's name under Stats. The component is dereferenced at once,
    // so a renamed object crashes the test instead of failing an expectation.
    auto circle = [this](const char* name) -> CMissionCircleProgress&
    { return *Success().Object().FindPath(std::string("Body/Table/Stats/") + name)->GetComponent<CMissionCircleProgress>(); };
    struct SCase
    {
        const char* Circle;
        int Lit;
        // The kills ring shows the number killed, while the other two show a percentage; 62.5 is
        // rounded up to 63.
        const char* Text;
        // Green for a full ring, amber for one in between, red for an empty one.
        const char* Colour;
    };
    // Twelve cells: all for six of six kills, 7.5 rounded away from zero for 62.5 %, none for no headshot.
    const SCase cases[] = {{"Kills", 12, "6", "#4CC26A"}, {"Accuracy", 8, "63%", "#FFB020"}, {"Headshots", 0, "0%", "#E5484D"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(circle(c.Circle).LitCells(), c.Lit) << c.Circle;
        EXPECT_EQ(circle(c.Circle).ValueText(), c.Text) << c.Circle;
        EXPECT_EQ(circle(c.Circle).CurrentColor(), *ParseHexColor(c.Colour)) << c.Circle;
    }
}

TEST_F(CSuccessTest, ATapOnTheBackgroundEndsTheRevealInItsFinalForm)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    // A tenth of a second in, the reveal is still in its first wait, so the tap lands while there
    // is an animation to end.
    Seconds(0.1f);
    Click(*Success().Object().FindChild("Backdrop")->GetComponent<CUiButton>());
    // The animation counts as ended at once, in the same call as the tap, although the final form
    // follows a moment later.
    EXPECT_FALSE(Success().IsAnimationPlaying());
    // The first short wait is not the skip's, so the final form comes at its end.
    Seconds(0.15f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"icons/soft_cash\"> 120");
    EXPECT_FLOAT_EQ(Success().CanvasGroup().Alpha(), 1.0f);
    EXPECT_TRUE(Success().FooterContent().CurrentVariant());
    // The backdrop stops catching taps once the final form stands, so it cannot start another
    // skip.
    EXPECT_FALSE(Success().Object().FindChild("Backdrop")->GetComponent<CUiComponentImage>()->RaycastTarget());
}

TEST_F(CSuccessTest, AClaimThatThrowsLetsGoOfTheLockAndLeavesForTheMainMenu)
{
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(3.5f);
    // The subscriber throws in the middle of the claim, which puts the failure inside the click
    // that follows.
    Player.Bus.Subscribe<CMissionRewardClaimedSignal>([](const CMissionRewardClaimedSignal&) { throw std::runtime_error("ledger down"); });
    Click(Continue());
    EXPECT_EQ(HeldLocks(), std::vector<std::string>{});
    // No time is stepped after the click: a failed claim leaves at once, without the two seconds a
    // good one waits.
    EXPECT_EQ(World.Loader.Loaded, std::vector<EGameMode>{EGameMode::MainMenu});
    // Asserted because the next line indexes the first entry.
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("ledger down"), std::string::npos);
    // The one line was expected and has been checked, so it is removed before anything else looks
    // at the log.
    Errors.Clear();
}

TEST_F(CSuccessTest, AWonSideJobShowsItsCareerExperienceWhateverTheRemoteVariant)
{
    // Variant 3 would choose another reveal for an ordinary mission; the assertion below shows
    // that a side job still gets the plain success state.
    Player.Remote.Overrides[ERemoteConfigKey::MissionResultMenuVariant] = "3";
    auto job = std::make_shared<CJobResultsData>();
    // The job pays a single kind of reward, so it takes the main total and the boss total is
    // hidden.
    job->CareerXpReward = ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::CareerXp, 40);
    World.Results.Results = job;
    EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Target);
    ASSERT_EQ(World.Menu().CurrentState(), &Success());
    Seconds(3.5f);
    EXPECT_EQ(Amount("Normal"), "<sprite name=\"missionresult/career_xp\"> 40");
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Totals/Boss")->ActiveSelf());
    auto& table = Success().PanelsViewController();
    EXPECT_TRUE(table.BonusLines().empty());
    // The level line is used again for the job, with a label of its own and the 40 points as its
    // reward.
    EXPECT_EQ(table.LevelLine().LabelText().Text(), "SideJob.MissionResult.Completed");
    EXPECT_EQ(table.LevelLine().RewardCount(), 40);
    EXPECT_FALSE(table.EventLine().Object().ActiveSelf());
    EXPECT_TRUE(Success().MissionRewardHandler().IsJobHandlerActive());
    EXPECT_TRUE(Success().FooterContent().CurrentVariant());
}

TEST_F(CSuccessTest, TheTableListsThePremiumShareAndEachBonusEarnedAndScrollsDownToTheLevelLine)
{
    using ServerData::CConsumableValueEntity;
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.SubscriptionReward = CConsumableValueEntity::SoftCurrency(300);
    results.LongShotProgress = {CConsumableValueEntity::SoftCurrency(150), 3};
    results.InjuryProgress = {CConsumableValueEntity::SoftCurrency(40), 2};
    results.ExplosiveKillProgress = {CConsumableValueEntity::SoftCurrency(90), 1};
    results.DriverKillProgress = {CConsumableValueEntity::SoftCurrency(75), 1};
    results.MovingTargetsProgress = {CConsumableValueEntity::SoftCurrency(60), 2};
    // The count is large on purpose, to show thousands grouped with a space: 12000 becomes "x12
    // 000".
    results.HeadshotProgress = {CConsumableValueEntity::SoftCurrency(200), 12000};
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(6.0f);

    auto& table = Success().PanelsViewController();
    const auto lines = table.BonusLines();
    // The loop below indexes expected by the number of lines found, so the sizes must agree before
    // it runs: the premium share and six bonuses.
    ASSERT_EQ(lines.size(), 7u);
    struct SLine
    {
        const char* Label;
        // Null means that the line shows no count, as for the premium share, which is not earned
        // by counting anything.
        const char* Count;
        int Reward;
    };
    const SLine expected[] = {{"Mission.Bonus.Subscription", nullptr, 300}, {"Mission.Bonus.LongShot", "x3", 150},
                              {"Mission.Bonus.Injury", "x2", 40},           {"Mission.Bonus.ExplosiveKill", "x1", 90},
                              {"Mission.Bonus.Driver", "x1", 75},           {"Mission.Bonus.MovingTarget", "x2", 60},
                              {"Mission.Bonus.Headshot", "x12 000", 200}};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // The place among the siblings is the place in the list, so the lines must be created in
        // this fixed order.
        EXPECT_EQ(lines[i]->Object().SiblingIndex(), i);
        EXPECT_EQ(lines[i]->LabelText().Text(), expected[i].Label);
        EXPECT_EQ(lines[i]->IsCountShown(), expected[i].Count != nullptr) << expected[i].Label;
        if (expected[i].Count)
        {
            EXPECT_EQ(lines[i]->Object().FindPath("Count/Text")->GetComponent<CUiComponentText>()->Text(), expected[i].Count);
        }
        // Counted up to the line's own reward, not the total.
        EXPECT_NE(lines[i]->RewardText().Text().find(" " + std::to_string(expected[i].Reward)), std::string::npos) << expected[i].Label;
    }
    EXPECT_EQ(table.LevelLine().LabelText().Text(), "Mission.LevelReward");
    EXPECT_EQ(table.LevelLine().RewardCount(), 120);

    // Five lines in view, or three when a multiplier footer takes the room; the list ends scrolled to its last line.
    struct SCase
    {
        const char* MultiplierVariant;
        // A line takes 67 units, so five lines give 335 and three give 201. All seven need 469,
        // the content height checked below.
        float Viewport;
        float BodyY;
        // The content height less the viewport, which brings the last line into view: 469 - 335 =
        // 134 and 469 - 201 = 268.
        float ScrolledY;
    };
    // Our layout keeps the body where it is over a multiplier footer: three lines already clear it, and risen, the
    // title went under the top bar.
    const SCase cases[] = {{"0", 335, 0, 134}, {"1", 201, 0, 268}};
    auto& sizer = Success().TableSizer();
    auto rect = [this](const char* path) -> CRectTransform& { return CRectTransform::Of(*Success().Object().FindPath(path)); };
    for (const auto& c : cases)
    {
        // The override changes under a menu that is already open. Case 0 is what the reveal left
        // behind; for case 1 the table has to be measured again by hand.
        Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = c.MultiplierVariant;
        if (std::string(c.MultiplierVariant) != "0")
        {
            sizer.RecalculateSize(7, false);
            // Measuring again puts the list back to its top, from the 134 the first case ended on,
            // so the scroll that follows starts at zero.
            EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").AnchoredPosition().y, 0);
            sizer.TryMoveContentToBottomReward();
            // Gives the scroll time to finish before its end position is read.
            Seconds(1.1f);
        }
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport").SizeDelta().y, c.Viewport) << c.MultiplierVariant;
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").SizeDelta().y, 469);
        // The frame around the viewport adds a fixed 185, and the whole table 730: with five lines
        // that makes 520 and 1065, with three 386 and 931.
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, 185 + c.Viewport);
        EXPECT_FLOAT_EQ(rect("Body/Table").SizeDelta().y, 730 + c.Viewport);
        EXPECT_FLOAT_EQ(rect("Body").AnchoredPosition().y, c.BodyY);
        if (std::string(c.MultiplierVariant) != "0")
        {
            // The slider footer fills its whole strip; the table stays clear of it.
            Seconds(0.02f);
            // y grows upwards, so this asks that the table's lower edge is not below the footer's
            // upper edge.
            EXPECT_GE(rect("Body/Table").WorldRect().Min.y, rect("Footer").WorldRect().Max().y);
        }
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport/Content").AnchoredPosition().y, c.ScrolledY) << c.MultiplierVariant;
        // A list longer than its viewport must catch the pointer to be dragged; the table without
        // bonuses expects the opposite.
        EXPECT_TRUE(Success().Object().FindPath("Body/Table/Rewards/Viewport")->GetComponent<CUiImage>()->RaycastTarget());
    }
}

TEST_F(CSuccessTest, ATableWithoutBonusesHoldsOnlyTheLevelLineAndTheHeadshotEventWhileItRuns)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    // A null reward with a count of zero gives no bonus line.
    results.HeadshotProgress = {nullptr, 0};
    auto rect = [this](const char* path) -> CRectTransform& { return CRectTransform::Of(*Success().Object().FindPath(path)); };
    struct SCase
    {
        bool Connected;
        const char* EventText;
        // The 185 of the empty table and one 67 unit line for the event make 252, with or without
        // a connection.
        float RewardsHeight;
    };
    // Event state 1 is running; without a connection the line shows the offline mark and note instead of the points.
    const SCase cases[] = {{true, "+0", 252}, {false, "<sprite name=\"missionresult/no_wifi\"> Mission.Bonus.NoInternet", 252}};
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(4.0f);
    auto& table = Success().PanelsViewController();
    EXPECT_TRUE(table.BonusLines().empty());
    EXPECT_FALSE(table.IsEventActive());
    // With no bonus lines the viewport shrinks to nothing, and below it stops catching the pointer
    // as there is nothing to scroll.
    EXPECT_FLOAT_EQ(rect("Body/Table/Rewards/Viewport").SizeDelta().y, 0);
    EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, 185);
    EXPECT_FALSE(Success().Object().FindPath("Body/Table/Rewards/Viewport")->GetComponent<CUiImage>()->RaycastTarget());
    for (const auto& c : cases)
    {
        World.Manager().KillAllMenus();
        Frame();
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal,
                   {static_cast<EHeadshotManiaEventState>(1), c.Connected});
        Seconds(4.0f);
        // The reference was taken before the menus were killed, so the loop relies on the same
        // table object being used again when the next mission ends.
        ASSERT_TRUE(table.IsEventActive());
        EXPECT_TRUE(table.EventLine().Object().ActiveSelf());
        EXPECT_EQ(table.EventLine().LabelText().Text(), "FakeEvent.Name.1");
        EXPECT_EQ(table.EventLine().RewardText().Text(), c.EventText);
        // Offline, the text brings its own sprite, so the separate icon is hidden and the line
        // does not show two.
        EXPECT_EQ(table.EventLine().Object().FindChild("Icon")->ActiveSelf(), c.Connected);
        EXPECT_FLOAT_EQ(rect("Body/Table/Rewards").SizeDelta().y, c.RewardsHeight);
    }
}

TEST_F(CSuccessTest, TheCashBonusTagShowsOnlyForAMissionThatRanWithTheCashPerk)
{
    using ServerData::CPercentBonusValue;
    using ServerData::EBonusValueId;
    struct SCase
    {
        EBonusValueId Bonus;
        bool Shown;
    };
    // MagazineSize shows that it is the kind of bonus that counts, not merely having one, and None
    // stands for an empty list.
    const SCase cases[] = {{EBonusValueId::MagazineSize, false}, {EBonusValueId::BonusCash, true}, {EBonusValueId::None, false}};
    for (const auto& c : cases)
    {
        // Each pass needs a closed menu to open afresh. On the first pass no mission has ended yet
        // in this test.
        World.Manager().KillAllMenus();
        Frame();
        std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses;
        if (c.Bonus != EBonusValueId::None)
        {
            bonuses.push_back(CPercentBonusValue::CreateNew(c.Bonus, 0.2f));
        }
        EndMission(EMissionResultType::Success, EMissionFailedType::None, ServerData::EMissionType::Normal, {}, bonuses);
        // Looked up again after each mission and read without stepping any time, so the tag must
        // be set by the time EndMission returns.
        auto& tag = *Success().Object().FindPath("Body/Table/CashBonus")->GetComponent<CMissionProgressCardCashBonusMarker>();
        EXPECT_EQ(tag.IsVisible(), c.Shown) << static_cast<int>(c.Bonus);
    }
}

TEST_F(CSuccessTest, ABuildRewardSlidesTheTrayIconInOnClaimAndTheMultiplierLinesListTheShownTotals)
{
    auto& results = static_cast<CMissionResultsData&>(*World.Results.Results);
    results.BaseMissionRewards.push_back(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::BuildCurrency, 7));
    // A second reward of the same kind, to show that the amounts are not added up: the total stays
    // at 7 and does not become 16.
    results.BaseMissionRewards.push_back(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::BuildCurrency, 9));
    EndMission(EMissionResultType::Success, EMissionFailedType::None);
    Seconds(4.0f);
    EXPECT_EQ(Amount("Build"), "<sprite name=\"missionresult/build\"> 7");
    // The viewer is found by path in the first variant's footer, and its list is read directly,
    // not through what is drawn.
    auto& viewer = *Success().Object().FindPath("Footer/Variant1/Multiplier/Slider/Rewards")->GetComponent<CMultiplierRewardsViewer>();
    std::vector<std::pair<ServerData::EValueEntity, int>> lines;
    for (const auto& reward : viewer.Rewards())
    {
        // Reduced to kind and count, so that the whole list, its order included, can be compared
        // in one step.
        lines.emplace_back(reward.Entity, reward.RewardCount);
    }
    // Boss first, then the main total; only the first reward of a kind counts.
    const std::vector<std::pair<ServerData::EValueEntity, int>> expected = {{ServerData::EValueEntity::HardCurrency, 5},
                                                                            {ServerData::EValueEntity::SoftCurrency, 120},
                                                                            {ServerData::EValueEntity::BuildCurrency, 7}};
    EXPECT_EQ(lines, expected);

    auto& icon = Success().BuildRewardTrayIcon();
    auto& iconRect = CRectTransform::Of(icon.Object());
    // The resting position is taken before the claim, so the slide is measured from wherever the
    // layout puts the icon.
    const vec2 hidden = iconRect.AnchoredPosition();
    EXPECT_FALSE(icon.IsShown());
    Click(Continue());
    // The icon counts as shown from the click on, before the slide has moved it.
    EXPECT_TRUE(icon.IsShown());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x + 300);
    // Showing an icon that is already in place must not move it another 300 units.
    icon.Show();
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x + 300);
    icon.HideInstant();
    EXPECT_FALSE(icon.IsShown());
    // Hiding takes effect without stepping a frame, and x returns exactly to where it was read
    // before the claim.
    EXPECT_FLOAT_EQ(iconRect.AnchoredPosition().x, hidden.x);
}

} // namespace
} // namespace ResultTests
