/*
 * Puts gunners on a machine gun nest and follows the bond between seat, gun and agent from
 * mounting to release by blast, death or loss of the nest. The fixture builds the nest and
 * registers its seat as a combat point, SpawnGunner spawns an agent on that seat, Aim gives it the
 * player as target, and Run sends game time over the bus. The bond is kept on both sides, in the
 * gunner's mount handler and in the nest's current mounter, and a release has to clear both and
 * give the gunner its own shooting values back.
 */
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/health/AgentHealth.h"
#include "game/actors/shooting/AgentShootHandler.h"
#include "game/actors/shooting/AgentTargetHandler.h"
#include "game/hits/HitInfo.h"
#include "game/mission/ShootableStatsHolder.h"
#include "game/mounts/MachineGunNest.h"
#include "game/mounts/MachineGunNestPoint.h"
#include "game/vfx/VfxId.h"
#include "support/game/RigTemplates.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using ServerData::EWaypointId;

namespace
{

/// The player as a gunner sees it: a valid target standing somewhere in front of the nest.
class CPlayerBeforeTheNest final : public Platform::CLifetimeOwner, public ITargetable, public IDamageableTransform
{
public:
    // The object is created in the given scene and held by reference, so the scene has to outlive
    // the target.
    CPlayerBeforeTheNest(Platform::CScene& scene, Platform::vec3 position) : _object(scene.CreateObject("Player"))
    {
        _object.Transform().SetPosition(position);
    }
    bool IsEnemy() const override { return false; }
    bool IsValid() const override { return true; }
    bool IsPlayer() const override { return true; }
    Platform::CTransform& Transform() override { return _object.Transform(); }
    Platform::CTransform& Transform() const override { return _object.Transform(); }
    ServerData::EBodyPart GetHitPart() override { return ServerData::EBodyPart::UpperBody; }
    // A miss goes two units to the side of the player, not to the player's own position.
    Platform::vec3 GetMissPoint() override { return _object.Transform().Position() + Platform::vec3(2, 0, 0); }
    Platform::SUniqueId HitId() const override { return _id; }
    void Hit(const CHitInfo&) override { ++Hits; }
    int Hits = 0;

private:
    Platform::CObject& _object;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
};

// A nest among the mission's points, with the effects a gunner and a wreck need.
class CMountTest : public testing::Test
{
protected:
    // The order matters to whoever adds a step: effects are pooled first, the nest and its seat
    // get their dependencies before Initialize, and the nest hangs under the points root before
    // its waypoint is named as a combat point.
    CMountTest()
    {
        World.Pools.AddEffects(World.VfxPool,
                               {{EVfxId::Trail, "CVisualTrail"},
                                {EVfxId::MuzzleMachineGun, "CTimedVisual"},
                                {EVfxId::ExplosionMachineGunNest, "CTimedVisual"}},
                               World.Scene);
        Nest = &World.Loader
                    .Instantiate(NestTemplate({.Position = "[0, 0, 20]", .SwivelHeight = 1.2f, .SeatBehind = 0.8f, .RotationSpeed = 6}),
                                 World.Scene)
                    .RequireComponent<CMachineGunNest>();
        Nest->Object().SetParent(&World.PointsRoot.Object());
        Nest->Inject(Stats, World.Vfx);
        Nest->MountPoint().Inject(World.GameTime, World.Config);
        Nest->Initialize();
        World.GameTime.Inject(World.Bus);
        World.GameTime.Setup();
        World.UseCombatPoints({EWaypointId::MountPoint1}, {EWaypointId::MountPoint1});
    }

    CAgent& SpawnGunner(EAgentState initial)
    {
        // The seat doubles as the spawn waypoint, so the gunner starts on it and the tests need no
        // walk to the nest.
        Platform::CRef<CWaypoint> seat(&Nest->MountPoint());
        return World.Spawn(initial, {}, EAgentType::Combatant, true, true, seat);
    }

    void Aim(CAgent& agent) { agent.TargetHandler().SetCurrentTarget(Platform::CRef<ITargetable>(static_cast<ITargetable*>(&Player))); }

