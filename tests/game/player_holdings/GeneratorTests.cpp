/*
 * Checks how energy and signals are handed out over time, each through a fixture that holds a
 * whole player world. Energy is counted from a timestamp in unix seconds: the tests move the clock
 * or set the generator up with an old stamp, then compare both the balance and the stamp. Signals
 * are counted from seconds of play passed straight to the generator's Advance, with the unfinished
 * part kept in the player prefs. Neither pays out without a server connection, so the tests
 * connect before they expect a gain.
 */
#include "engine/services/PlayerPrefs.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "support/TempFolder.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// World.Advance takes milliseconds, while the energy generator's stamps and intervals are in
// seconds.
constexpr std::int64_t Second = 1000;
/// The cap with the shipped configuration: its maximum of 20 and the room every player has above it.
constexpr int Full = 50;

class CEnergyGeneratorTest : public testing::Test
{
protected:
    CEnergyGeneratorTest() { World.Start(); }

    // Replaces the balance through an owned-entity record; the spend signal, which can restart the
    // interval, is left to Spend.
    void SetEnergy(int count) { World.Get<CUserOwnedValueEntities>().Sync(SOwnedEntityRecord::Consumable(EValueEntity::Energy, count)); }
    void Spend(int count)
    {
        World.Bus.Send(CEntitiesSpendSignal(EEntityModificationSource::StartLevel, "", {CConsumableValueEntity::Energy(count)}));
    }
    std::int64_t Now() const { return OrvaneEngine::CUnixTime::TimestampInMs() / 1000; }
    CEnergyGenerator& Generator() { return World.Get<CEnergyGenerator>(); }

    CPlayerWorld World;
};

} // namespace

TEST_F(CEnergyGeneratorTest, ANewPlayerBeforeTheServerTimeCountsFromWhenItArrives)
{
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), 0);
    int changes = 0;
    World.Bus.Subscribe<CEnergyGenerationTimeChangedSignal>([&changes](const auto&) { ++changes; });
    // An hour passes without a server time. The stamp below must be the moment of connecting, so
    // this hour is not counted as waiting.
    World.Advance(3600 * Second);
    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), Now());
    EXPECT_EQ(changes, 1);
}

TEST_F(CEnergyGeneratorTest, TimeAwayIsCaughtUpToTheRoomAndTheRemainderKeepsRunning)
{
    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    SetEnergy(15);
    const std::int64_t start = Now();
    World.Get<CUser>().Setup(nullptr);
    // A stored timestamp of two hours ago.
    SetEnergy(15);
    // The absence is paid by the time Setup returns, with no tick in between: 7200 / 420 gives 17
    // whole points, and 15 + 17 = 32 is still under the cap of 50.
    Generator().Setup(World.Get<CUser>(), start - 7200);
    EXPECT_EQ(World.Count(EValueEntity::Energy), 15 + 17);
    // The stamp moves by whole intervals, 17 * 420 = 7140 s, and not to the present, so the 60 s
    // left over count towards the next point.
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), start - 7200 + 17 * 420);
    EXPECT_EQ(start - Generator().LastTimeGeneratedInSeconds(), 60);
    // Ten hours more are worth 85 points, of which only the room to the cap is given.
    World.Advance(36'000 * Second);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full);
}

TEST_F(CEnergyGeneratorTest, SpendingFromAFullBarOrToEmptyRestartsTheInterval)
{
    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    World.Advance(1000 * Second);
    // Had the stamp stayed at the connection, the 1000 s spent full would hold two whole
    // intervals. Leaving the cap restarts the interval, so the first point comes exactly 420 s
    // after the spend.
    Spend(5);
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), Now());
    World.Advance(419 * Second);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full - 5);
    World.Advance(1 * Second);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full - 4);

    // At 410 s into a running interval, spending the last 3 points starts it anew. Without that
    // restart the further 20 s would make 430 s and give a point.
    World.Advance(410 * Second);
    SetEnergy(3);
    Spend(3);
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), Now());
    World.Advance(20 * Second);
    EXPECT_EQ(World.Count(EValueEntity::Energy), 0);
}

