/*
 * Checks what several dialogs show and do: the save summary for migration, account deletion, the
 * lost connection, and the notice about low energy. The summary test works on parsed wire text
 * alone, with no scene. The dialog tests start in the main menu, set a connection status, send the
 * dialog's signal on the player's bus, and then read texts and press buttons, with callbacks
 * counting in local variables. The energy notice is tested through its handler, which gets a
 * separate bus and a startup queue that the test runs by hand.
 */
#include "data/net/WireFormat.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/config/DebugConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/dialogs/account/AccountDeletionDialogContent.h"
#include "game/ui/dialogs/account/UserMigrationDialogContent.h"
#include "game/ui/dialogs/connection/NoInternetConnectionDialogContent.h"
#include "game/ui/dialogs/notice/EnergyRunningLowPopUpHandler.h"
#include "support/game/RecordingStartupQueue.h"
#include "DialogsTestSupport.h"

namespace DialogsTests
{

namespace
{

using ServerData::EValueEntity;

// GoogleTest constructs a new fixture for each test, so each one enters the main menu afresh and
// no status or holding is carried over.
class CDialogContentTest : public CDialogsTest
{
protected:
    CDialogContentTest() { EnterMainMenu(); }

    void SetStatus(EConnectionStatus status) { Player.Bus.Send(CConnectionStatusRefreshSignal(status)); }
    // Reaches an exact count by adding or removing the difference: from 10 to 4 it removes 6, from
    // 0 to 1 it adds 1. An equal count changes nothing, so no entity with amount zero is created.
    // The holdings must already know the id, as its consumable is read first.
    void SetHolding(EValueEntity id, int count)
    {
        auto& holdings = User->OwnedValueEntities();
        const int now = holdings.GetConsumable(id)->Count();
        if (count > now)
        {
            holdings.Add(ServerData::CConsumableValueEntity::CreateNew(id, count - now), ServerData::EEntityModificationSource::None, "");
        }
        else if (count < now)
        {
            holdings.Remove(ServerData::CConsumableValueEntity::CreateNew(id, now - count), ServerData::EEntityModificationSource::None,
                            "");
        }
    }
    // The path must lead to an object with a CUiText; neither step is checked.
    std::string Text(CObject& root, std::string_view path) { return root.FindPath(path)->GetComponent<CUiText>()->Text(); }
};

} // namespace

TEST(SaveSummaryTest, TheServersSaveCountsCampaignMissionsAsThisDevicesDoes)
{
    // Two normal and one boss mission won, two grinding missions won too, in the second new-game-plus cycle.
    const auto remote = ServerData::ReadWireText<ServerData::CUserDto>(
        R"({"UserInfo":{"SaveCreatedAtSec":1600000000},)"
        R"("PlayModes":{"CampaignDto":{"Id":1,"Chapters":[{"Core":{"Id":1},)"
        R"("ActiveNormalMissions":[{"Index":0,"IsComplete":true},{"Index":1,"IsComplete":true},{"Index":2}],)"
        R"("ActiveBossesMissions":[{"Index":0,"IsComplete":true}],)"
        R"("ActiveGrindingMissions":[{"Index":0,"IsComplete":true},{"Index":1,"IsComplete":true}]}]}},)"
        R"("GlobalVariables":{"GlobalVariables":[{"Id":29,"IntValue":2}]},)"
        R"("Weapons":{"WeaponsDto":[{"Id":2,"Tier":1,"PartsDto":[{"Type":1,"Level":3},{"Type":2,"Level":2}]},)"
        R"({"Id":3,"Tier":1,"PartsDto":[{"Type":1,"Level":1},{"Type":2,"Level":1}]}]}})");
    // The 10 is multiplied by the cycle, the IntValue 2 of the variable with Id 29, and added to
    // the 2 normal and 1 boss wins: 3 + 20 = 23. The mission without IsComplete counts as not won,
    // and the two grinding wins are left out.
    const SSaveSummary summary = CUserMigrationDialogContent::RemoteSummary(remote, 10);
    EXPECT_EQ(summary.CompletedMissions, 3 + 2 * 10);
    // A rifle whose parts are all at their first level adds nothing.
    EXPECT_EQ(summary.WeaponUpgrades, 3);
    // 1600000000 seconds after the start of 1970 is this moment in UTC, written with the day
    // first.
    EXPECT_EQ(summary.Text(), "Created: 13/09/2020 12:26:40\nCompleted Missions: 23\nWeapon Upgrades: 3");

    // Without the list of global variables there is no new-game-plus share.
    const auto fresh = ServerData::ReadWireText<ServerData::CUserDto>(
        R"({"PlayModes":{"CampaignDto":{"Id":1,"Chapters":[{"Core":{"Id":1},"ActiveNormalMissions":[{"Index":0,"IsComplete":true}]}]}}})");
    // This save also lacks the user info and the weapons, so the summary has to cope with absent
    // sections. One win and no cycle: 1 + 0 * 10 = 1.
    EXPECT_EQ(CUserMigrationDialogContent::RemoteSummary(fresh, 10).CompletedMissions, 1);
}

TEST_F(CDialogContentTest, TheDeleteButtonCountsDownAgainEachTimeAndTheMessageFollowsTheServer)
{
    struct SCase
    {
        EConnectionStatus Status;
        const char* MessageKey;
    };
    // Only ServerConnected gives the normal message. ServerReachable counts as offline here, just
    // like Online, so the dialog doesn't settle for a server that merely answers.
    for (const auto& [status, key] : {SCase{EConnectionStatus::ServerConnected, "Dialog.AccountDeletion.Message"},
                                      SCase{EConnectionStatus::ServerReachable, "Dialog.AccountDeletion.MessageOffline"},
                                      SCase{EConnectionStatus::Online, "Dialog.AccountDeletion.MessageOffline"}})
    {
        // Sent before the dialog's signal, so the status is known when the message is chosen.
        SetStatus(status);
        Player.Bus.Send(CAccountDeletionDialogSignal{});
        Seconds(0.5f);
        auto& deletion = Content<CAccountDeletionDialogContent>();
        EXPECT_EQ(Text(deletion.Object(), "Panel/Message"), Resolve<ITranslation>().GetText(key).value_or("")) << EnumName(status);
        EXPECT_TRUE(deletion.IsDeleteButtonLocked());
        // The lock lasts 3 seconds and the label rounds up: after 0.5 s the 2.5 left read as 3s,
        // and after 1.5 s the 1.5 left read as 2s.
        EXPECT_EQ(Text(deletion.Object(), "Panel/Delete/Label"), "DELETE (3s)");
        // Closed before the countdown ends: the next dialog starts it again.
        Back();
        Press(*deletion.CloseButton());
        EXPECT_EQ(Shown(), EVisualDialogType::None);
    }
    Player.Bus.Send(CAccountDeletionDialogSignal{});
    Seconds(1.5f);
    auto& deletion = Content<CAccountDeletionDialogContent>();
    EXPECT_EQ(Text(deletion.Object(), "Panel/Delete/Label"), "DELETE (2s)");
    // 1.5 + 2 = 3.5 seconds in all, past the lock of 3.
    Seconds(2);
    EXPECT_FALSE(deletion.IsDeleteButtonLocked());
    EXPECT_EQ(Text(deletion.Object(), "Panel/Delete/Label"), "DELETE");
    int deletions = 0;
    // The counter handles the task in this test, so one press must give exactly one task. The
    // dialog then closes by itself.
    Player.Bus.AddTaskHandler<CDeleteAccountTask>([&deletions](const CDeleteAccountTask&) { ++deletions; });
    Press(*deletion.Object().FindPath("Panel/Delete")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::None);
}

TEST_F(CDialogContentTest, OfflinePlayShowsTheSignalsAndSpendsOneBeforeItPlays)
{
    Player.Remote.Overrides[ERemoteConfigKey::OfflineModeMaxSignal] = "3";
    SetHolding(EValueEntity::Signal, 1);
    int plays = 0;
    int retries = 0;
    // The second callback belongs to the retry button and the third to offline play. The first,
    // null here, is the one that the next test counts when a retry fails.
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr, [&retries] { ++retries; }, [&plays] { ++plays; }, true));
    Settle();
    auto& dialog = Content<CNoInternetConnectionDialogContent>();
    ASSERT_TRUE(dialog.IsOfflineMode());
    EXPECT_EQ(dialog.SignalCountText(), "<color=#3D9BFF>1/3</color>");
    ExpectTextsFit(dialog.Object());
    Shot("dialog_no_internet_offline");
    Press(*dialog.Object().FindPath("Panel/Offline/Pulse/PlayOffline")->GetComponent<OrvaneEngine::CUiButton>());
    Seconds(1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(User->OwnedValueEntities().GetConsumable(EValueEntity::Signal)->Count(), 0);
    EXPECT_EQ(Shown(), EVisualDialogType::None);

    // None left: the count turns red and a press only pulses it.
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr, [&retries] { ++retries; }, [&plays] { ++plays; }, true));
    // The same content object serves the new signal, so the reference taken above stays good and
    // must now show the new count.
    Settle();
    EXPECT_EQ(dialog.SignalCountText(), "<color=#E5484D>0/3</color>");
    Press(*dialog.Object().FindPath("Panel/Offline/Pulse/PlayOffline")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    // The mission's dialog may be put away with the back key.
    Back();
    EXPECT_EQ(Shown(), EVisualDialogType::None);

    // Offline play switched off remotely: the plain layout, whatever the signal offers.
    Player.Remote.Overrides[ERemoteConfigKey::OfflineModeMaxSignal] = "0";
    Player.Bus.Send(CNoInternetConnectionDialogSignal(nullptr, [&retries] { ++retries; }, [&plays] { ++plays; }, true));
    Settle();
    EXPECT_FALSE(dialog.IsOfflineMode());
    // The offline part stays in the scene and is hidden by its alpha, which is why the path can
    // still be found.
    EXPECT_EQ(dialog.Object().FindPath("Panel/Offline")->GetComponent<CCanvasGroup>()->Alpha(), 0);
    Press(*dialog.Object().FindPath("Panel/Retry")->GetComponent<OrvaneEngine::CUiButton>());
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::None);
}

