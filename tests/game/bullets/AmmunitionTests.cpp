/*
 * Checks what a bullet does to the things on its line: the damage it brings to them, where it
 * stops, and which effects, alarms and flames follow. The fixture builds a hit chain over a scene,
 * and the tests place fake surfaces and body parts on a shot line. CalculateDamage turns the
 * line's hits into impacts, and ApplyDamage then delivers those. How damage falls off and what
 * ends the flight depends on the modifier in the bullet's context, so most tests differ mainly in
 * that. One test covers the factory that picks the modifier from a set of bonuses.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "engine/events/RootEventBus.h"
#include "data/values/BonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/actors/brain/AgentAlerter.h"
#include "game/actors/states/AgentState.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/BulletFactory.h"
#include "game/bullets/ExplosiveBulletModifier.h"
#include "game/bullets/HitHandler.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/NormalBulletModifier.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/bullets/PiercingBulletModifier.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/hits/ExplosionHandler.h"
#include "game/impacts/DestroyableObject.h"
#include "game/impacts/ImpactableObject.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/player/User.h"
#include "game/shooting/Raycaster.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/player/PlayerRotation.h"
#include "support/FakeCts.h"
#include "support/game/GunFakes.h"
#include "support/game/HitChain.h"
#include "support/game/InstantiatorWorld.h"
#include "../mission/MissionFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

// Chooses the modifier in Bullet. The switch there has no default, so a new value needs a case of
// its own or the bullet is left without a modifier.
enum class EAmmo
{
    Normal,
    Piercing,
    Explosive,
};

// A bullet of 100 damage along the z axis over whatever the test places there.
class CAmmunitionTest : public testing::Test
{
protected:
    // The order matters: the raycast shoot takes the muzzle's transform, so the muzzle object has
    // to exist first.
    CAmmunitionTest()
    {
        Muzzle = &Scene.CreateObject("Muzzle");
        Controller = &Scene.CreateObject("KillCamera").AddComponent<CBulletTimeController>();
        Chain = std::make_unique<SHitChain>(Scene, Loader, Bus, Targets, Config);
        RaycastShoot = std::make_unique<CRaycastShoot>(Muzzle->Transform(), 1.0f, Raycaster, Bus);
    }
    // Empties the scene before the members go, so its components are destroyed while the bus, the
    // config and the hit chain still exist.
    ~CAmmunitionTest() override { Scene.DestroyAll(); }

    // The fixture owns the bullet. A further call replaces it, so the returned reference holds
    // only until then.
    CBaseBullet& Bullet(EAmmo ammo)
    {
        SBulletContext context;
        context.Damage = 100;
        context.Force = 10;
        switch (ammo)
        {
        case EAmmo::Normal:
            context.Modifier = std::make_shared<CNormalBulletModifier>(Config, Chain->Hits);
            break;
        case EAmmo::Piercing:
            context.Modifier = std::make_shared<CPiercingBulletModifier>(Config, Chain->Hits);
            break;
        case EAmmo::Explosive:
            // Explosive ammo needs the blast handler and the perk effects besides the hit handler,
            // where the other two take the config.
            context.Modifier = std::make_shared<CExplosiveBulletModifier>(Chain->Hits, Chain->Perks, Chain->Blasts, 10.0f);
            break;
        }
        ShotBullet = std::make_unique<CBaseBullet>(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);
        ShotBullet->BulletModifier().ResetShootData();
        return *ShotBullet;
    }

    // Stops at the calculated impacts and does not apply them, so the fakes on the line receive no
    // hit.
    std::vector<SShootImpactInfo> Shoot(EAmmo ammo) { return Bullet(ammo).CalculateDamage(Line.Hits(), {0, 0, 1}); }

    // Keeps the order of the impacts, so one comparison covers how many things were struck, in
    // which order and how hard.
    static std::vector<float> Damages(const std::vector<SShootImpactInfo>& impacts)
    {
        std::vector<float> damages;
        for (const auto& impact : impacts)
        {
            damages.push_back(impact.Damage);
        }
        return damages;
    }

    CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CScene Scene{"Shot"};
    CTemplateLoader Loader;
    CGameplayConfig Config;
    CRaycaster Raycaster;
    CMissionTargetCollection Targets{Bus};
    CObject* Muzzle = nullptr;
    CBulletTimeController* Controller = nullptr;
    std::unique_ptr<SHitChain> Chain;
    std::unique_ptr<CRaycastShoot> RaycastShoot;
    // Declared after RaycastShoot, to which the bullet is given a reference, and so destroyed
    // before it.
    std::unique_ptr<CBaseBullet> ShotBullet;
    CShotLine Line{Scene};
};

TEST_F(CAmmunitionTest, NormalAmmoLosesAFifthPerCharacterAndHitsEachCharacterOnce)
{
    auto& first = Line.Add<CFakeBodyPart>(10, "FirstHead");
    // Sharing the id makes head and chest one character. The chest is skipped and costs no damage,
    // so three parts give two impacts: 100 for the first character and 100 - 20 = 80 for the
    // second.
    Line.Add<CFakeBodyPart>(10.4f, "FirstChest").Id = first.Id;
    Line.Add<CFakeBodyPart>(20, "Second");
    EXPECT_EQ(Damages(Shoot(EAmmo::Normal)), (std::vector<float>{100, 80}));
}

TEST_F(CAmmunitionTest, NormalAmmoWithItsDamageUsedUpStopsAtTheNextCharacter)
{
    for (int i = 0; i < 5; ++i)
    {
        auto& glass = Line.Add<CFakeSurface>(5.0f + static_cast<float>(i), "Glass");
        // Without this the first pane would end the flight, as a solid wall does for normal ammo.
        glass.ShootThrough = true;
    }
    Line.Add<CFakeBodyPart>(20, "Target");
    Line.Add<CFakeBodyPart>(30, "Behind");
    // Each pane takes a fifth of the full damage: after five nothing is left, and the bullet ends at the target.
    const auto impacts = Shoot(EAmmo::Normal);
    // Five panes and the target make six, so the one behind is not reached.
    ASSERT_EQ(impacts.size(), 6u);
    // Compared exactly. The amounts run 100, 80, 60, 40, 20 and then 0, because a fixed 20 is
    // taken each time; losing a fifth of what remains would still leave about 32.8 here.
    EXPECT_EQ(impacts.back().Damage, 0.0f);
}

TEST_F(CAmmunitionTest, EachAmmoStopsWhereItShould)
{
    struct SCase
    {
        // Damages has one entry per thing struck, so its length also tells where the bullet
        // stopped.
        EAmmo Ammo;
        bool WallShootThrough;
        std::vector<float> Damages;
    };
    const SCase cases[] = {
        {EAmmo::Normal, false, {100}},             // a solid wall stops a normal bullet
        {EAmmo::Piercing, false, {100, 100, 100}}, // piercing ammo goes through all at full damage
        {EAmmo::Explosive, true, {100, 100}},      // glass in front of a target: passed
        {EAmmo::Explosive, false, {100}},          // a solid wall in front: the bullet explodes there
    };
    for (const auto& test : cases)
    {
        // Only the previous case's line goes: the muzzle, kill camera and pool are the fixture's.
        for (CObject* root : Scene.Roots())
        {
            // These three are still in use by the raycast shoot, the bullets and the hit chain, so
            // destroying them would break the next case.
            if (root != Muzzle && root != &Controller->Object() && root != &Chain->Pool.Object())
            {
                root->Destroy();
            }
        }
        Scene.FlushDestroyed();
        // The buffer still holds hits on the objects just destroyed, and the next shot would run
        // over them as well.
        Line.Buffer.clear();
        // The wall is the first thing struck in each case, and whether it lets bullets through is
        // what sets the two explosive cases apart: behind glass the bullet gets to the first
        // target, but not to the second at 20.
        Line.Add<CFakeSurface>(5, "Wall").ShootThrough = test.WallShootThrough;
        Line.Add<CFakeBodyPart>(10, "First");
        Line.Add<CFakeBodyPart>(20, "Second");
        EXPECT_EQ(Damages(Shoot(test.Ammo)), test.Damages)
            << static_cast<int>(test.Ammo) << " wall shoot-through " << test.WallShootThrough;
    }
}

TEST_F(CAmmunitionTest, TheFactoryPicksExplosiveOverPiercingAndTheFirstEffectOfAType)
{
    using ServerData::EBonusValueId;
    CResourceConfigs resources;
    CBulletFactory factory(Bus, Cts, Chain->Hits, Chain->Vfx, resources, Config, Chain->Blasts, *Controller, Chain->Perks);
    auto percent = [](EBonusValueId id, float value) { return ServerData::CPercentBonusValue::CreateNew(id, value); };
    // Piercing stands before explosive, so taking the first ammo bonus in the list would give the
    // wrong modifier. Fire stands in it twice to check that a type gets one effect.
    const CBulletFactory::CBonuses bonuses{percent(EBonusValueId::PiercingAmmo, 0), percent(EBonusValueId::FireAmmo, 0),
                                           percent(EBonusValueId::ExplosiveAmmo, 0), percent(EBonusValueId::FireAmmo, 0),
                                           percent(EBonusValueId::WeaponForce, 0.25f)};
    // The cast gives null for a modifier of another type, so this checks which class the factory
    // picked.
    EXPECT_NE(dynamic_cast<CExplosiveBulletModifier*>(factory.GetBulletModifier(bonuses, 1).get()), nullptr);
    // The two fire bonuses come down to one factory, and the other bonuses add none.
    EXPECT_EQ(factory.GetEffectFactories(bonuses).Size(), 1u);
    // The result is a factor and not the bare bonus: 1 + 0.25 = 1.25.
    EXPECT_FLOAT_EQ(CBulletFactory::GetForceBonusValue(bonuses), 1.25f);
    // Without bonuses the choice falls back to the normal modifier.
    EXPECT_NE(dynamic_cast<CNormalBulletModifier*>(factory.GetBulletModifier({}, 1).get()), nullptr);
}

} // namespace

namespace
{

// An effect without any action. It matters as an object whose address can be compared; the
// counting is done by its factory.
class CCountingEffect final : public IEffect
{
public:
    EEffectType Type() const override { return EEffectType::Bleeding; }
    bool IsApplicableToDeadTarget() const override { return true; }
    void Apply(SAgentEffectContext&) override {}
    void Cancel() override {}
};

// Makes a new effect per call, so handing one effect to two characters would show both in the
// count and in equal pointers.
class CCountingFactory final : public IEffectFactory
{
public:
    std::shared_ptr<IEffect> Create() override
    {
        ++Created;
        return std::make_shared<CCountingEffect>();
    }
    int Created = 0;
};

// A body part that bullets pass through and that keeps what its last hit carried. No damage is
// deadly to it and it resists none, so nothing but the ammo shapes the outcome.
class CEffectRecordingPart final : public CComponent, public ICharacterBodyPart
{
public:
    EImpactId ImpactId() const override { return EImpactId::Flesh; }
    CTransform& Transform() const override { return CComponent::Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return true; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1; }
    SUniqueId HitId() const override { return Id; }
    void Hit(const CHitInfo& hitInfo) override
    {
        // Copying the shared pointers keeps the effects alive after the hit info is gone. A
        // further hit overwrites them.
        Effects = hitInfo.AppliedEffects;
        Source = hitInfo.DamageSourceType;
    }
    ServerData::EBodyPart BodyPart() const override { return ServerData::EBodyPart::UpperBody; }
    float ResistancePercent() const override { return 0; }
    bool IsEnemyRequiredToMission() const override { return true; }
    bool IsDeadlyDamage(float) const override { return false; }
    void ForceModelLOD() override {}
    CTransform& ModelTransform() const override { return CComponent::Transform(); }
    CTransform& CameraFocusTransform() const override { return CComponent::Transform(); }

    // A new id for each part makes two parts two characters, so neither is skipped as already hit.
    SUniqueId Id = SUniqueId::New();
    std::vector<std::shared_ptr<IEffect>> Effects;
    EDamageSourceType Source = EDamageSourceType::None;
};

TEST_F(CAmmunitionTest, EveryImpactShowsAnEffectAndEachDamageableGetsItsOwnAmmoEffects)
{
    auto factory = std::make_shared<CCountingFactory>();
    SBulletContext context;
    context.Damage = 100;
    context.Modifier = std::make_shared<CPiercingBulletModifier>(Config, Chain->Hits);
    // Filed under the type that the effect itself returns.
    context.EffectFactories.Insert(EEffectType::Bleeding, factory);
    CBaseBullet bullet(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);

    int impactSignals = 0;
    // Counts impacts on things of any kind, so the wall and the two characters make three.
    Bus.Subscribe<CHitImpactSignal>([&](const CHitImpactSignal&) { ++impactSignals; });
    auto& wall = Line.Add<CFakeSurface>(5, "Wall");
    auto& first = Line.Add<CEffectRecordingPart>(10, "First");
    auto& second = Line.Add<CEffectRecordingPart>(20, "Second");
    // Both stages are needed here, since the signals and the effects come from applying the
    // impacts.
    bullet.ApplyDamage(bullet.CalculateDamage(Line.Hits(), {0, 0, 1}));

    EXPECT_EQ(impactSignals, 3);
    EXPECT_EQ(factory->Created, 2); // the wall takes no hit and no effects
    ASSERT_EQ(first.Effects.size(), 1u);
    ASSERT_EQ(second.Effects.size(), 1u);
    // Compares addresses: the two characters must not share one effect object.
    EXPECT_NE(first.Effects[0], second.Effects[0]);
    EXPECT_EQ(first.Source, EDamageSourceType::Player);
    (void)wall;
}

/// An agent's state that only counts the alarms that reach it.
class CAlarmCountingState final : public CAgentState
{
public:
    // Replaces the reaction to an alarm with a count, so no agent behaviour has to be set up.
    void TryInitialAlert() override { ++Alarms; }
    int Alarms = 0;

protected:
    void TryShowAlerted() override {}
};

TEST_F(CAmmunitionTest, ASilencedShotAlertsOnlyTheEnemiesBesideTheCharacterItStrikes)
{
    // A piercing shot passes a wall at 5 and a character at 10; an enemy stands a unit beside each.
    Line.Add<CFakeSurface>(5, "Wall").ShootThrough = true;
    Line.Add<CEffectRecordingPart>(10, "Character");
    // The line is not rebuilt between the two passes, so the silenced shot strikes the same wall
    // and character as the loud one.
    for (const bool silenced : {false, true})
    {
        CAlarmCountingState wallState;
        CAlarmCountingState characterState;
        CAgentAlerter wallAlerter(wallState, Targets, 3.0f);
        CAgentAlerter characterAlerter(characterState, Targets, 3.0f);
        // Each enemy is 1 away from its own impact and about 5.1 from the other, since the impacts
        // lie 5 apart: the root of 1 + 25. An alarm therefore tells which impact raised it.
        const auto byWall = CFakeTarget::Enemy({1, 0, 5});
        const auto byCharacter = CFakeTarget::Enemy({1, 0, 10});
        byWall->AgentAlerter = &wallAlerter;
        byCharacter->AgentAlerter = &characterAlerter;
        Targets.AddTarget(std::vector<std::shared_ptr<IMissionTarget>>{byWall, byCharacter});

        SBulletContext context;
        context.Damage = 100;
        context.Modifier = std::make_shared<CPiercingBulletModifier>(Config, Chain->Hits);
        if (silenced)
        {
            context.ActiveBonuses.push_back(ServerData::CBonusValue::CreateNew(ServerData::EBonusValueId::Silencer));
        }
        CBaseBullet bullet(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);
        bullet.ApplyDamage(bullet.CalculateDamage(Line.Hits(), {0, 0, 1}));

        // The loud shot must alert the enemy once and not once per impact, and the silenced one
        // not at all, as a wall is no character.
        EXPECT_EQ(wallState.Alarms, silenced ? 0 : 1) << "silenced " << silenced;
        EXPECT_EQ(characterState.Alarms, 1) << "silenced " << silenced;
        // The collection lives on into the next pass, while the states and alerters are locals of
        // this one. The enemies die here so that the next shot does not count them.
        byWall->Die();
        byCharacter->Die();
    }
}

TEST_F(CAmmunitionTest, AFireAmmoBlastSetsFlamesAroundItOnlyOnAPlainSurface)
{
    CInstantiatorWorld effects(Scheduler, Bus);
    // Gives the pool a visual for the flames.
    effects.AddEffects(Chain->Pool, {{EVfxId::CharacterBurn, "CTimedVisual"}}, Scene);
    SBulletContext context;
    context.Damage = 100;
    context.Modifier = std::make_shared<CNormalBulletModifier>(Config, Chain->Hits);
    // Fire ammo is carried as an active bonus. The modifier stays the normal one, because the test
    // hands the impact to the perk handler directly and no shot is calculated.
    context.ActiveBonuses.push_back(ServerData::CBonusValue::CreateNew(ServerData::EBonusValueId::FireAmmo));
    CBaseBullet bullet(std::move(context), 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);

    auto blastOn = [&](IImpactable& struck)
    {
        // Flames from an earlier call may still be showing, so the result is the growth in effects
        // in use and not their number.
        const std::size_t before = Chain->Vfx.InUseCount();
        Chain->Perks.TryShowExplosionFire(SShootImpactInfo(CRef<IImpactable>(&struck), {0, 0, 10}, {0, 0, -1}, {0, 0, 1}, 10), bullet);
        return Chain->Vfx.InUseCount() - before;
    };
    EXPECT_EQ(blastOn(Scene.CreateObject("Wall").AddComponent<CImpactableObject>()), 4u);
    EXPECT_EQ(blastOn(Scene.CreateObject("Crate").AddComponent<CDestroyableObject>()), 0u) << "an object that breaks";
    // A character is no plain surface either, so a blast on one sets no flames around it.
    EXPECT_EQ(blastOn(Scene.CreateObject("Enemy").AddComponent<CEffectRecordingPart>()), 0u);
}

} // namespace
