/*
 * Checks explosions that set off their neighbours. A hit barrel explodes at once through
 * CExplosionHandler, and the explosives its blast reaches wait in CTimedExplosionHandler until
 * game time ticks have used up the chain delay. Tests move that time by hand with Tick, so each
 * link can be seen before and after it fires. Barrels and vehicles are built from templates, then
 * injected from the container and initialized, in that order.
 */
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "engine/events/RootEventBus.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/hits/ExplosionBarrel.h"
#include "game/hits/ExplosionHandler.h"
#include "game/hits/ExplosionVehicle.h"
#include "game/hits/TimedExplosionHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/vfx/VfxCollection.h"
#include "game/vfx/VfxPool.h"
#include "game/world/Layer.h"
#include "game/world/player/PlayerRotation.h"
#include "support/game/GunFakes.h"
#include "support/game/InstantiatorWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;
using namespace Platform;

namespace
{

// Barrels in a row, each caught by its neighbour's blast; the blast visuals are left out (no effect templates).
class CBlastTest : public testing::Test
{
protected:
    CBlastTest()
    {
        CLayer::Apply();
        // The handler does nothing but count, so Detonations tells how many explosives went off,
        // and a barrel exploding twice would show up in it.
        Bus.AddTaskHandler<CExplosiveDetonatedRequest>([this](const CExplosiveDetonatedRequest&) { ++Detonations; });
        Controller = &Scene.CreateObject("KillCamera").AddComponent<CBulletTimeController>();
        Pool = &Scene.CreateObject("Pool").AddComponent<CVfxPool>();
        Vfx = std::make_unique<CVfxCollection>(Bus, *Pool);
        Blasts = std::make_unique<CExplosionHandler>(Bus, Targets, *Vfx, Config);
        Timed = std::make_unique<CTimedExplosionHandler>(Config, Bus);
        Timed->Initialize();
        Health.Setup(100, 100);
        // These are the services a barrel or vehicle may ask for on injection; instances are
        // bound, so the objects share the handlers and the bus that the tests look at.
        Container.Bind<OrvaneEngine::IEventBus>().FromInstance(Bus);
        Container.Bind<CExplosionHandler>().FromInstance(*Blasts);
        Container.Bind<CTimedExplosionHandler>().FromInstance(*Timed);
        Container.Bind<CEnemyHealth>().FromInstance(Health);
        Container.Bind<CBulletTimeController>().FromInstance(*Controller);
    }
    // Scene is declared before the handlers and would outlive them, so its objects are destroyed
    // here while the services they were injected with still exist.
    ~CBlastTest() override { Scene.DestroyAll(); }

    // Places a barrel at x on a line, with a blast radius of 4. Barrels 3 apart therefore reach
    // their direct neighbour but not the one after it, 6 away. The doubled braces in the text
    // stand for the single braces of the YAML map.
    CExplosionBarrel& Barrel(float x)
    {
        // Authored without a blast visual: the test has no effect templates.
        const std::string yaml = Format("name: Barrel\nlayer: {0}\nposition: [{1}, 0, 0]\ncomponents:\n  - type: CSphereCollider\n"
                                        "  - type: CExplosionBarrel\n    fields: {{explosionVfx: 0, radiusExplosion: 4}}\n",
                                        CLayer::PhysicalObjects, x);
        CObject& object = Loader.Instantiate(ParseYaml(yaml, "barrel.yaml"), Scene);
        auto& barrel = object.RequireComponent<CExplosionBarrel>();
        // As the game injects it: the container calls the barrel's own Inject only.
        Container.Inject(barrel);
        // Comes after injection, so that the barrel already has its services when it is
        // initialized.
        barrel.Initialize();
        return barrel;
    }

    // Sends the game time signal only; the Scheduler is not stepped, so nothing here depends on
    // frames.
    void Tick(float seconds) { Bus.Send(CGameTimeTickSignal(seconds, 0)); }