TEST_F(CDialogContentTest, AFailedRetryIsLeftToTheAutomaticOneWhichEndsADialogThatCannotBeClosed)
{
    int failures = 0;
    SetStatus(EConnectionStatus::Offline);
    Player.Bus.Send(CNoInternetConnectionDialogSignal([&failures] { ++failures; }));
    Settle();
    auto& dialog = Content<CNoInternetConnectionDialogContent>();
    Press(*dialog.Object().FindPath("Panel/Retry")->GetComponent<OrvaneEngine::CUiButton>());
    // The button goes away once pressed, so a second retry can't be started by hand while the
    // first is under way.
    EXPECT_FALSE(dialog.IsRetryButtonShown());
    // No close button, so the back key leaves it be.
    Back();
    EXPECT_EQ(Shown(), EVisualDialogType::NoInternetConnection);
    Seconds(1.5f);
    EXPECT_EQ(failures, 1);
    // Connected again by the next dialog's wait: it closes by itself.
    Player.Bus.Send(CNoInternetConnectionDialogSignal([&failures] { ++failures; }));
    Settle();
    // A new signal resets the dialog: the retry button hidden by the last press is back.
    EXPECT_TRUE(dialog.IsRetryButtonShown());
    SetStatus(EConnectionStatus::ServerConnected);
    Seconds(2.5f);
    // Still the 1 from the first dialog: closing because the connection returned must not be
    // reported as a failure.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Shown(), EVisualDialogType::None);
}

