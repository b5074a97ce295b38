/*
 * Covers three parts of the kill camera: the time scale with its freeze and resume, the bullet
 * model that delivers a shot's hits as it passes them, and the decision whether a shot gets the
 * camera. The flight tests place the model by hand and step it once per position, so they decide
 * how far it gets in a frame. The decision tests reuse the scene and bullet of the flight fixture
 * and replace the random source with a fixed 0.5, which leaves the outcome to the chances and the
 * state of the mission.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/bullettime/BulletTimeScaleHandler.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/hits/ExplosionHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/shooting/Raycaster.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "support/FakeCts.h"
#include "support/game/GunFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

class CBulletTimeScaleTest : public testing::Test
{
protected:
    CBulletTimeScaleTest()
    {
        // Keeps the scale last announced on the bus, so a test can check the signal as well as the
        // handler's own value. The -1 it starts from is a scale no test sets.
        Bus.Subscribe<CBulletTimeScaleChangeSignal>([this](const CBulletTimeScaleChangeSignal& signal) { LastSent = signal.NewTimeScale; });
    }

    void Freeze(bool freeze) { Bus.Send(CSetFreezeStateSignal(freeze)); }

    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CFakeClock Clock;
    CBulletTimeScaleHandler Handler{Bus, Clock, 0.2f, 1.0f};
    float LastSent = -1;
};

TEST_F(CBulletTimeScaleTest, ASecondFreezeWhileFrozenStillResumesTheScaleOfBeforeTheFirst)
{
    Handler.SetTimeScale(0.3f);
    Freeze(true);
    EXPECT_EQ(Handler.BulletTimeScale(), 0.0f);
    // The pause menu over a tutorial step: a second freeze must not make the frozen 0 the scale to come back to.
    Freeze(true);
    Freeze(false);
    EXPECT_FLOAT_EQ(Handler.BulletTimeScale(), 0.3f);
    // The resume has to be announced too, as listeners on the bus would otherwise stay at 0.
    EXPECT_FLOAT_EQ(LastSent, 0.3f);
    EXPECT_FALSE(Handler.IsPaused());

    // A resume while running changes nothing.
    Handler.SetTimeScale(0.7f);
    // The handler still has 0.3 from the earlier freeze. Restoring it without a check for being
    // paused would throw away the 0.7.
    Freeze(false);
    EXPECT_FLOAT_EQ(Handler.BulletTimeScale(), 0.7f);
}

TEST_F(CBulletTimeScaleTest, TheCurveStandsStillWhileFrozenAndEndsAtOne)
{
    CAnimationCurve curve;
    const std::array<float, 1> slow{0.5f};
    // A flat curve at 0.5, so the scale is the same wherever in the curve a step lands.
    curve.AddKey(0, slow, EKeyInterpolation::Constant);
    curve.AddKey(1, slow, EKeyInterpolation::Constant);
    CCancellationSource source;
    auto task = Handler.ChangeTimeScaleByAnimationCurve(curve, 0.1f, source.Token());
    Scheduler.Step(0.05f);
    EXPECT_FLOAT_EQ(Handler.BulletTimeScale(), 0.5f);

    Freeze(true);
    // Twenty steps of 0.05 make a full second, far more than the 0.1 given to the curve, so a task
    // that counted frozen time would be done.
    for (int i = 0; i < 20; ++i)
    {
        Scheduler.Step(0.05f);
    }
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(Handler.BulletTimeScale(), 0.0f);

    Freeze(false);
    // The limit on the steps turns a task that never ends into a failed check instead of a hang.
    for (int i = 0; i < 20 && !task.IsDone(); ++i)
    {
        Scheduler.Step(0.05f);
    }
    EXPECT_TRUE(task.IsDone());
    // The curve itself ends at 0.5, so the 1 comes from the task setting the normal scale when it
    // finishes.
    EXPECT_FLOAT_EQ(Handler.BulletTimeScale(), 1.0f);
}

// The kill camera's bullet over a shot through one agent's two zones, a wall and a second agent.
class CBulletTimeObjectTest : public testing::Test
{
protected:
    CBulletTimeObjectTest()
    {
        Muzzle = &Scene.CreateObject("Muzzle");
        auto& controllerObject = Scene.CreateObject("KillCamera");
        Controller = &controllerObject.AddComponent<CBulletTimeController>();
        RaycastShoot = std::make_unique<CRaycastShoot>(Muzzle->Transform(), 1.0f, Raycaster, Bus);
        SBulletContext context;
        context.Damage = 100;
        // This modifier belongs to the bullet, and its records are not read. The tests look at the
        // fixture's Modifier, which is handed to the bullet model below.
        context.Modifier = std::make_shared<CRecordingModifier>();
        Bullet = std::make_unique<CBaseBullet>(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);

        Head = &Line.Add<CFakeBodyPart>(10.0f, "FirstHead");
        Chest = &Line.Add<CFakeBodyPart>(10.3f, "FirstChest");
        // One id for both zones makes them one agent, so a hit on the head rules out one on the
        // chest.
        Chest->Id = Head->Id;
        Wall = &Line.Add<CFakeSurface>(15.0f, "Wall");
        Second = &Line.Add<CFakeBodyPart>(20.0f, "Second");

        BulletModel = &Scene.CreateObject("BulletModel");
        Object = &BulletModel->AddComponent<CBulletTimeObject>();
        // The camera's target is the second agent, the last thing on the line.
        const SShootImpactInfo target(CRef<IImpactable>(Second), 100, 5, {0, 0, 20}, {0, 0, -1}, {0, 0, 1}, 20);
        Object->SetImpactResults(target, Muzzle->Transform(), *Bullet, Modifier);
        // Hands over the whole line, so the model has four points to pass: head, chest, wall and
        // second agent.
        Object->RefreshShootImpact(Line.Hits(), {0, 0, 1});
    }
    ~CBulletTimeObjectTest() override { Scene.DestroyAll(); }

    // One frame of flight: the model jumps to the position and is stepped once, without passing
    // the points between.
    void FlyTo(float z)
    {
        BulletModel->Transform().SetPosition({0, 0, z});
        Object->Step();
    }

    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CScene Scene{"KillCamera"};
    CRaycaster Raycaster;
    CObject* Muzzle = nullptr;
    CBulletTimeController* Controller = nullptr;
    std::unique_ptr<CRaycastShoot> RaycastShoot;
    std::unique_ptr<CBaseBullet> Bullet;
    CShotLine Line{Scene};
    CFakeBodyPart* Head = nullptr;
    CFakeBodyPart* Chest = nullptr;
    CFakeSurface* Wall = nullptr;
    CFakeBodyPart* Second = nullptr;
    CObject* BulletModel = nullptr;
    CBulletTimeObject* Object = nullptr;
    CRecordingModifier Modifier;
};

TEST_F(CBulletTimeObjectTest, TheFlightHitsEachAgentOnceAndAppliesAPointItOvershot)
{
    // The chest has a place in the list although it is never delivered; doubles are dropped during
    // the flight.
    ASSERT_EQ(Object->ShootImpactResults().size(), 4u);
    FlyTo(5);
    // At 5 the bullet is still short of the first point at 10, so nothing may be delivered yet.
    EXPECT_TRUE(Modifier.Delivered.empty());
    FlyTo(10);
    // The distance to the chest at 10.3 goes from 0.3 to 1.7, which counts as passed. The point is
    // used up without a hit, because the head was struck.
    FlyTo(12); // past the chest between two frames: the distance grew again
    FlyTo(15);
    FlyTo(20);
    EXPECT_EQ(Modifier.Count(Head), 1);
    EXPECT_EQ(Modifier.Count(Chest), 0);
    EXPECT_EQ(Modifier.Count(Wall), 1);
    EXPECT_EQ(Modifier.Count(Second), 1);
    // The model is switched off once the last point is done.
    EXPECT_FALSE(BulletModel->ActiveSelf());
}

TEST_F(CBulletTimeObjectTest, OneFastStepPastEveryPointAppliesThemAllAtThatStep)
{
    // A hurried flight: one frame carries the bullet from short of the head to beyond the second agent, with the
    // wall at exactly the same distance before and after.
    FlyTo(5);
    // The wall at 15 is 10 away both before and after this step, and the second agent at 20 comes
    // nearer, from 15 to 5. A test for growing distance alone would thus find only the head and
    // chest passed and miss the other two.
    FlyTo(25);
    EXPECT_EQ(Modifier.Count(Head), 1);
    EXPECT_EQ(Modifier.Count(Chest), 0);
    EXPECT_EQ(Modifier.Count(Wall), 1);
    EXPECT_EQ(Modifier.Count(Second), 1);
    EXPECT_FALSE(BulletModel->ActiveSelf());
}

TEST_F(CBulletTimeObjectTest, ASkipInMidFlightAppliesOnlyTheRemainingHitsEachAgentOnce)
{
    FlyTo(10);
    ASSERT_EQ(Modifier.Count(Head), 1);
    // The head is done and the chest is next, so the skip has to go on from here. Starting over
    // would strike the head twice.
    ASSERT_EQ(Object->CurrentIndex(), 1u);

    Object->ForceBulletToEnd();
    EXPECT_EQ(Modifier.Count(Head), 1);
    EXPECT_EQ(Modifier.Count(Chest), 0);
    EXPECT_EQ(Modifier.Count(Wall), 1);
    EXPECT_EQ(Modifier.Count(Second), 1);

    // Nothing is left for the flight's next frames.
    const auto delivered = Modifier.Delivered.size();
    // The second agent stands exactly here, so a point left over by the skip would be delivered
    // now.
    FlyTo(20);
    EXPECT_EQ(Modifier.Delivered.size(), delivered);
}

TEST_F(CBulletTimeObjectTest, ASkipStopsWhereTheBulletCannotGoOn)
{
    // Makes the wall the place where the bullet ends. The wall still takes its hit, and the agent
    // behind it gets none.
    Modifier.StopAt = Wall;
    Object->ForceBulletToEnd();
    EXPECT_EQ(Modifier.Count(Head), 1);
    EXPECT_EQ(Modifier.Count(Wall), 1);
    EXPECT_EQ(Modifier.Count(Second), 0);
}

} // namespace

namespace
{

// By default five enemies are left in the last wave, so a single kill is not the last one unless a
// test lowers the number.
class CFakeMissionState final : public IBulletTimeMissionState
{
public:
    int RemainingEnemyCount() const override { return Remaining; }
    bool IsLastWave() const override { return LastWave; }
    int Remaining = 5;
    bool LastWave = true;
};

// The kill camera's decision over shots at fake enemies and hostages.
class CChanceTest : public CBulletTimeObjectTest
{
protected:
    CChanceTest()
    {
        Blasts = std::make_unique<CExplosionHandler>(Bus, *Targets, *Vfx, Config);
        Chances = std::make_unique<CBulletTimeChanceGenerator>(Mission, *Blasts);
        // A draw of 0.5 passes a chance of 1 and fails one of 0, so the tests switch outcomes on
        // and off. Counting the draws shows whether a roll took place at all.
        Chances->SetRandom(
            [this]
            {
                ++Draws;
                return 0.5f;
            });
    }

    // The generator writes the impact it chose into Target, which the tests read after the call.
    EBulletTimeType Decide(const std::vector<SShootImpactInfo>& impacts) { return Chances->GetBulletTimeType(impacts, *Bullet, Target); }

    CFakeBodyPart& Enemy(const char* name, ServerData::EBodyPart part = ServerData::EBodyPart::UpperBody)
    {
        auto& enemy = Scene.CreateObject(name).AddComponent<CFakeBodyPart>();
        enemy.Part = part;
        return enemy;
    }

    CGameplayConfig Config;
    std::unique_ptr<CMissionTargetCollection> Targets = std::make_unique<CMissionTargetCollection>(Bus);
    // The scene owns the pool and is emptied in the base class's destructor, which runs after this
    // class's members are gone. Vfx therefore never outlives the pool it refers to.
    CVfxPool* Pool = &Scene.CreateObject("Pool").AddComponent<CVfxPool>();
    std::unique_ptr<CVfxCollection> Vfx = std::make_unique<CVfxCollection>(Bus, *Pool);
    std::unique_ptr<CExplosionHandler> Blasts;
    CFakeMissionState Mission;
    std::unique_ptr<CBulletTimeChanceGenerator> Chances;
    SShootImpactInfo Target;
    int Draws = 0;
};

TEST_F(CChanceTest, AFreedHostageAlwaysTakesTheKillCameraToTheRopeCentre)
{
    Chances->SetChances(0, 0, 0, 1);
    auto& enemy = Enemy("Enemy");
    auto& rope = Scene.CreateObject("Rope").AddComponent<CFakeHostageRope>();
    auto& hostage = Scene.CreateObject("Hostage").AddComponent<CFakeHostageBody>();
    hostage.Rope = &rope;
    // The enemy's impact comes first in the list, yet the hostage decides.
    EXPECT_EQ(Decide({ImpactOn(enemy), ImpactOn(hostage)}), EBulletTimeType::HostageRescue);
    // The camera is sent to the rope and its centre, not to the hostage's body that was struck.
    EXPECT_EQ(Target.Impactable.Get(), static_cast<IImpactable*>(&rope));
    EXPECT_EQ(Target.HitPoint, rope.Center);
    // No number is drawn, not even for the enemy, so a freed hostage does not depend on luck.
    EXPECT_EQ(Draws, 0);
}

TEST_F(CChanceTest, OnlyTheLastEnemyOfTheLastWaveWinsTheLastKillAndEachEnemyRollsOnce)
{
    Chances->SetChances(0, 1, 0, 0);
    Mission.Remaining = 2;
    auto& first = Enemy("First");
    auto& second = Enemy("Second");
    // Two enemies are left and this shot kills both, so the second is the last kill and becomes
    // the target.
    EXPECT_EQ(Decide({ImpactOn(first), ImpactOn(second)}), EBulletTimeType::General);
    EXPECT_EQ(Target.Impactable.Get(), static_cast<IImpactable*>(&second));
    // Four numbers per roll, whatever can pass.
    EXPECT_EQ(Draws, 8);

    // Both have rolled: no second roll until the next reset.
    Mission.Remaining = 1;
    // With one enemy left this would be a last kill, but the enemy has used up its roll.
    EXPECT_EQ(Decide({ImpactOn(second)}), EBulletTimeType::None);
    Chances->Reset();
    EXPECT_EQ(Decide({ImpactOn(second)}), EBulletTimeType::General);
}

TEST_F(CChanceTest, AHitThatDoesNotKillRollsNothing)
{
    Chances->SetChances(1, 1, 1, 1);
    auto& enemy = Enemy("Enemy");
    // With each chance at 1 a roll would surely win, so None here means that 30 damage did not
    // kill and no roll was made.
    EXPECT_EQ(Decide({ImpactOn(enemy, 30)}), EBulletTimeType::None);
    EXPECT_EQ(Draws, 0);
}

TEST_F(CChanceTest, TheFirstHeadshotAfterAResetWinsItsChanceOnce)
{
    Chances->SetChances(1, 0, 0, 0);
    // Keeps both shots from being the last kill, so the headshot chance alone decides.
    Mission.Remaining = 5;
    auto& first = Enemy("First", ServerData::EBodyPart::Head);
    auto& second = Enemy("Second", ServerData::EBodyPart::Head);
    EXPECT_EQ(Decide({ImpactOn(first)}), EBulletTimeType::General);
    EXPECT_EQ(Decide({ImpactOn(second)}), EBulletTimeType::None);
    // The second headshot is counted although it won nothing.
    EXPECT_EQ(Chances->CurrentHeadShotCount(), 2);
    Chances->Reset();
    // The reset clears both the headshot count and the record of who has rolled, so the same enemy
    // can now win as the first headshot.
    EXPECT_EQ(Decide({ImpactOn(second)}), EBulletTimeType::General);
}

} // namespace