    /// Game time in frames, as the mission clock sends it; answers the state after each frame.
    std::vector<EAgentState> Run(CAgent& agent, float seconds)
    {
        std::vector<EAgentState> states;
        for (float t = 0; t < seconds; t += 1.0f / 60)
        {
            // One tick stands for one frame, so the index of a returned state divided by 60 gives
            // its time in seconds.
            World.Bus.Send(CGameTimeTickSignal(1.0f / 60, 0));
            states.push_back(agent.CharacterState().State());
            // The highest count is kept over the whole run, because a reading taken at the end
            // could fall in a pause or early in a burst.
            MostShotsInABurst = std::max(MostShotsInABurst, agent.ShootHandler().ShotCount());
        }
        return states;
    }

    // Declared ahead of Player, whose object is created in this world's scene: members are
    // initialised in order of declaration and destroyed in reverse.
    CAgentWorld World;
    CShootableStatsHolder Stats;
    // Does not own the nest, which lives in the scene; it must be reset once the scene has removed
    // the object.
    CMachineGunNest* Nest = nullptr;
    int MostShotsInABurst = 0;
    // Seen from the nest at z = 20 the player stands 15 to the side and 40 ahead, about 21 degrees
    // off the z axis, so the gun has to turn before it looks at its target.
    CPlayerBeforeTheNest Player{World.Scene, Platform::vec3(15, 6, 60)};
};

TEST_F(CMountTest, AnAlertedGunnerSpawnedOnTheSeatMansTheGunAndFiresBurstsWithPausesBetween)
{
    CAgent& gunner = SpawnGunner(EAgentState::Mounted);
    ASSERT_EQ(gunner.MountHandler().CurrentMountable(), static_cast<IMountable*>(&Nest->MountPoint()));
    EXPECT_EQ(Nest->CurrentMounter(), &gunner);
    EXPECT_EQ(gunner.Model()->Object().Parent(), &Nest->MountPoint().Object());
    // Mounting swaps the agent's own shooting values for the mounted ones from the config, and
    // bullets now start at the nest's shooting point.
    EXPECT_EQ(gunner.ShootHandler().CurrentShootInfo().ShotCount, World.Config.MountableShootCount());
    EXPECT_FLOAT_EQ(gunner.ShootHandler().CurrentShootInfo().ShotDelay, World.Config.MountableShootDelayInSec());
    EXPECT_EQ(gunner.ShootHandler().CurrentShootInfo().ShootPoint.Get(), &Nest->ShootingPoint().Object());

    Aim(gunner);
    const Platform::vec3 aim = Player.Transform().Position();
    // Twenty seconds hold three full cycles of six seconds, enough for the two burst starts
    // compared below even with some delay at the beginning.
    const std::vector<EAgentState> states = Run(gunner, 20);
    EXPECT_TRUE(Nest->IsLookingAt(aim));

    // Bursts of 3 s, each followed by 3 s of waiting behind the gun.
    std::vector<int> burstStarts;
    // Starts at 1 because each frame is compared with the one before it; a burst starts where
    // MountedSpecial follows any other state.
    for (std::size_t i = 1; i < states.size(); ++i)
    {
        if (states[i] == EAgentState::MountedSpecial && states[i - 1] != EAgentState::MountedSpecial)
        {
            burstStarts.push_back(static_cast<int>(i));
        }
    }
    ASSERT_GE(burstStarts.size(), 2u);
    // Start to start is one burst and one pause, 360 frames; two frames of slack absorb timers
    // that run out between ticks.
    EXPECT_NEAR(burstStarts[1] - burstStarts[0], 6 * 60, 2);
    // Every bullet of the burst leaves the gun's muzzle, one every 0.15 s.
    EXPECT_EQ(MostShotsInABurst, World.Config.MountableShootCount());
}

TEST_F(CMountTest, AnExplosionOnTheNestThrowsItsGunnerOffAndBulletsDoNot)
{
    CAgent& gunner = SpawnGunner(EAgentState::Mounted);
    Aim(gunner);
    Run(gunner, 1);
    // Carries the same damage of 100 as the blast further down, so the source of the hit is what
    // decides, not its strength.
    Nest->Hit(CHitInfo(100, 0, nullptr, EDamageSourceType::Player, Platform::vec3(0), Platform::vec3(0, 0, 1), Platform::vec3(0), 30));
    EXPECT_FALSE(Nest->IsDestroyed());
    EXPECT_NE(gunner.MountHandler().CurrentMountable(), nullptr);

    Nest->Hit(CHitInfo(100, 0, nullptr, EDamageSourceType::Explosion, Platform::vec3(0), Platform::vec3(0, 0, 1), Platform::vec3(0), 0));
    EXPECT_TRUE(Nest->IsDestroyed());
    EXPECT_EQ(gunner.MountHandler().CurrentMountable(), nullptr);
    EXPECT_EQ(Nest->CurrentMounter(), nullptr);
    EXPECT_EQ(gunner.Model()->Object().Parent(), nullptr);
    EXPECT_NE(gunner.CharacterState().State(), EAgentState::Mounted);
    EXPECT_EQ(gunner.ShootHandler().CurrentShootInfo().ShotCount, gunner.ShootHandler().DefaultShootInfo().ShotCount);
    // The nest shows its ruin by switching two children: Intact goes inactive and Wreck becomes
    // active.
    EXPECT_FALSE(Nest->Object().FindPath("Intact")->ActiveSelf());
    EXPECT_TRUE(Nest->Object().FindPath("Wreck")->ActiveSelf());
    EXPECT_FALSE(Nest->MountPoint().CanBeMounted(Platform::vec3(0)));

    // A second blast changes nothing more.
    const std::size_t effects = World.Vfx.InUseCount();
    Nest->Hit(
        CHitInfo(100, 0, nullptr, EDamageSourceType::ExplosionAmmo, Platform::vec3(0), Platform::vec3(0, 0, 1), Platform::vec3(0), 0));
    // The count was taken after the first blast, so another explosion effect would show as a
    // higher number.
    EXPECT_EQ(World.Vfx.InUseCount(), effects);
}

TEST_F(CMountTest, AKilledGunnerFreesTheSeatOnlyAfterTheCooldown)
{
    CAgent& gunner = SpawnGunner(EAgentState::Mounted);
    gunner.AgentHealth().Kill();
    EXPECT_EQ(Nest->CurrentMounter(), nullptr);
    EXPECT_FALSE(Nest->MountPoint().IsReserved());
    // Not being reserved is not enough for a seat to be mountable; the cooldown is a separate
    // condition that outlasts the gunner's release.
    EXPECT_FALSE(Nest->MountPoint().CanBeMounted(Platform::vec3(0)));
    // No game time has been sent since the setup, so half a second past the cooldown counted from
    // zero is enough.
    World.GameTime.UpdateAt(World.Config.MountableCooldownInSec() + 0.5f);
    EXPECT_TRUE(Nest->MountPoint().CanBeMounted(Platform::vec3(0)));
}

TEST_F(CMountTest, AGunnerSpawnedAtEaseOnTheSeatMansItToo)
{
    CAgent& gunner = SpawnGunner(EAgentState::MountedSafe);
    EXPECT_EQ(gunner.MountHandler().CurrentMountable(), static_cast<IMountable*>(&Nest->MountPoint()));
    EXPECT_EQ(gunner.CharacterState().State(), EAgentState::MountedSafe);
}

TEST_F(CMountTest, AGunnerWhoseNestIsGoneForgetsItAndLeavesNothingToRelease)
{
    CAgent& gunner = SpawnGunner(EAgentState::Mounted);
    Aim(gunner);
    Run(gunner, 1);
    ASSERT_NE(gunner.MountHandler().CurrentMountable(), nullptr);

    // The nest goes with the level under its gunner, before the gunner is told.
    Nest->Object().Destroy();
    // Destroy has only marked the nest at this point; the gunner must already see no mountable
    // before FlushDestroyed removes the object.
    EXPECT_EQ(gunner.MountHandler().CurrentMountable(), nullptr);
    World.Scene.FlushDestroyed();
    // The object is gone after the flush, so the fixture's pointer is cleared to keep it from
    // dangling.
    Nest = nullptr;

    EXPECT_NO_THROW(gunner.MountHandler().ForceUnmount());
    EXPECT_EQ(gunner.MountHandler().CurrentMountable(), nullptr);
    // The gunner must get its default shooting values back even though there is no nest left to
    // release.
    EXPECT_EQ(gunner.ShootHandler().CurrentShootInfo().ShotCount, gunner.ShootHandler().DefaultShootInfo().ShotCount);
}

} // namespace
