#include "game/ui/chestroom/ChestRoomMenu.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/chestroom/ChestRoomSession.h"
#include "game/player/chestroom/UserChestRoom.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/chestroom/ChestRoomChest.h"
#include "game/ui/chestroom/ChestRoomKeyEntry.h"
#include "game/ui/claimprize/ClaimPrizeMenu.h"
#include "game/ui/menus/MenuManager.h"
#include "support/ContentFolder.h"
#include "support/LogCapture.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ChestRoomTests
{
namespace
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EEntityModificationSource;

CTask<CPlayAdResponse> AnswerAdvert(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    if (!response)
    {
        co_return CPlayAdResponse(true);
    }
    co_return co_await response->Wait();
}

/// The shipped chest room and claim-prize screen over a main menu, with the player holding a full set of keys and
/// time stopped as under the mission result: the room runs on real time.
class CChestRoomMenuTest : public CGameUiTest
{
protected:
    CChestRoomMenuTest()
    {
        for (const std::string folder : {"chestroom", "claimprize"})
        {
            TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/" + folder + "/sprites"), folder + "/");
        }
        TestSupport::AddSpriteFile(Ui.Sprites(), "icons/ad", ContentPath("icons/ad.svg"));
        LoadMenuScene({{EMenuId::ChestRoomMenu, "chestroom/chest_room_menu"}, {EMenuId::ClaimPrizeMenu, "claimprize/claim_prize_menu"}});
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                if (signal.Source == EEntityModificationSource::ChestRoom)
                {
                    ++ChestRoomGains;
                }
            });
        // The main menu: rewards follow the campaign's current chapter.
        Player.Bus.AddTaskHandler<CGetCurrentGameModeDataRequest, CGetCurrentGameModeDataResponse>(
            [](const CGetCurrentGameModeDataRequest&) { return CGetCurrentGameModeDataResponse(nullptr); });
        Player.Bus.Subscribe<COpenClaimPrizeSignal>([this](const COpenClaimPrizeSignal& signal) { ClaimRequests.push_back(signal); });
        // Adverts are watched to the end at once, unless a test holds them.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, CCancellationToken)
            {
                Placements.push_back(request.Placement);
                return AnswerAdvert(HeldAdvert);
            });
        Player.Scheduler.SetTimeScale(0);
    }
    ~CChestRoomMenuTest() override { Player.Scheduler.SetTimeScale(1); }

    CUserChestRoom& Room() { return User->ChestRoom(); }
    CChestRoomMenu& Menu() { return Find<CChestRoomMenu>(); }
    const CChestRoomSession& Visit() { return *Menu().Session(); }
    CChestRoomChest& Chest(int index) { return *Menu().ChestsManager().Chests()[static_cast<std::size_t>(index)]; }
    CChestRoomFooterManager& Footer() { return Menu().FooterManager(); }

    /// Collects the keys from three drones and opens the room; the entrance has played when it returns, unless the
    /// test cuts the wait short.
    void Enter(float settle = 1.5f)
    {
        for (int i = 0; i < Room().RequiredKeys(); ++i)
        {
            Player.Bus.Send(CChestRoomKeyDroneDownedSignal());
        }
        Player.Bus.Send(COpenMenuSignal(EMenuId::ChestRoomMenu, false));
        Seconds(settle);
        ASSERT_EQ(Menu().State(), EMenuState::Opened);
    }
    void TapChest(int index) { Tap(WindowCentre(Chest(index).Object())); }
    void TapNamed(const std::string& path) { Tap(WindowCentre(*Menu().Object().FindPath(path))); }
    /// Opens chests in scene order from the first locked one while keys are left, letting each reveal play.
    void OpenWhileKeys()
    {
        for (int i = 0; i < 9 && Visit().HasKeys(); ++i)
        {
            if (!Chest(i).IsUnlocked())
            {
                TapChest(i);
                Seconds(0.3f);
            }
        }
        Seconds(3);
    }
    bool Back()
    {
        const bool escaped = Resolve<Morvik::CMenuManager>().TryEscapeCurrentMenu();
        Seconds(0.5f);
        return escaped;
    }
    /// The next adverts wait for the test's answer.
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HoldAdverts()
    {
        HeldAdvert = std::make_shared<CCompletionSource<CPlayAdResponse>>();
        return HeldAdvert;
    }
    static CPlayAdResponse Watched(bool success) { return CPlayAdResponse(success); }
    std::vector<bool> KeySlots()
    {
        std::vector<bool> owned;
        for (const auto& entry : Footer().KeysPanel().KeyEntries())
        {
            if (entry->Object().ActiveInHierarchy())
            {
                owned.push_back(entry->IsOwned().value_or(false));
            }
        }
        return owned;
    }

    int ChestRoomGains = 0;
    std::vector<COpenClaimPrizeSignal> ClaimRequests;
    std::vector<ServerData::EAdPlacement> Placements;
    std::shared_ptr<CCompletionSource<CPlayAdResponse>> HeldAdvert;
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
};