TEST_F(CEnergyGeneratorTest, NothingIsGeneratedWhileDisconnectedAndAClockGoingBackGainsNothing)
{
    World.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    Spend(10);
    // Online is not enough for the generator, which needs ServerConnected: balance and stamp both
    // stand still.
    World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Online));
    const std::int64_t stamp = Generator().LastTimeGeneratedInSeconds();
    World.Advance(3000 * Second);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full - 10);
    EXPECT_EQ(Generator().LastTimeGeneratedInSeconds(), stamp);
    World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    // A step of zero length lets the generator run without moving the clock. Because the stamp was
    // kept, the 3000 s are paid on reconnecting: 7 points for 2940 s, from 40 to 47, with 60 s
    // left over.
    World.Advance(0);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full - 3);

    // Only the device clock moves here, and the tick is made by hand. The stamp was 60 s old and
    // now lies 940 s in the future; the tick pulls it back, so the player need not wait for the
    // clock to catch up with it.
    Platform::CDeviceClock::Advance(std::chrono::seconds(-1000));
    const std::int64_t before = Generator().LastTimeGeneratedInSeconds();
    Generator().Tick();
    EXPECT_LT(Generator().LastTimeGeneratedInSeconds(), before);
    EXPECT_EQ(World.Count(EValueEntity::Energy), Full - 3);
}

TEST_F(CEnergyGeneratorTest, ANewPlayerStartsFullAtTheConfiguredMaximumPlusThirty)
{
    EXPECT_EQ(World.Get<CEnergyManager>().GetMaxCount(), Full);
    EXPECT_TRUE(Generator().IsFull());
    // The cap follows the override on the next call, with no new start. Even a configured maximum
    // of 0 leaves the room of 30.
    for (const auto& [configured, cap] : {std::pair{"0", 30}, std::pair{"5", 35}, std::pair{"120", 150}})
    {
        World.Remote.Overrides[ERemoteConfigKey::MaxEnergy] = configured;
        EXPECT_EQ(World.Get<CEnergyManager>().GetMaxCount(), cap) << configured;
    }
}

TEST_F(CEnergyGeneratorTest, ACareerBoostShortensTheInterval)
{
    World.Remote.Overrides[ERemoteConfigKey::SideJobUnlockLevel] = "1";
    EXPECT_EQ(World.Get<CEnergyManager>().GetRefreshTimeInSeconds(), 420);
    SSideJobRecord record;
    // The boost is taken off the interval: 420 * (1 - 0.25) = 315 s, and not 420 / 1.25 = 336 s.
    record.CareerBoosts = {{ECareerBoostId::EnergyRegen, EPerkId::None, 0.25f}};
    World.Get<CUserSideJob>().Setup(World.Get<CUser>(), &record);
    EXPECT_EQ(World.Get<CEnergyManager>().GetRefreshTimeInSeconds(), 315);
}

namespace
{

// Leaves World.Start to each test, so that a stored accumulator or an override can be in place
// before the world comes up.
class CSignalGeneratorTest : public testing::Test
{
protected:
    CSignalGeneratorTest()
    {
        OrvaneEngine::CPlayerPrefs::Open(_folder);
        // The prefs are static state that outlives a fixture, so they are opened on this fixture's
        // own folder and emptied first.
        OrvaneEngine::CPlayerPrefs::DeleteAll();
        World.Remote.Overrides[ERemoteConfigKey::OfflineModeMaxSignal] = "3";
        World.Remote.Overrides[ERemoteConfigKey::OfflineModeSignalRefreshRateSeconds] = "300";
    }
    // The destructor body runs before the members are destroyed, so the prefs are closed while the
    // folder object still exists.
    ~CSignalGeneratorTest() override { OrvaneEngine::CPlayerPrefs::Close(); }

