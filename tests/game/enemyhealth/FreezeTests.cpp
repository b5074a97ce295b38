#include "engine/events/RootEventBus.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/SingleFrameCreator.h"
#include "game/enemyhealth/FreezeHandler.h"
#include "game/enemyhealth/GoreHeadshotValueProvider.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingSignals.h"
#include "game/modes/GameModeData.h"
#include "game/shell/remoteconfig/RemoteConfig.h"
#include "platform/core/Scheduler.h"
#include "services/cloud/RemoteConfigValue.h"
#include "support/game/GunFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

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
    Clock.Scale = 0.01f;
    Scheduler.SetTimeScale(0.2f);
    Freeze(true);
    EXPECT_FALSE(KillCamera.Active);
    EXPECT_EQ(Clock.Scale, 0.0f);
    EXPECT_EQ(Scheduler.TimeScale(), 0.0f);
    // A second freeze (the pause menu over a tutorial step) changes nothing; one resume runs the game again.
    Freeze(true);
    Freeze(false);
    EXPECT_TRUE(KillCamera.Active);
    EXPECT_FALSE(Gameplay.Active);
    EXPECT_FLOAT_EQ(Clock.Scale, 0.01f);
    EXPECT_FLOAT_EQ(Scheduler.TimeScale(), 0.2f);
    Freeze(false);
    EXPECT_FLOAT_EQ(Clock.Scale, 0.01f);
}

TEST_F(CFreezeTest, LeavingTheMissionWhileFrozenTurnsBothCamerasOnAtFullSpeed)
{
    Gameplay.Active = true;
    Freeze(true);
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
    Tessaro::SRemoteConfigValue GetValue(ERemoteConfigKey) const override { return Tessaro::SRemoteConfigValue("gore", Text); }
    std::string Text = "1";
};

TEST(CGoreTest, TheVariantAndTheHeadshotManiaEventDecide)
{
    CFakeRemote remote;
    bool mania = false;
    bool disabled = false;
    CGoreHeadshotValueProvider gore(remote, [&] { return mania; }, [&] { return disabled; });
    struct SCase
    {
        const char* Variant;
        bool Mania;
        bool Disabled;
        bool Gore;
    };
    for (const SCase test : {SCase{"1", false, false, true}, SCase{"2", false, false, false}, SCase{"2", true, false, true},
                             SCase{"0", true, false, false}, SCase{"1", false, true, false}})
    {
        remote.Text = test.Variant;
        mania = test.Mania;
        disabled = test.Disabled;
        EXPECT_EQ(gore.AreGoreHeadshotEnabled(), test.Gore) << test.Variant << " mania " << test.Mania << " disabled " << test.Disabled;
    }
}

} // namespace