TEST_F(CChestRoomMenuTest, TwoQuickTapsBookBothChestsAndTheTopBarStaysUntilTheLaterClaimsWaitEnds)
{
    Enter();
    EXPECT_EQ(Room().CollectedKeysCount(), 0);
    EXPECT_EQ(Visit().AvailableKeys(), 3);
    EXPECT_EQ(KeySlots(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Menu().IsTopBarShown());

    TapChest(4);
    Seconds(0.5f);
    TapChest(0);
    // The spent keys empty the row from its left end.
    EXPECT_EQ(KeySlots(), (std::vector<bool>{false, false, true}));
    Seconds(1.2f);
    // The first reward is booked with its reveal, the second still reveals.
    EXPECT_EQ(ChestRoomGains, 1);
    EXPECT_TRUE(Menu().IsTopBarShown());
    Seconds(0.8f);
    EXPECT_EQ(ChestRoomGains, 2);
    EXPECT_EQ(Menu().RunningTopBarClaimCount(), 2);
    // The first claim's wait ends; the second keeps the bar up.
    Seconds(1.2f);
    EXPECT_EQ(Menu().RunningTopBarClaimCount(), 1);
    EXPECT_TRUE(Menu().IsTopBarShown());
    Seconds(0.6f);
    EXPECT_EQ(Menu().RunningTopBarClaimCount(), 0);
    EXPECT_FALSE(Menu().IsTopBarShown());
    // A tap on an opened chest spends nothing.
    TapChest(4);
    Seconds(0.3f);
    EXPECT_EQ(Visit().AvailableKeys(), 1);
}

TEST_F(CChestRoomMenuTest, TheLastKeyTurnsTheFooterToTheAdvertOfferAndAKeylessTapOnlyShakesAndPulses)
{
    Enter();
    OpenWhileKeys();
    EXPECT_EQ(ChestRoomGains, 3);
    EXPECT_EQ(Footer().CurrentPhase(), EChestRoomFooterPhase::AdOffer);
    EXPECT_EQ(Footer().KeysAdButton().KeysToGrant(), 3);
    EXPECT_EQ(Footer().KeysAdButton().ShownKeyIcons(), 3);
    // The locked chests rose to the next chest's multiplier while the footer was down.
    for (int i = 3; i < 9; ++i)
    {
        EXPECT_EQ(Chest(i).DisplayedMultiplier(), 3) << i;
    }
    EXPECT_FALSE(Menu().IsIdlePulseRunning());

    TapChest(5);
    Seconds(0.05f);
    EXPECT_FALSE(Chest(5).IsUnlocked());
    EXPECT_TRUE(Footer().KeysAdButton().IsAttentionPulseRunning());
    Seconds(2);
    EXPECT_EQ(ChestRoomGains, 3);
    EXPECT_EQ(Visit().NextOpenOrder(), 4);
}

TEST_F(CChestRoomMenuTest, AnAdvertGrantsItsKeysOnlyWhenWatchedAndOnceForADoubleTap)
{
    Enter();
    OpenWhileKeys();
    auto answer = HoldAdverts();
    TapNamed("Footer/AdOffer/Pulse/Watch");
    TapNamed("Footer/AdOffer/Pulse/Watch");
    Seconds(0.2f);
    EXPECT_EQ(Placements, std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::ChestRoomKeys});
    answer->SetResult(Watched(false));
    Seconds(0.5f);
    EXPECT_FALSE(Visit().HasKeys());
    EXPECT_EQ(Footer().CurrentPhase(), EChestRoomFooterPhase::AdOffer);

    answer = HoldAdverts();
    TapNamed("Footer/AdOffer/Pulse/Watch");
    Seconds(0.2f);
    answer->SetResult(Watched(true));
    Seconds(1);
    EXPECT_EQ(Visit().AvailableKeys(), 3);
    EXPECT_EQ(Footer().CurrentPhase(), EChestRoomFooterPhase::Keys);
    EXPECT_EQ(KeySlots(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Visit().NextAdKeysCount(), 1);
}

TEST_F(CChestRoomMenuTest, AdvertKeysThatArriveAfterMissingOutFindNoVisitAndAreDropped)
{
    Enter();
    OpenWhileKeys();
    auto answer = HoldAdverts();
    TapNamed("Footer/AdOffer/Pulse/Watch");
    Seconds(0.2f);
    TapNamed("Footer/AdOffer/MissOut");
    Seconds(1);
    ASSERT_EQ(Menu().State(), EMenuState::Closed);
    EXPECT_EQ(Menu().Session(), nullptr);
    answer->SetResult(Watched(true));
    Seconds(0.5f);
    ASSERT_EQ(Warnings.Lines().size(), 1u);
    EXPECT_NE(Warnings.Lines()[0].find("after the visit ended"), std::string::npos) << Warnings.Lines()[0];
    EXPECT_EQ(Room().CollectedKeysCount(), 0);
}

TEST_F(CChestRoomMenuTest, TheBackKeyWaitsWhileKeysRemainAndLeavesFromTheAdvertOffer)
{
    Enter();
    TapChest(2);
    Seconds(0.3f);
    Back();
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    EXPECT_EQ(Visit().AvailableKeys(), 2);
    OpenWhileKeys();
    Back();
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
    // The visit ended where it stood: no key came back.
    EXPECT_EQ(Room().CollectedKeysCount(), 0);
}

TEST_F(CChestRoomMenuTest, TheNinthChestHandsTheBestPrizeToTheClaimScreenWhichBooksItBeforeTheFinalStep)
{
    Enter();
    for (int wave = 0; wave < 5 && !Visit().IsNextChestBestPrize(); ++wave)
    {
        OpenWhileKeys();
        if (!Visit().HasKeys())
        {
            TapNamed("Footer/AdOffer/Pulse/Watch");
            Seconds(1);
        }
    }
    EXPECT_EQ(ChestRoomGains, 8);
    EXPECT_EQ(Visit().AvailableKeys(), 1);
    // The last key is spent as the ninth chest starts to open: while it reveals, before the claim screen is up, the
    // owed prize alone keeps the room from the back key.
    int ninth = 0;
    while (Chest(ninth).IsUnlocked())
    {
        ++ninth;
    }
    TapChest(ninth);
    Seconds(0.1f);
    ASSERT_FALSE(Visit().HasKeys());
    ASSERT_TRUE(ClaimRequests.empty());
    EXPECT_FALSE(Back());
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    Seconds(3);
    ASSERT_EQ(ClaimRequests.size(), 1u);
    EXPECT_EQ(ClaimRequests[0].Context, EClaimPrizeContext::ChestRoom);
    EXPECT_EQ(ClaimRequests[0].Reward->Id(), ServerData::EValueEntity::DetonatorX33);
    EXPECT_EQ(ClaimRequests[0].RewardIndex, 0);
    EXPECT_FALSE(ClaimRequests[0].EventInstanceId.has_value());
    EXPECT_TRUE(Menu().IsBestPrizeClaimPending());
    EXPECT_TRUE(Room().HasUnclaimedBestPrize());
    // Neither the room nor the claim screen lets the back key drop the prize.
    Back();
    EXPECT_EQ(Menu().State(), EMenuState::Opened);
    auto& claim = Find<CClaimPrizeMenu>();
    ASSERT_EQ(claim.State(), EMenuState::Opened);

    Seconds(1.5f);
    Tap(WindowCentre(claim.ClaimButton().Object()));
    Seconds(3);
    EXPECT_EQ(claim.State(), EMenuState::Closed);
    EXPECT_TRUE(User->Weapons().IsOwnedAtCurrentTier(ServerData::EWeaponId::DetonatorX33));
    EXPECT_FALSE(Room().HasUnclaimedBestPrize());
    EXPECT_FALSE(Menu().IsBestPrizeClaimPending());
    Seconds(1);
    EXPECT_EQ(Footer().CurrentPhase(), EChestRoomFooterPhase::Final);
    TapNamed("Footer/Final/Continue");
    Seconds(1);
    EXPECT_EQ(Menu().State(), EMenuState::Closed);
}

TEST_F(CChestRoomMenuTest, TheFooterFillsKeysFromTheRightAndANewerPhaseCutsAnOlderSlideShort)
{
    Enter();
    const struct
    {
        int Owned, Slots;
        std::vector<bool> Row;
    } steps[] = {{2, 3, {false, true, true}},
                 {2, 3, {false, true, true}},
                 {0, 3, {false, false, false}},
                 {1, 1, {true}},
                 {3, 3, {true, true, true}}};
    for (const auto& step : steps)
    {
        Footer().SetKeys(step.Owned, step.Slots);
        EXPECT_EQ(KeySlots(), step.Row) << step.Owned << " of " << step.Slots;
    }
    EXPECT_EQ(Footer().KeysPanel().KeyEntries().size(), 3u);
    Footer().SetKeys(2, 3);
    EXPECT_TRUE(Footer().KeysPanel().KeyEntries()[0]->IsSpending());
    Seconds(0.5f);
    // Setting the row it already shows replays nothing.
    Footer().SetKeys(2, 3);
    EXPECT_FALSE(Footer().KeysPanel().KeyEntries()[0]->IsSpending());

    // Outside the advert offer the button's attention pulse does nothing.
    Footer().PlayAdButtonAttentionPulse();
    EXPECT_FALSE(Footer().KeysAdButton().IsAttentionPulseRunning());
    auto& rect = Footer().Object().RequireComponent<CRectTransform>();
    const float shown = Footer().ShownPositionY();
    Footer().ShowAdOfferPhase(3);
    Seconds(0.1f);
    EXPECT_LT(rect.AnchoredPosition().y, shown);
    Footer().ShowFinalPhase();
    Seconds(1);
    EXPECT_EQ(Footer().CurrentPhase(), EChestRoomFooterPhase::Final);
    EXPECT_EQ(rect.AnchoredPosition().y, shown);
    const auto alpha = [this](const char* group) { return Menu().Object().FindPath(group)->RequireComponent<CCanvasGroup>().Alpha(); };
    EXPECT_EQ(alpha("Footer/Final"), 1.0f);
    EXPECT_EQ(alpha("Footer/AdOffer"), 0.0f);
    EXPECT_EQ(alpha("Footer/Keys"), 0.0f);

    // The offer shows a key for each key it grants, set up anew when shown again.
    Footer().ShowAdOfferPhase(3);
    Seconds(1);
    EXPECT_EQ(Footer().KeysAdButton().ShownKeyIcons(), 3);
    Footer().ShowAdOfferPhase(1);
    EXPECT_EQ(Footer().KeysAdButton().ShownKeyIcons(), 1);
    Footer().PlayAdButtonAttentionPulse();
    EXPECT_TRUE(Footer().KeysAdButton().IsAttentionPulseRunning());
}

/// A moment of a visit at which the player quits: how long the room has been open, the chests tapped then, 0.4 s
/// apart, and the time since the last tap.
struct SQuitMoment
{
    const char* Name;
    float Entrance;
    std::vector<int> Taps;
    float After;
};

void PrintTo(const SQuitMoment& moment, std::ostream* out)
{
    *out << moment.Name;
}

class CChestRoomQuitTest : public CChestRoomMenuTest, public testing::WithParamInterface<SQuitMoment>
{
};

// Quitting the game tears the room down in the middle of its work, its parts before the menu; no task of the room
// may reach a part that has gone.
TEST_P(CChestRoomQuitTest, TheSceneGoesQuietlyWhateverTheRoomIsDoing)
{
    Enter(GetParam().Entrance);
    for (int chest : GetParam().Taps)
    {
        TapChest(chest);
        Seconds(0.4f);
    }
    Seconds(GetParam().After);
    Scenes.Unload(*Scene);
    Seconds(3);
}

INSTANTIATE_TEST_SUITE_P(Moments, CChestRoomQuitTest,
                         testing::Values(SQuitMoment{"Entrance", 0.4f, {}, 0}, SQuitMoment{"Idle", 1.5f, {}, 1},
                                         SQuitMoment{"Reveal", 1.5f, {4}, 0}, SQuitMoment{"LastKeysReveal", 1.5f, {4, 0, 8}, 0},
                                         SQuitMoment{"PauseBeforeOffer", 1.5f, {4, 0, 8}, 1.2f},
                                         SQuitMoment{"FooterSlidingToOffer", 1.5f, {4, 0, 8}, 1.7f}),
                         [](const testing::TestParamInfo<SQuitMoment>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace ChestRoomTests
