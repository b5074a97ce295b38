/*
 * Checks how the game finds out about its connection, its server and its device. The first fixture
 * feeds a connection checker with loading and mission signals on a private bus and counts the
 * refreshes that come out on the world's bus. The remaining tests each set one source, such as a
 * database record, a language or a settings text, and read it back through the provider that
 * interprets it.
 */
#include "engine/events/EventBus.h"
#include "game/duel/DuelRecords.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/boot/ServerConnectionStatusUtils.h"
#include "game/sync/connection/NetworkConnectionChecker.h"
#include "support/LogCapture.h"
#include "BootWorld.h"

using namespace Morvik;
using namespace MorvikTest;

namespace
{

class CNetworkConnectionCheckerTest : public testing::Test
{
protected:
    // The checker takes Bus by reference, so Bus has to be declared before it. Its results are
    // counted on the world's bus, where the connection status reports.
    CNetworkConnectionCheckerTest() : Checker(Bus, Boot.Get<CConnectionStatus>())
    {
        Boot.World.Start();
        Checker.Initialize();
        Boot.World.Bus.Subscribe<CConnectionStatusRefreshSignal>(Scope, [this](const CConnectionStatusRefreshSignal&) { ++Refreshes; });
    }

    // Reports a loaded gameplay mode; the presence of a DuelMatch is all that sets a duel apart
    // from a campaign mission here.
    void Load(bool duel)
    {
        CGamePlayMode::SData data;
        if (duel)
        {
            data.DuelMatch = std::make_shared<CDuelMatch>();
        }
        Bus.Send(CGameModeLoadedSignal(std::make_shared<CGamePlayMode>(std::move(data))));
    }

    CBootWorld Boot;
    // The checker's own signals, apart from the rest of the game's.
    OrvaneEngine::CRootEventBus Bus;
    CNetworkConnectionChecker Checker;
    CTestScope Scope;
    int Refreshes = 0;
};

TEST_F(CNetworkConnectionCheckerTest, OnlyADuelAfterTheFirstConnectionIsWatchedAndOnlyUntilItsMissionEnds)
{
    Load(true);
    EXPECT_FALSE(Checker.IsChecking()) << "no server connection yet";

    Bus.Send(CServerConnectResponseSignal());
    Load(false);
    EXPECT_FALSE(Checker.IsChecking()) << "a campaign mission is not watched";

    // The duel loaded before the connection is not picked up afterwards, so a new one has to be
    // loaded to start the watch.
    Load(true);
    ASSERT_TRUE(Checker.IsChecking());
    Boot.RunFor(4.5);
    EXPECT_EQ(Refreshes, 0) << "the first check comes after five seconds";
    // 4.5 + 0.6 = 5.1 seconds, just past the first check. The probe's answer takes its own time,
    // so the refresh is awaited and not read at once.
    Boot.RunFor(0.6);
    ASSERT_TRUE(Boot.AwaitAnswer([this] { return Refreshes == 1; }));
    EXPECT_EQ(Boot.Get<CConnectionStatus>().Status(), EConnectionStatus::Online) << "the probe answered";

    Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    EXPECT_FALSE(Checker.IsChecking());
    // Six seconds is longer than the wait before the first check, so a checker that was still
    // running would raise the count to 2.
    Boot.RunFor(6);
    EXPECT_EQ(Refreshes, 1) << "no check after the mission ended";
}

TEST(CServerConnectionStatusUtilsTest, OnlyTheIntegerOneMeansTheServerIsUp)
{
    CBootWorld boot;
    // The quoted 1 counts as up as well. The 12 shows that the whole text matters and not its
    // first character, and the word true is not taken for 1.
    const std::vector<std::pair<std::string, bool>> cases{{"1", true},     {"\"1\"", true}, {"0", false},
                                                          {"true", false}, {"", false},     {"12", false}};
    for (const auto& [text, up] : cases)
    {
        // The same record is overwritten for each case, and every round asks the database anew, so
        // an answer remembered from the round before would fail.
        boot.Database.Records["/ServerStatus"] = text;
        auto task = boot.Get<CServerConnectionStatusUtils>().GetServerStatusFromDb();
        ASSERT_TRUE(boot.RunUntil([&task] { return task.IsDone(); }, 1));
        EXPECT_EQ(task.Result(), up) << text;
    }
}

TEST(CDeviceDataDtoProviderTest, TheDeviceSpeaksTheGamesCurrentLanguage)
{
    CBootWorld boot;
    // The language is set before the data is requested, because the request is what reads it.
    boot.World.Translation.Language = OrvaneEngine::ELanguageCode::Fr;
    auto task = boot.Get<CDeviceDataDtoProvider>().GetDeviceData({});
    ASSERT_TRUE(boot.RunUntil([&task] { return task.IsDone(); }, 2));
    EXPECT_EQ(task.Result().LanguageCode(), OrvaneEngine::ELanguageCode::Fr);
    EXPECT_EQ(task.Result().TimeZoneOffsetInSecs(), boot.Get<CDeviceDataDtoProvider>().GetTimeZoneOffsetInSecs());
}

} // namespace

namespace
{

TEST(CAssignedServerInstanceProviderTest, AMissingOrUnreadableSettingsFileMeansInstanceAAndSaysWhy)
{
    // Logged is the error text a case expects; when it is empty, the file was readable and no
    // fallback may be reported.
    struct SCase
    {
        std::string Text;
        ServerData::EServerInstance Instance;
        std::string Logged;
    };
    // The readable file names instance 1, which is B, so its result can't be mistaken for the
    // default A. For broken JSON just the start of the message is given, as the rest depends on
    // the parser.
    const std::vector<SCase> cases{
        {R"({"ServerVersion": {"Version": "1", "Instance": 1}})", ServerData::EServerInstance::B, ""},
        {"", ServerData::EServerInstance::A, "Server settings file not found at: serversettings. Defaulting to A."},
        {"{not json", ServerData::EServerInstance::A, "Error loading server instance from JSON: "},
    };
    for (const auto& test : cases)
    {
        // A new capture for each case, so that lines of an earlier case are not counted again.
        TestSupport::CLogCapture log{TestSupport::CLogCapture::EverySeverity};
        CFakeResources resources;
        resources.Text = test.Text;
        const CAssignedServerInstanceProvider provider(&resources);
        EXPECT_EQ(provider.Instance(), test.Instance) << test.Text;
        // Both sides are truth values: a fallback must be announced exactly once if and only if
        // the case expects an error.
        EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, "Defaulting to A") == 1, !test.Logged.empty()) << test.Text;
        if (!test.Logged.empty())
        {
            EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, test.Logged), 1) << test.Text;
        }
    }
}

} // namespace
