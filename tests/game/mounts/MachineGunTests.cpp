/*
 * Sets up a gun nest from a template with its stats, effects and mission clock, then tests it
 * mostly through its mount point. The stats go into the nest and are read back from the point,
 * which also does the aiming and answers whether a gunner may mount. Time is fed in by hand, as
 * frame steps for aiming and as clock updates for the cooldown.
 */
#include "game/mounts/MachineGun.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "engine/events/RootEventBus.h"
#include "game/hits/HitInfo.h"
#include "game/mission/GameTime.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/ShootableStatsHolder.h"
#include "game/mounts/MachineGunNest.h"
#include "game/mounts/MachineGunNestPoint.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "support/game/RigTemplates.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

class CMachineGunTest : public testing::Test
{
protected:
    CMachineGunTest()
    {
        Clock.Inject(Bus);
        Clock.Setup();
        Stats.SetStats(ServerData::CShootableStats{.Damage = 3, .Accuracy = 0.6f, .Knockback = 2});
        Nest.Inject(Stats, Vfx);
        Point.Inject(Clock, Config);
        Nest.Initialize();
    }
    // The scene's objects were given Stats, Vfx and Config, which are declared below Scene and so
    // destroyed before it. Destroying the objects here, while all members still stand, keeps them
    // from outliving what they were given.
    ~CMachineGunTest() override { Scene.DestroyAll(); }

    /// Aims for up to ten seconds in frames; answers the seconds it took, or -1.
    float AimAt(vec3 target)
    {
        // The check comes before the turn, so a gun already on target gives 0, and one that gets
        // there after 90 turns gives 1.5 seconds.
        for (int frame = 0; frame < 600; ++frame)
        {
            if (Point.IsLookingAt(target))
            {
                return static_cast<float>(frame) / 60.0f;
            }
            Point.RotateTowards(target, 1.0f / 60.0f);
        }
        return -1.0f;
    }

    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CScene Scene{"Nest"};
    CTemplateLoader Loader;
    CGameplayConfig Config;
    CShootableStatsHolder Stats;
    CVfxPool& VfxPool = Scene.CreateObject("Vfx").AddComponent<CVfxPool>();
    CVfxCollection Vfx{Bus, VfxPool};
    CGameTime& Clock = Scene.CreateObject("Clock").AddComponent<CGameTime>();
    CMachineGunNest& Nest = Loader.Instantiate(MorvikTest::NestTemplate(), Scene).RequireComponent<CMachineGunNest>();
    CMachineGunNestPoint& Point = Nest.MountPoint();
};

TEST_F(CMachineGunTest, ThePointFiresWithTheMissionsStatsThroughItsNest)
{
    EXPECT_EQ(Point.Nest(), &Nest);
    EXPECT_FLOAT_EQ(Point.Damage(), 3);
    EXPECT_FLOAT_EQ(Point.Accuracy(), 0.6f);
    EXPECT_FLOAT_EQ(Point.ShootForce(), 2);
    EXPECT_EQ(&Point.ShootingPoint(), &Nest.Object().FindPath("Swivel/Barrel/Muzzle")->Transform());
}

TEST_F(CMachineGunTest, TheGunTurnsAndTiltsUntilItLooksAtTargetsAllRound)
{
    for (const vec3 target : {vec3(0, 1, 30), vec3(25, -4, 10), vec3(-20, 8, -15), vec3(3, -10, -40)})
    {
        const float seconds = AimAt(target);
        // This check catches the -1 of a failed aim, which the upper limit alone would let
        // through.
        EXPECT_GE(seconds, 0.0f) << target.x << "," << target.y << "," << target.z;
        EXPECT_LT(seconds, 5.0f);
        // Once aimed it holds still.
        const quat turned = Nest.RotationPoint().Rotation();
        Point.RotateTowards(target, 1.0f / 60.0f);
        // The comparison is exact: once on target, a further call may not make even a tiny
        // correction.
        EXPECT_EQ(Nest.RotationPoint().Rotation(), turned);
    }
}

TEST_F(CMachineGunTest, ATargetStraightAboveOnlyTiltsTheBarrelAndOneAtTheMuzzleIsNeverAimedAt)
{
    // With x and z at 0 the target gives no direction to turn to, so the heading has to stay.
    const quat heading = Nest.RotationPoint().Rotation();
    AimAt(vec3(0, 50, 0));
    EXPECT_EQ(Nest.RotationPoint().Rotation(), heading);
    EXPECT_GT(Nest.Object().FindPath("Swivel/Barrel")->Transform().Forward().y, 0.9f);

    // A target at the barrel's own position has no direction from it, so the answer is false.
    EXPECT_FALSE(Point.IsLookingAt(Nest.Object().FindPath("Swivel/Barrel")->Transform().Position()));
}

TEST_F(CMachineGunTest, BulletsAgentsAndBleedingLeaveTheNestIntact)
{
    Nest.Hit(CHitInfo(100, 0, nullptr, EDamageSourceType::Player, vec3(0), vec3(0, 0, 1), vec3(0), 10));
    Nest.Hit(CHitInfo(100, 0, nullptr, EDamageSourceType::Agent, vec3(0), vec3(0, 0, 1), vec3(0), 10));
    Nest.Hit(CHitInfo(100, 0, nullptr, EDamageSourceType::DamageOverTime, vec3(0), vec3(0, 0, 1), vec3(0), 10));
    EXPECT_FALSE(Nest.IsDestroyed());
    EXPECT_TRUE(Point.CanBeMounted(vec3(0)));
}

TEST_F(CMachineGunTest, ALeavingGunnerLeavesTheNestEmptyForTheCooldownOnTheMissionClock)
{
    ASSERT_TRUE(Point.CanBeMounted(vec3(0)));
    // As when its gunner dies.
    Point.CancelReservation();
    EXPECT_EQ(Nest.CurrentMounter(), nullptr);
    EXPECT_FALSE(Point.CanBeMounted(vec3(0)));

    // Real time passing while the clock is frozen does not count.
    Clock.SetTimeScale(0);
    Clock.UpdateAt(60);
    EXPECT_FALSE(Point.CanBeMounted(vec3(0)));
    Clock.SetTimeScale(1);
    // The frozen 60 seconds are added to both times. Were the cooldown 10 seconds, the checks
    // would fall at 69 and 70.1, which is 9 and 10.1 on the mission clock.
    Clock.UpdateAt(60 + Config.MountableCooldownInSec() - 1);
    EXPECT_FALSE(Point.CanBeMounted(vec3(0)));
    Clock.UpdateAt(60 + Config.MountableCooldownInSec() + 0.1f);
    EXPECT_TRUE(Point.CanBeMounted(vec3(0)));
}

TEST_F(CMachineGunTest, ADisabledPointHidesItsWholeNest)
{
    Point.Disable();
    EXPECT_FALSE(Nest.Object().ActiveSelf());
}

} // namespace