    void Connect()
    {
        // Established takes a session token and the server's clock besides the status.
        World.Get<CUserAuth>().UpdateToken("session");
        // A test may connect a second time after a drop; the server clock is started only once.
        if (!World.Get<CServerTime>().IsInitialized())
        {
            World.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        }
        World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::ServerConnected));
    }
    void SetSignal(int count) { World.Get<CUserOwnedValueEntities>().Sync(SOwnedEntityRecord::Consumable(EValueEntity::Signal, count)); }
    CSignalGenerator& Generator() { return World.Get<CSignalGenerator>(); }

    TestSupport::CTempFolder _folder{"signal-generator"};
    CPlayerWorld World;
};

} // namespace

TEST_F(CSignalGeneratorTest, OnePointPerIntervalOfConnectedPlayUpToTheMaximum)
{
    World.Start();
    Connect();
    SetSignal(1);
    // These 299 s stay one short of the 300 s interval, and the next second completes it.
    for (int i = 0; i < 299; ++i)
    {
        Generator().Advance(1.0f);
    }
    EXPECT_EQ(World.Count(EValueEntity::Signal), 1);
    Generator().Advance(1.0f);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 2);
    Generator().Advance(300.0f);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 3);
    // At the maximum of 3 the seconds are dropped instead of saved up, so room made later begins
    // with an empty interval.
    Generator().Advance(120.0f);
    EXPECT_FLOAT_EQ(Generator().AccumulatedSeconds(), 0.0f);
    World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Online));
    SetSignal(0);
    // If they counted, 900 s would be three intervals, enough to fill the balance from 0 to 3.
    Generator().Advance(900.0f);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 0) << "disconnected play counts nothing";
    World.ServerConfig.SetForceClientOffline(true);
    Connect();
    Generator().Advance(900.0f);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 0) << "a client forced offline counts nothing";
}

TEST_F(CSignalGeneratorTest, TheAccumulatorSurvivesARestartAndIntervalsPastTheRoomAreUsedUp)
{
    // 950 s hold three intervals and 50 s. Above the 1 signal held there is room for only 2, yet
    // all three intervals are used up and 50 s remain. The text is written before Start so that it
    // is there when the world comes up.
    OrvaneEngine::CPlayerPrefs::SetString(CSignalGenerator::AccumulatorPrefsKey, "950");
    World.Start();
    SetSignal(1);
    Connect();
    Generator().Advance(0.0f);
    EXPECT_EQ(World.Count(EValueEntity::Signal), 3);
    EXPECT_NEAR(Generator().AccumulatedSeconds(), 50.0f, 0.01f);

    SetSignal(0);
    Generator().Advance(150.0f);
    // 50 + 150 = 200 s is short of an interval, so no point is due and quitting stores the
    // remainder as text.
    World.Bus.Send(CApplicationQuitSignal());
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::GetString(CSignalGenerator::AccumulatorPrefsKey), "200");
}

TEST_F(CSignalGeneratorTest, AMaximumOrIntervalOfZeroCountsNothing)
{
    for (const auto& [maximum, interval] : std::vector<std::pair<const char*, const char*>>{{"0", "300"}, {"3", "0"}, {"3", "-5"}})
    {
        World.Remote.Overrides[ERemoteConfigKey::OfflineModeMaxSignal] = maximum;
        World.Remote.Overrides[ERemoteConfigKey::OfflineModeSignalRefreshRateSeconds] = interval;
        // The world is started once; the later rounds change the overrides while it runs.
        if (!World.Get<CUser>().ValidData())
        {
            World.Start();
        }
        Connect();
        SetSignal(0);
        // At 300 s an interval this would be 33 intervals. With a maximum or interval of zero or
        // below, neither points nor seconds are gathered.
        Generator().Advance(10'000.0f);
        EXPECT_EQ(World.Count(EValueEntity::Signal), 0) << maximum << " " << interval;
        EXPECT_FLOAT_EQ(Generator().AccumulatedSeconds(), 0.0f);
    }
}
