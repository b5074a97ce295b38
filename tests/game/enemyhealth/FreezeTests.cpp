/*
 * Sends freeze and mode signals over a real event bus to one freeze handler, then reads the result
 * from two fake cameras, a fake clock and the scheduler. The gore test feeds variant texts to a
 * provider through a fake remote config, beside a player world whose headshot event starts closed.
 * It runs one table of variants before that event opens and another after, using the same
 * provider, so both answers must come from the state at the time of the call.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/SingleFrameCreator.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/enemyhealth/FreezeHandler.h"
#include "game/enemyhealth/GoreHeadshotValueProvider.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/UserFakeEvents.h"
#include "support/game/CampaignWins.h"
#include "support/game/GunFakes.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using MorvikTest::CPlayerWorld;
using namespace Platform;

namespace
{

// Keeps nothing but the flag, so a test can set the starting state through Active and read back
// what the handler left.
class CFakeCamera final : public ICameraHandler
{
public:
    bool IsCameraActive() const override { return Active; }
    void SetCameraActive(bool active) override { Active = active; }
    void RenderImage(CRenderTarget&) override {}
    bool Active = false;
};

class CFreezeTest : public testing::Test
{
protected:
    CFreezeTest() { Handler.Initialize(); }

    void Freeze(bool freeze) { Bus.Send(CSetFreezeStateSignal(freeze)); }

    // Members are built in this order and destroyed in reverse. Handler takes references to both
    // cameras, Frames, Clock and Bus, so it must stay last.
    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CFakeCamera Gameplay;
    CFakeCamera KillCamera;
    CFakeClock Clock;
    CSingleFrameCreator Frames{Bus, nullptr, nullptr, nullptr};
    CFreezeHandler Handler{Gameplay, KillCamera, Frames, Clock, Bus};
};

TEST_F(CFreezeTest, AFreezeDuringTheKillCameraRestoresItsCameraAndSlowedClocks)
{
    KillCamera.Active = true;
    // The two scales differ from each other and from 1, so a resume that mixed them up or simply
    // went to full speed would fail.
    Clock.Scale = 0.01f;
    Scheduler.SetTimeScale(0.2f);
    Freeze(true);
    EXPECT_FALSE(KillCamera.Active);
    EXPECT_EQ(Clock.Scale, 0.0f);
    EXPECT_EQ(Scheduler.TimeScale(), 0.0f);
    // A second freeze (the pause menu over a tutorial step) changes nothing; one resume runs the game again.
    Freeze(true);
    // Had the second freeze saved the state again, it would have saved zero scales and a dark
    // camera, and this resume would bring those back instead of 0.01 and 0.2.
    Freeze(false);
    EXPECT_TRUE(KillCamera.Active);
    EXPECT_FALSE(Gameplay.Active);
    EXPECT_FLOAT_EQ(Clock.Scale, 0.01f);
    EXPECT_FLOAT_EQ(Scheduler.TimeScale(), 0.2f);
    // A resume with no freeze before it must leave the running clock alone.
    Freeze(false);
    EXPECT_FLOAT_EQ(Clock.Scale, 0.01f);
}

TEST_F(CFreezeTest, LeavingTheMissionWhileFrozenTurnsBothCamerasOnAtFullSpeed)
{
    Gameplay.Active = true;
    Freeze(true);
    // No resume is sent here: the mode's end alone has to lift the freeze. The kill camera was off
    // before the freeze, so turning it on is a reset and not a restore.
    Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{}), EGameMode::MainMenu));
    EXPECT_TRUE(Gameplay.Active);
    EXPECT_TRUE(KillCamera.Active);
    EXPECT_EQ(Clock.Scale, 1.0f);
    EXPECT_EQ(Scheduler.TimeScale(), 1.0f);
    EXPECT_FALSE(Handler.IsFrozen());
}

class CFakeRemote final : public IRemoteConfig
{
public:
    Platform::CTask<> TryFetchAsync(float) override { return Platform::CompletedTask(); }
    Platform::CTask<> TryActivateFetchedDataAsync() override { return Platform::CompletedTask(); }
    // Answers every key with the same text, so these tests do not show which key the provider asks
    // for.
    Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey) const override { return Tessaro::SRemoteConfigValue("gore", Text); }
    std::string Text = "1";
};

TEST(CGoreTest, TheVariantAndThePlayersHeadshotEventDecide)
{
    CFakeRemote remote;
    CPlayerWorld world;
    world.Start();
    CGoreHeadshotValueProvider gore(remote, world.Get<CUserFakeEvents>());
    struct SCase
    {
        const char* Variant;
        bool Gore;
    };
    const auto check = [&](std::initializer_list<SCase> cases, const char* when)
    {
        for (const SCase test : cases)
        {
            remote.Text = test.Variant;
            EXPECT_EQ(gore.AreGoreHeadshotEnabled(), test.Gore) << "variant " << test.Variant << " " << when;
        }
    };
    check({{"1", true}, {"2", false}, {"0", false}}, "before the headshot event");

    // The player's own headshot event opens after ten missions and turns the second variant's gore on.
    CCampaign& campaign = world.Get<CUserPlayModes>().GetCampaign();
    MorvikTest::WinCampaignMissions(campaign, 10);
    world.Get<CHeadshotManiaEventHandler>().Tick(CHeadshotManiaEventHandler::EventRefreshRateInFrames);
    // Stops the test here if the event is closed, since the next table would then fail for a
    // reason unrelated to gore.
    ASSERT_TRUE(world.Get<CUserFakeEvents>().HeadshotMania().IsEventActive());
    // Only variant 2 changes between the tables, from false to true; 1 stays on and 0 stays off.
    check({{"1", true}, {"2", true}, {"0", false}}, "while the headshot event runs");
}

} // namespace