    CScheduler Scheduler;
    CPhysicsWorld Physics;
    OrvaneEngine::CRootEventBus Bus;
    CScene Scene{"Blasts"};
    CTemplateLoader Loader;
    CGameplayConfig Config;
    CMissionTargetCollection Targets{Bus};
    CEnemyHealth Health;
    CBulletTimeController* Controller = nullptr;
    CVfxPool* Pool = nullptr;
    std::unique_ptr<CVfxCollection> Vfx;
    std::unique_ptr<CExplosionHandler> Blasts;
    std::unique_ptr<CTimedExplosionHandler> Timed;
    int Detonations = 0;
    // Declared last and so destroyed first, before the handlers and the bus it was bound to.
    CContainer Container;
};

TEST_F(CBlastTest, AChainGoesOnLinkByLinkOnGameTimeAndNeverTwice)
{
    auto& first = Barrel(0);
    auto& second = Barrel(3);
    auto& third = Barrel(6);

    // The first barrel goes off inside this call. Its blast reaches the second, 3 away, and leaves
    // it pending, while the third is out of reach, which is why one entry waits.
    first.Hit(CHitInfo(50, 1, nullptr, EDamageSourceType::Player, {0, 0, 0}, {0, 0, 1}, {0, 0, -10}, 10));
    EXPECT_TRUE(first.Exploded());
    EXPECT_FALSE(second.Exploded());
    EXPECT_EQ(Timed->PendingCount(), 1u);

    // Not yet: the chain delay runs on game time.
    Tick(Config.ChainExplosionDelay() / 2);
    EXPECT_FALSE(second.Exploded());
    // The two halves add up to the whole delay, so a link fires on the tick that reaches its time,
    // not on a later one.
    Tick(Config.ChainExplosionDelay() / 2);
    EXPECT_TRUE(second.Exploded());
    // The second's blast reaches the spent first barrel (nothing) and queues the third, counted from the next tick.
    EXPECT_FALSE(third.Exploded());
    EXPECT_EQ(Timed->PendingCount(), 1u);
    // The third was queued during the previous tick and none of that tick counts towards it, so it
    // needs a whole delay of its own.
    Tick(Config.ChainExplosionDelay());
    EXPECT_TRUE(third.Exploded());
    EXPECT_EQ(Timed->PendingCount(), 0u);
    // One for each barrel: the blasts that reached spent barrels added nothing.
    EXPECT_EQ(Detonations, 3);
}

TEST_F(CBlastTest, ABlastStrikesEachCharacterOnceAndSkipsTheOneTheBulletHit)
{
    CObject& body = Scene.CreateObject("Body");
    body.SetLayer(CLayer::Character);
    auto& head = body.CreateChild("Head");
    head.SetLayer(CLayer::Character);
    head.AddComponent<CSphereCollider>();
    auto& headPart = head.AddComponent<CFakeBodyPart>();
    auto& chest = body.CreateChild("Chest");
    chest.SetLayer(CLayer::Character);
    chest.AddComponent<CSphereCollider>();
    auto& chestPart = chest.AddComponent<CFakeBodyPart>();
    // The shared id is what makes the two zones one character; with ids of their own they would
    // count as two.
    chestPart.Id = headPart.Id;

    // Both colliders lie within the radius, yet one target comes back, because zones with the same
    // id are merged.
    EXPECT_EQ(Blasts->GetDamageableExplosion({0, 0, 0}, 3, std::nullopt).size(), 1u);
    // Excluding the id drops the whole character, not just the zone that carries it.
    EXPECT_TRUE(Blasts->GetDamageableExplosion({0, 0, 0}, 3, headPart.Id).empty());

    const CCameraShakeSignal shake(0, 0.2f);
    // The centre is 2.9 from the body with a radius of 3, close to the edge, where a falloff with
    // distance would show as less than 40.
    Blasts->Explosion(EDamageSourceType::ExplosionAmmo, {0, 0, 2.9f}, 3, 10, 40, nullptr, 7, shake, nullptr, std::nullopt);
    // Full damage however far within the radius; one hit for the character's two zones.
    std::vector<float> hits = headPart.Hits;
    // Which of the two zones is struck is left open, so the hits of both are joined before
    // comparing.
    hits.insert(hits.end(), chestPart.Hits.begin(), chestPart.Hits.end());
    EXPECT_EQ(hits, (std::vector<float>{40}));
}

TEST_F(CBlastTest, LeavingTheMissionDropsPendingLinks)
{
    auto& first = Barrel(0);
    auto& second = Barrel(3);
    first.Hit(CHitInfo(50, 1, nullptr, EDamageSourceType::Player, {0, 0, 0}, {0, 0, 1}, {0, 0, -10}, 10));
    ASSERT_EQ(Timed->PendingCount(), 1u);
    // Neither barrel is removed by this, so the second stays whole on the next tick only because
    // its pending link has been dropped.
    Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CGamePlayMode>(CGamePlayMode::SData{}), EGameMode::MainMenu));
    Tick(1);
    EXPECT_FALSE(second.Exploded());
}