TEST_F(CDialogContentTest, TheLowEnergyNoticeComesOnceOnAMainMenuLoadWhileTheServerIsAway)
{
    MorvikTest::CRecordingStartupQueue queue;
    CDebugConfig debug;
    auto& handler = Scene->CreateObject("EnergyRunningLowPopUp").AddComponent<CEnergyRunningLowPopUpHandler>();
    // A bus of its own: the scene's would make the main menu's HUD on each load.
    OrvaneEngine::CRootEventBus bus;
    // The queue and the bus are handed over before Initialize, so the handler has them when it
    // starts.
    handler.Inject(queue, bus, *User, &debug);
    handler.Initialize();
    int notices = 0;
    bus.Subscribe<CEnergyRunningLowDialogSignal>([&notices](const CEnergyRunningLowDialogSignal&) { ++notices; });
    auto mainMenuLoaded = [&bus] { bus.Send(CGameModeLoadedSignal(std::make_shared<CMainMenuGameMode>())); };

    // Exactly the minimum is not low yet. Here the energy alone keeps the queue empty; in the next
    // step the energy is low and only the debug switch does.
    SetHolding(EValueEntity::Energy, CEnergyRunningLowPopUpHandler::MinEnergyValue);
    mainMenuLoaded();
    EXPECT_EQ(queue.ActionsToExecute(), 0);
    debug.SetShowPopUps(false);
    SetHolding(EValueEntity::Energy, 4);
    mainMenuLoaded();
    EXPECT_EQ(queue.ActionsToExecute(), 0);
    debug.SetShowPopUps(true);

    // Connected a second after its turn: nothing, and the next load asks again.
    bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    mainMenuLoaded();
    queue.RunAll();
    Seconds(1.2f);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(handler.WasShown());
    // Away from the server: told once, however many loads follow.
    bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Online));
    mainMenuLoaded();
    // Two loads before the queue runs must still end in a single notice.
    mainMenuLoaded();
    queue.RunAll();
    Seconds(0.5f);
    EXPECT_EQ(notices, 0);
    // The notice waits after its turn in the queue: nothing after 0.5 s, one after 0.5 + 0.7 = 1.2
    // s. The server is asked at the end of that wait, which is why the connected case above waited
    // 1.2 s too.
    Seconds(0.7f);
    EXPECT_EQ(notices, 1);
    // Once shown, the handler doesn't even queue an action on later loads.
    mainMenuLoaded();
    EXPECT_EQ(queue.ActionsToExecute(), 0);
}

} // namespace DialogsTests
