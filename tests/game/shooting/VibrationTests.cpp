/*
 * Checks that a shot signal makes the phone vibrate once while the player's setting allows it, and
 * not at all after it is switched off.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/shooting/MobilVibration.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;

TEST(MobilVibration, EachShotBuzzesThePhoneOnlyWhileThePlayerAllowsVibration)
{
    MorvikTest::CPlayerWorld world;
    world.Start();
    Platform::CScene scene("Gameplay");
    auto& vibration = scene.CreateObject("Vibration").AddComponent<CMobilVibration>();
    // The component gets its services before Initialize, which comes ahead of the first shot
    // signal.
    world.Container.Inject(vibration);
    vibration.Initialize();
    auto& settings = world.Get<CUserGameSettings>();
    ASSERT_TRUE(settings.CanVibrate()) << "vibration is on for a new player";
    // Counted from here, so a vibration during start-up would not upset the totals.
    const int before = world.Haptics.Vibrations;

    world.Bus.Send(CShootSignal());
    // Both forms of the shot signal must vibrate, which gives the two added below.
    world.Bus.Send(CShootSignal(true));
    EXPECT_EQ(world.Haptics.Vibrations, before + 2);

    settings.SetEnableVibration(false);
    world.Bus.Send(CShootSignal());
    EXPECT_EQ(world.Haptics.Vibrations, before + 2);
    scene.DestroyAll();
}

} // namespace
