/*
 * Checks the contracts menu from its pure rules up to whole visits by touch. The first tests call
 * static functions for sort order, go-to targets and the midnight clock, with contracts built by
 * MakeContract and no scene. The others use the fixture: they connect, complete contracts, open
 * the menu and compare cards, tabs, badges and recorded signals. Cards are mostly looked up again
 * through CardOf after a claim, while contracts are held by shared pointer across it. Two further
 * cases cover a player who is offline and the top bar under the explanation menu.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/messages/ui/HintType.h"
#include "game/ui/explanation/ExplanationMenu.h"
#include "game/ui/topbar/PlayerTopBar.h"
#include "ContractsMenuFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ContractsMenuTests
{
namespace
{

// Builds a contract without a player or a server. Progress and maximum decide whether it counts as
// open or complete, and the two flags add the claimed states on top, so a finished contract needs
// both of them.
std::shared_ptr<CContract> MakeContract(EContractId id, bool isMain, int progress, int max, bool claimed = false, bool bonus = false)
{
    auto contract = std::make_shared<CContract>(id, EContractType::Daily, isMain, 0, max, nullptr);
    contract->SetProgress(progress);
    if (claimed)
    {
        contract->SetAsClaimed();
    }
    if (bonus)
    {
        contract->SetAsBonusClaimed();
    }
    return contract;
}

TEST(CContractsMenuListOrder, OpenCardsComeFirstThenTheMainOneThenClaimableThenInProgressThenClaimedOnce)
{
    // The six contracts go in deliberately unsorted. This one has both rewards taken and belongs
    // at the very end; the next has its bonus left and belongs just before it.
    const auto finished = MakeContract(EContractId::GetXHeadshots, false, 10, 10, true, true);
    const auto bonusLeft = MakeContract(EContractId::CompleteXBossMissions, false, 1, 1, true);
    const auto open = MakeContract(EContractId::CompleteXCampaignMissions, false, 2, 5);
    // At 4 of 4 and unclaimed this one is ready to be claimed, so it passes both open contracts
    // and stands right behind the main one, although the main one is at just 1 of 4.
    const auto claimable = MakeContract(EContractId::UpgradeAnyWeaponXTimes, false, 4, 4);
    const auto main = MakeContract(EContractId::CompleteAllDailyContractsXTimes, true, 1, 4);
    const auto openToo = MakeContract(EContractId::CompleteAnyMission, false, 0, 3);
    const auto sorted = CContractsMenuList::SortContracts({finished, bonusLeft, open, claimable, main, openToo});
    // Ties keep the model's order: the two open ones stay as they came.
    EXPECT_EQ(sorted, (std::vector<std::shared_ptr<CContract>>{main, claimable, open, openToo, bonusLeft, finished}));
}

TEST(CContractsMenuListGoto, EachGoalLeadsWhereItIsPlayed)
{
    struct SCase
    {
        EContractId Id;
        bool IsMain;
        EContractGotoAction Action;
    };
    const std::vector<SCase> cases = {
        {EContractId::CompleteXCampaignMissions, false, EContractGotoAction::MapNormal},
        {EContractId::GetXMovingKills, false, EContractGotoAction::MapNormal},
        {EContractId::CompleteXDefendMissions, false, EContractGotoAction::MapDefend},
        {EContractId::CompleteXDuelMissions, false, EContractGotoAction::MapDuel},
        {EContractId::UpgradeAnyWeaponXTimes, false, EContractGotoAction::Armory},
        {EContractId::CompleteDailyContractXTimes, false, EContractGotoAction::DailyTabAndPulse},
        {EContractId::CompleteAllDailyContractsXTimes, false, EContractGotoAction::DailyTabAndPulse},
        {EContractId::WatchAdsXTimes, false, EContractGotoAction::None},
        {EContractId::CompleteAllWeeklyContracts, false, EContractGotoAction::None},
        // The main contract's own goal does not matter: it points at the others.
        {EContractId::CompleteAllDailyContractsXTimes, true, EContractGotoAction::PulseOthers},
    };
    for (const auto& [id, isMain, action] : cases)
    {
        // The enum name is printed on failure, because the loop runs through all cases in one test
        // and the values alone would not tell which one broke.
        EXPECT_EQ(CContractsMenuList::GotoAction(*MakeContract(id, isMain, 0, 3)), action) << Platform::EnumName(id);
    }
}

TEST(CContractsMenuTitleAreaClock, TheDailyCountdownEndsAtTheNextServerMidnight)
{
    constexpr std::int64_t day = CContractsMenuTitleArea::DayMs;
    // A time exactly on midnight gives the following midnight, a full day later, so the countdown
    // does not start at zero. One millisecond after day 20 and one before day 21 both give day 21.
    EXPECT_EQ(CContractsMenuTitleArea::NextMidnightMs(20 * day), 21 * day);
    EXPECT_EQ(CContractsMenuTitleArea::NextMidnightMs(20 * day + 1), 21 * day);
    EXPECT_EQ(CContractsMenuTitleArea::NextMidnightMs(21 * day - 1), 21 * day);
}

TEST_F(CContractsMenuTest, OpeningWithoutATabShowsTheDailyCardsInOrderUnderTheTimeToMidnight)
{
    Connect();
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_EQ(Menu().ContractType(), EContractType::Daily);
    const auto& cards = Menu().List().Cards();
    // One card for each contract, the main one included.
    ASSERT_EQ(cards.size(), Contracts().GetContracts(EContractType::Daily).size());
    EXPECT_TRUE(cards.front()->IsMain());
    EXPECT_FALSE(Menu().OfflinePanel().ActiveSelf());
    // The button of the tab being shown cannot be pressed, while the other one can.
    EXPECT_FALSE(Menu().DailyButton().Interactable());
    EXPECT_TRUE(Menu().WeeklyButton().Interactable());
    // The current tab is lit as the chosen one, its plain face cleared off its lit one; the others stay plain.
    const auto plainFace = [this](const std::string& tab)
    {
        const auto* plain = Menu().Object().FindPath("Board/Header/Tabs/" + tab + "/Plain");
        // A missing Plain object gives -1, which matches neither the 0 of a lit tab nor the 1 of a
        // plain one, so a renamed path fails the test instead of passing by chance.
        return plain ? plain->RequireComponent<Platform::CUiImage>().Color().a : -1.0f;
    };
    EXPECT_EQ(plainFace("Daily"), 0.0f);
    EXPECT_EQ(plainFace("Weekly"), 1.0f);
    EXPECT_EQ(plainFace("Event"), 1.0f);
    EXPECT_TRUE(Menu().TitleArea().IsCountdownRunning());
    EXPECT_EQ(Menu().TitleArea().CountdownTarget(), CContractsMenuTitleArea::NextMidnightMs(MorvikTest::CPlayerWorld::StartUnixMs));
    for (const auto& card : cards)
    {
        // The player has made no progress yet, so every card, the main one too, offers its go-to
        // and none offers a claim.
        EXPECT_TRUE(card->GotoButton().Object().ActiveInHierarchy());
        EXPECT_FALSE(card->ClaimButton().Object().ActiveInHierarchy());
    }
    Shot("contracts_daily");
    ExpectTextsFit(Menu().Object());

    Tap(WindowCentre(Menu().WeeklyButton().Object()));
    Frames(1);
    EXPECT_EQ(Menu().ContractType(), EContractType::Weekly);
    EXPECT_EQ(plainFace("Weekly"), 0.0f);
    EXPECT_EQ(plainFace("Daily"), 1.0f);
    EXPECT_EQ(Menu().List().Cards().size(), Contracts().GetContracts(EContractType::Weekly).size());
    // The weekly list carries no time limit, so switching to it has to stop the countdown that the
    // daily tab started.
    EXPECT_FALSE(Menu().TitleArea().IsCountdownRunning());
    Seconds(1.0f);
    Shot("contracts_weekly");
}

TEST_F(CContractsMenuTest, AClaimPaysOnceUnderADoubleTapAndADailyClaimAdvancesTheContractsThatCountOthers)
{
    Connect();
    const auto headshots = Contract(EContractType::Daily, EContractId::GetXHeadshots);
    ASSERT_TRUE(headshots);
    Complete(EContractId::GetXHeadshots, 10, EContractType::Daily);
    std::vector<std::pair<EContractId, int>> requests;
    // Subscribed after the headshots were completed, so their own progress change is not in the
    // list and what it holds comes from the claim.
    Player.Bus.Subscribe<CContractProgressChangedSignal>([&requests](const CContractProgressChangedSignal& signal)
                                                         { requests.emplace_back(signal.Contract->Id(), signal.Contract->Progress()); });
    Open();
    auto& card = CardOf(headshots);
    ASSERT_TRUE(card.ClaimButton().Object().ActiveInHierarchy());
    // The point is worked out once, before the first tap, because a double tap hits the same place
    // on the screen even if the card has changed or moved in between.
    const vec2 at = WindowCentre(card.ClaimButton().Object());
    Tap(at);
    Frames(1);
    Tap(at);
    Frames(2);

    // Two taps, one payout. The claim signal is counted separately below, since a reward paid once
    // could still be announced twice.
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_TRUE(headshots->IsClaimed());
    ASSERT_EQ(Claims.size(), 1u);
    EXPECT_EQ(Claims[0].ContractId, EContractId::GetXHeadshots);
    EXPECT_FALSE(Claims[0].IsVideoReward);
    // The daily main contract and the weekly count of daily claims moved on by one each, in that order, and nothing else.
    EXPECT_EQ(requests, (std::vector<std::pair<EContractId, int>>{{EContractId::CompleteAllDailyContractsXTimes, 1},
                                                                  {EContractId::CompleteDailyContractXTimes, 1}}));
    // The model keeps the main contract at the front of its list, which several tests here rely
    // on.
    const auto main = Contracts().GetContracts(EContractType::Daily).front();
    ASSERT_TRUE(main->IsMain());
    EXPECT_EQ(main->Progress(), 1);
    const auto weeklyDaily = Contract(EContractType::Weekly, EContractId::CompleteDailyContractXTimes);
    ASSERT_TRUE(weeklyDaily);
    EXPECT_EQ(weeklyDaily->Progress(), 1);
    // The card now offers the second reward for an advert.
    auto& again = CardOf(headshots);
    EXPECT_TRUE(again.VideoButton().Object().ActiveInHierarchy());
    Shot("contracts_claimed");
}

TEST_F(CContractsMenuTest, WithTheDaysContractsAllClaimedTheTitleSaysAllDoneAndStillCountsDown)
{
    Connect();
    Open();
    for (const auto& contract : Contracts().GetContracts(EContractType::Daily))
    {
        if (!contract->IsMain())
        {
            // Giving the whole maximum at once completes the contract. The main one is skipped
            // because it moves on through claims of the others.
            Complete(contract->Id(), contract->MaxProgress(), EContractType::Daily);
        }
    }
    // rfind with position 0 returns 0 just when the title starts with the text, so anything else
    // means the title does not begin with it yet.
    EXPECT_NE(Menu().TitleArea().Title().rfind("All done!", 0), 0u) << "the main contract is still open";
    // A copy of the list, so the loop below walks a fixed set of contracts while the claims change
    // the state behind it.
    const auto others = Contracts().GetContracts(EContractType::Daily);
    for (const auto& contract : others)
    {
        if (!contract->IsMain())
        {
            // Calls the card directly instead of tapping, so it does not matter whether the card
            // is scrolled into view.
            CardOf(contract).TryClaimRewards();
        }
    }
    const auto main = others.front();
    ASSERT_TRUE(main->IsMain());
    EXPECT_TRUE(main->CanBeClaimed()) << "each claim moved the main contract on";
    EXPECT_TRUE(Menu().TitleArea().IsCountdownRunning());
    EXPECT_EQ(Menu().TitleArea().Title(), "All done! New ones in 1d 00h");
    Seconds(1.0f);
    Shot("contracts_all_done");
    ExpectTextsFit(Menu().Object());
}

TEST_F(CContractsMenuTest, OfflineAClaimOnlySaysSoAndEachTabsBadgeCountsTheClaimsOfTheOthers)
{
    Connect();
    Complete(EContractId::GetXHeadshots, 10, EContractType::Daily);
    // The weekly list has a headshots goal of its own with the same id. Completing both leaves one
    // claim waiting on each tab.
    Complete(EContractId::GetXHeadshots, 500, EContractType::Weekly);
    Open();
    // On the daily tab its own claims are not badged; the weekly tab's one is.
    EXPECT_EQ(Menu().GetCountDailyMarkers(), 0);
    EXPECT_EQ(Menu().GetCountWeeklyMarkers(), 1);
    EXPECT_EQ(Menu().GetCountEventMarkers(), 0);

    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    Player.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::Offline));
    Frames(1);
    EXPECT_TRUE(Menu().TitleArea().IsShowingNoConnection());
    const auto headshots = Contract(EContractType::Daily, EContractId::GetXHeadshots);
    auto& card = CardOf(headshots);
    Tap(WindowCentre(card.ClaimButton().Object()));
    Frames(2);
    // The refused claim must leave everything as it was: no reward, the contract unclaimed, its
    // button still there for a later try, and one tooltip telling why.
    EXPECT_TRUE(Gains.empty());
    EXPECT_FALSE(headshots->IsClaimed());
    EXPECT_TRUE(CardOf(headshots).ClaimButton().Object().ActiveInHierarchy());
    EXPECT_EQ(Tooltips, std::vector<std::string>{"Dialog.NoInternetConnection"});

    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    Player.Bus.Send(CConnectionStatusChangedSignal(EConnectionStatus::ServerConnected));
    Frames(1);
    EXPECT_FALSE(Menu().TitleArea().IsShowingNoConnection());
    EXPECT_TRUE(Menu().TitleArea().IsCountdownRunning());
    Tap(WindowCentre(Menu().WeeklyButton().Object()));
    Frames(1);
    // The daily claim refused while offline is still waiting, so it turns up as a badge as soon as
    // another tab is shown, and the weekly badge goes because its tab is now the open one.
    EXPECT_EQ(Menu().GetCountDailyMarkers(), 1);
    EXPECT_EQ(Menu().GetCountWeeklyMarkers(), 0);
}

TEST_F(CContractsMenuTest, ClaimingTheLastWeeklyContractBringsANewWeeklyList)
{
    Connect();
    // Copied, and with shared pointers, so the old contracts stay alive and comparable after the
    // model has replaced its list.
    const auto before = Contracts().GetContracts(EContractType::Weekly);
    for (const auto& contract : before)
    {
        if (!contract->IsMain())
        {
            Complete(contract->Id(), 1000, EContractType::Weekly);
        }
    }
    Player.Bus.Send(COpenContractsMenuSignal(EContractType::Weekly, false));
    Seconds(1.0f);
    // Each claim moves the weekly main contract on, which then waits to be claimed last.
    for (const auto& contract : before)
    {
        if (!contract->IsMain())
        {
            CardOf(contract).TryClaimRewards();
        }
    }
    const auto main = before.front();
    ASSERT_TRUE(main->IsMain());
    ASSERT_TRUE(main->CanBeClaimed());
    // Compares pointers one by one: with the main contract still unclaimed, the list holds the
    // very same contracts as at the start.
    EXPECT_EQ(Contracts().GetContracts(EContractType::Weekly), before);
    CardOf(main).TryClaimRewards();
    Frames(1);
    // Each old contract was claimed once, the main one included.
    EXPECT_EQ(Claims.size(), before.size());
    const auto& after = Contracts().GetContracts(EContractType::Weekly);
    ASSERT_FALSE(after.empty());
    for (const auto& contract : after)
    {
        EXPECT_FALSE(contract->IsClaimed());
    }
    // A different object, so the new list was built afresh and the old main contract was not
    // simply reset.
    EXPECT_NE(after.front(), main);
    EXPECT_EQ(Menu().List().Cards().size(), after.size());
}

TEST_F(CContractsMenuTest, TheSecondRewardTakesOneWatchedAdvertAndAFailedOneGivesNothing)
{
    Connect();
    const auto headshots = Contract(EContractType::Daily, EContractId::GetXHeadshots);
    Complete(EContractId::GetXHeadshots, 10, EContractType::Daily);
    Open();
    CardOf(headshots).TryClaimRewards();
    Frames(2);
    // Drops the payout of the first claim, so that what is counted from here on belongs to the
    // second reward.
    Gains.clear();

    auto& card = CardOf(headshots);
    card.VideoButton().OnClick();
    Frames(2);
    // The first advert is still unanswered at this point. A second press must not ask for another,
    // so one placement is expected after both.
    card.VideoButton().OnClick();
    Frames(2);
    EXPECT_EQ(Placements, std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::ContractsBonusReward});
    HeldAdvert->SetResult(CPlayAdResponse(false));
    Frames(2);
    EXPECT_TRUE(Gains.empty());
    // The failed advert leaves the bonus open, which is what lets the button be used again below.
    EXPECT_FALSE(headshots->IsBonusClaimed());

    // The old source has already given its answer, so the new one must be in place before the
    // click that makes the next request.
    HeldAdvert = std::make_shared<CCompletionSource<CPlayAdResponse>>();
    CardOf(headshots).VideoButton().OnClick();
    Frames(2);
    HeldAdvert->SetResult(CPlayAdResponse(true));
    Frames(2);
    ASSERT_EQ(Gains.size(), 1u);
    EXPECT_TRUE(headshots->IsBonusClaimed());
    ASSERT_FALSE(Claims.empty());
    // The last claim is the bonus one. The first claim, recorded earlier, is in the same list
    // without the video flag.
    EXPECT_TRUE(Claims.back().IsVideoReward);
    EXPECT_TRUE(CardOf(headshots).ClaimedLabel().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(CardOf(headshots).CardAlpha(), CContractMenuListCard::FinishedAlpha);
}

TEST_F(CContractsMenuTest, TheOpenSignalHandsTheMenuItsTabBeforeItOpensAndTheCloseForgetsIt)
{
    Connect();
    Player.Bus.Send(COpenContractsMenuSignal(EContractType::Weekly, true));
    Seconds(1.0f);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_EQ(Menu().ContractType(), EContractType::Weekly);
    EXPECT_TRUE(Menu().PulsesLiveEventWeaponReward());
    EXPECT_EQ(Menu().TitleArea().Title(), "No time limit");
    Player.Bus.Send(CCloseMenuSignal(EMenuId::ContractsMenu));
    Seconds(1.0f);
    // If the closed menu kept Weekly, the next opening without a tab would land there instead of
    // on Daily.
    EXPECT_EQ(Menu().ContractType(), EContractType::None);
    Open();
    EXPECT_EQ(Menu().ContractType(), EContractType::Daily);
}

TEST_F(CContractsMenuTest, AskedForTheEventTabWithNoEventTheMenuOpensOnTheDailyTab)
{
    Connect();
    // No event has been scheduled for this player. The request falls back to the daily tab with
    // its cards filled, and a tooltip is shown as well.
    Open(EContractType::LiveEvent);
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_EQ(Menu().ContractType(), EContractType::Daily);
    EXPECT_FALSE(Menu().List().Cards().empty());
    EXPECT_FALSE(Tooltips.empty());
}

TEST_F(CContractsMenuTest, OfflineTheTitlePulsesTheNoConnectionSignAndTheOfflinePlateShows)
{
    // Connect is left out on purpose, so the player has no contracts to list and the menu must
    // still open.
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_TRUE(Menu().OfflinePanel().ActiveSelf());
    EXPECT_TRUE(Menu().TitleArea().IsShowingNoConnection());
    EXPECT_FALSE(Menu().TitleArea().IsCountdownRunning());
    EXPECT_TRUE(Menu().List().Cards().empty());
    Shot("contracts_offline");
}

TEST_F(CContractsMenuTest, TheMainCardsGoPulsesTheOthersAndAGoalGoLeadsToTheMap)
{
    Connect();
    int mapGotos = 0;
    Player.Bus.Subscribe<CGotoMapCampaignSignal>([&mapGotos](const CGotoMapCampaignSignal&) { ++mapGotos; });
    Open();
    const auto& cards = Menu().List().Cards();
    ASSERT_TRUE(cards.front()->IsMain());
    Tap(WindowCentre(cards.front()->GotoButton().Object()));
    Frames(1);
    // The main card's go-to points at the other cards, so it does not pulse itself. The loop below
    // starts at 1 to leave it out.
    EXPECT_FALSE(cards.front()->IsGotoPulsing());
    for (std::size_t i = 1; i < cards.size(); ++i)
    {
        EXPECT_TRUE(cards[i]->IsGotoPulsing()) << i;
    }
    Tap(WindowCentre(CardOf(Contract(EContractType::Daily, EContractId::CompleteXCampaignMissions)).GotoButton().Object()));
    Frames(1);
    // Counted over both taps, so this also shows that the main card's go-to did not lead to the
    // map.
    EXPECT_EQ(mapGotos, 1);
}

/// The contracts menu with the top bar over it and the explanation menu, which opens over the event tab.
class CContractsMenuUnderExplanationTest : public CContractsMenuTest
{
protected:
    // Asks the base fixture for the extra roots and sprites, which the other tests do without.
    CContractsMenuUnderExplanationTest() : CContractsMenuTest(true) {}
};

TEST_F(CContractsMenuUnderExplanationTest, TheTopBarHidesUnderTheExplanationAndComesBackAfterIt)
{
    Connect();
    auto& bar = Find<CPlayerTopBar>();
    // Gives the bar a known state to start from, so that finding it hidden later is the work of
    // the explanation menu.
    bar.SetVisible(true);
    Open();
    ASSERT_EQ(Menu().State(), EMenuState::Opened);
    Player.Bus.Send(COpenExplanationMenuSignal(EHintType::LiveEventChristmas));
    Seconds(0.5f);
    ASSERT_EQ(Find<CExplanationMenu>().State(), EMenuState::Opened);
    EXPECT_FALSE(bar.IsVisible());
    Player.Bus.Send(CCloseMenuSignal(EMenuId::ExplanationMenu));
    Seconds(1.0f);
    EXPECT_TRUE(bar.IsVisible());
    // The flag alone could be right while the bar is still faded, so the canvas group's alpha is
    // checked as well.
    EXPECT_FLOAT_EQ(bar.Object().RequireComponent<Platform::CCanvasGroup>().Alpha(), 1);
    // Still there once the contracts are closed, on the map.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::ContractsMenu));
    Seconds(1.0f);
    EXPECT_TRUE(bar.IsVisible());
}

} // namespace
} // namespace ContractsMenuTests
