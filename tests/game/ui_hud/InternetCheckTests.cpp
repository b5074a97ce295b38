/*
 * These tests check when entering a mission must wait for a connection and what the player sees
 * meanwhile. Requests go over real HTTP to a local server, whose answer feeds the reachability
 * checker, then the connection status, then the mission checker under test. Handlers on the bus
 * record the processing flags, dialogs and opened menus. A test sets IsOnline, starts a play and
 * steps frames until the expected record appears.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "data/campaign/CampaignConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "support/FakeCts.h"
#include "support/StepUntil.h"
#include "support/game/PlayerWorld.h"
#include "support/game/ScreenTestParts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace HudTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

namespace
{

/// The checker over a real connection check, which asks a local page that answers as the internet would, or a
/// port nobody listens on.
class CInternetCheckTest : public testing::Test
{
protected:
    CInternetCheckTest()
    {
        // The flag is read on each request, so a change takes effect from the next one: 204 counts
        // as connected, 503 does not.
        Server.Route(EHttpMethod::Get, "/status",
                     [this](const SHttpServerRequest&) { return SHttpServerResponse{IsOnline ? 204 : 503, ""}; });
        Server.Start();
        // Both probe addresses lead to the same page, so they cannot disagree. They are built
        // after Start and before the reachability checker that takes them.
        Probe = {Server.BaseUrl() + "/status", Server.BaseUrl() + "/status"};
        Reachability = std::make_unique<CInternetReachabilityChecker>(Http, Probe);
        Connection = std::make_unique<CConnectionStatus>(Player.Bus, *Reachability, Player.ServerConfig);
        User = &Player.Start();
        Checker = std::make_unique<CMissionEnterInternetChecker>(Player.Get<CConnectionStatusProvider>(), *Connection, Player.Remote, Token,
                                                                 Player.Bus, *User, Player.ServerConfig);
        // The campaign's count, set by hand.
        Player.Bus.ClearTask<CGetCompletedNormalMissionsRequest>();
        // Completed is read on each request, so a test can change the count between two checks
        // without adding the handler again.
        Player.Bus.AddTaskHandler<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
            [this](const CGetCompletedNormalMissionsRequest&) { return CGetCompletedNormalMissionsResponse(Completed); });
        // Hides are recorded as well as shows, so the list gives their order.
        Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([this](const CSetProcessingVisibleTask& task)
                                                             { Processing.push_back(task.Visible); });
        Player.Bus.Subscribe<CNoInternetConnectionDialogSignal>([this](const CNoInternetConnectionDialogSignal& signal)
                                                                { Dialogs.push_back(signal); });
        Player.Bus.Subscribe<COpenMenuSignal>([this](const COpenMenuSignal& signal) { Menus.push_back(signal.MenuId); });
    }

    // This changes only what the page answers; the connection status has to learn of it through a
    // request.
    void Online(bool online) { IsOnline = online; }
    /// Steps frames of a sixtieth of a second, in real time as well, so the page can answer.
    void RunUntil(const std::function<bool()>& done, double seconds = 10)
    {
        // Reaching the time limit is not reported to the caller, so tests check the result again
        // afterwards. The limit is cut to whole milliseconds: 0.3 becomes 300.
        TestSupport::StepUntil(
            done, [this] { Player.Scheduler.Step(1.0f / 60.0f); }, std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    }

    // Members are destroyed in reverse order, so Checker and Connection go before the
    // Reachability, Http and Player they were built from. Keep that order when adding one.
    MorvikTest::CPlayerWorld Player;
    CHttpServer Server;
    CHttpClient Http;
    // Atomic because the route handler may read it on a server thread while the test writes it.
    std::atomic<bool> IsOnline{false};
    SInternetProbeSettings Probe;
    std::unique_ptr<CInternetReachabilityChecker> Reachability;
    std::unique_ptr<CConnectionStatus> Connection;
    TestSupport::CFakeCts Token;
    // Points at the user Player.Start() returned; it is not owned here.
    CUser* User = nullptr;
    std::unique_ptr<CMissionEnterInternetChecker> Checker;
    int Completed = 0;
    std::vector<bool> Processing;
    std::vector<CNoInternetConnectionDialogSignal> Dialogs;
    std::vector<EMenuId> Menus;
};

} // namespace

TEST_F(CInternetCheckTest, EnteringWaitsOnlyFromTheRequiredProgressOnAndOnlyWhileOffline)
{
    auto& status = Player.Get<CConnectionStatusProvider>();
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    // Without this check, the rows that expect no block could pass just because the status was not
    // offline.
    ASSERT_EQ(status.Status(), EConnectionStatus::Offline);
    // Switched off, never; from five missions on; a negative number from the very first.
    const std::tuple<const char*, int, bool> cases[] = {{"0", 9, false}, {"5", 4, false}, {"5", 5, true}, {"-1", 0, true}};
    for (auto [required, completed, blocked] : cases)
    {
        Player.Remote.Overrides[ERemoteConfigKey::MissionInternetRequiredVariant] = required;
        Completed = completed;
        // Being at the limit already blocks: 5 of "5" does, 4 does not. "0" needs its own rule,
        // since 9 is past it and still must not block.
        EXPECT_EQ(Checker->CanBlockEnterMission(), blocked) << required << " " << completed;
    }
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    // The last row, "-1" with 0 missions, is still in force and blocked while offline, so only the
    // new status can explain this result.
    EXPECT_FALSE(Checker->CanBlockEnterMission());
    // A client forced offline has no connection whatever the status says.
    Player.ServerConfig.SetForceClientOffline(true);
    EXPECT_TRUE(Checker->CanBlockEnterMission());
}

TEST_F(CInternetCheckTest, ASecondPlayDuringTheSilentWaitOnlyReplacesTheActionSoItPlaysOnce)
{
    Online(true);
    std::vector<std::string> played;
    Checker->TryConnectAndPlay([&] { played.push_back("first"); });
    // No frame has been stepped since the call, so the first action is still pending when the
    // second replaces it.
    ASSERT_TRUE(Checker->IsWaiting());
    Checker->TryConnectAndPlay([&] { played.push_back("second"); });
    RunUntil([&] { return !played.empty(); });
    // The condition is never true, so this runs the full 0.3 seconds and gives a leftover first
    // action time to show itself.
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(played, std::vector<std::string>{"second"});
    // A connection within the first wait needs no processing screen.
    EXPECT_TRUE(Processing.empty());
    EXPECT_FALSE(Checker->IsWaiting());
}

TEST_F(CInternetCheckTest, WithoutAConnectionTheProcessingScreenShowsThenTheDialogOffersARetryAndOfflinePlay)
{
    Online(false);
    int played = 0;
    Checker->TryConnectAndPlay([&] { ++played; });
    // Stepping stops once the dialog has arrived, so the false in Processing means the screen was
    // hidden by then.
    RunUntil([&] { return !Dialogs.empty(); });
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Processing, (std::vector<bool>{true, false}));
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(Dialogs[0].CanShowCloseButton);
    // The action runs inside the call, with no frame needed.
    Dialogs[0].PlayOfflineAction();
    EXPECT_EQ(played, 1);

    // The connection is back by the retry: the mission plays once more.
    Online(true);
    // The dialog's retry still holds the action given to TryConnectAndPlay, so playing offline did
    // not use it up.
    Dialogs[0].CustomRetryAction();
    RunUntil([&] { return played == 2; });
    EXPECT_EQ(played, 2);

    // Without the energy to enter, the shortage screen opens and nothing waits.
    while (User->OwnedValueEntities().HaveEntity(*ServerData::CCampaignConfig::EnterPrice()))
    {
        // One price is taken at a time until the rest no longer covers another, so a remainder
        // smaller than the price may stay.
        User->OwnedValueEntities().Remove(ServerData::CCampaignConfig::EnterPrice(), ServerData::EEntityModificationSource{}, "test");
    }
    Dialogs[0].CustomRetryAction();
    // The page still answers as online, so the missing energy alone stops this retry, and it does
    // so before any frame runs.
    EXPECT_FALSE(Checker->IsWaiting());
    // A single entry also shows that the earlier plays and the first retry opened no menu.
    EXPECT_EQ(Menus, std::vector<EMenuId>{EMenuId::NotEnoughEnergy});
}

} // namespace HudTests