// A vehicle parked by a barrel: the rifle's bullets ring off it, and the barrel's blast sets it off one chain delay
// later, when it shows its wreck in place of its body.
TEST_F(CBlastTest, AParkedVehicleIgnoresBulletsAndBurnsOutAfterABlastBesideIt)
{
    // The van's template, unlike the barrel's, does not turn its blast visual off, so the pool is
    // given an effect for it to show.
    CInstantiatorWorld effects(Scheduler, Bus);
    effects.AddEffects(*Pool, {{EVfxId::ExplosionVan, "CTimedVisual"}}, Scene);
    auto& barrel = Barrel(0);
    // The model fields name the van's own children, of which the wreck starts inactive. At 3 from
    // the barrel the van lies within its blast radius of 4.
    const std::string yaml =
        Format("name: Van\nlayer: {0}\nposition: [3, 0, 0]\ncomponents:\n  - type: CSphereCollider\n"
               "  - type: CExplosionVehicle\n    fields: {{normalModel: Normal, destroyedModel: Wreck, radiusExplosion: 4}}\n"
               "children:\n  - name: Normal\n  - name: Wreck\n    active: false\n",
               CLayer::DestroyableObjects);
    CObject& van = Loader.Instantiate(ParseYaml(yaml, "van.yaml"), Scene);
    auto& vehicle = van.RequireComponent<CExplosionVehicle>();
    Container.Inject(vehicle);
    vehicle.Initialize();
    CObject& body = *van.FindChild("Normal");
    CObject& wreck = *van.FindChild("Wreck");

    vehicle.Hit(CHitInfo(50, 1, nullptr, EDamageSourceType::Player, {3, 0, 0}, {0, 0, 1}, {3, 0, -10}, 10));
    EXPECT_FALSE(vehicle.Exploded()) << "a bullet";
    // The bullet does not even queue a delayed explosion.
    EXPECT_EQ(Timed->PendingCount(), 0u);

    barrel.Hit(CHitInfo(50, 1, nullptr, EDamageSourceType::Player, {0, 0, 0}, {0, 0, 1}, {0, 0, -10}, 10));
    ASSERT_EQ(Timed->PendingCount(), 1u);
    // The blast has reached the van but the delay has not passed, so the whole body is still the
    // one shown.
    EXPECT_TRUE(body.ActiveSelf());
    Tick(Config.ChainExplosionDelay());
    EXPECT_TRUE(vehicle.Exploded());
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_TRUE(wreck.ActiveSelf());
    // The barrel is authored with no visual, so the one effect in use belongs to the van.
    EXPECT_EQ(Vfx->InUseCount(), 1u) << "its blast";
    // The barrel and the van, one each; the bullet on the van added none.
    EXPECT_EQ(Detonations, 2);
}

} // namespace
