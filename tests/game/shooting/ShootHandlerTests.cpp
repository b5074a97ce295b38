/*
 * Checks when the shoot handler turns a finished touch into a shot, and how it announces its
 * ammunition. The fixture builds a real gun animator, bullet and raycast around a fake precheck,
 * so a test opens or closes the gates itself: the animator state through Enter, the thing in sight
 * through the precheck's target, and the kind of release through the signal. Input goes in through
 * the event bus, and the results come back on it as ammo and shot signals, which the fixture
 * records. No test here lets a shot go off.
 */
#include "game/shooting/ShootHandler.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/HostageRescueBulletModifier.h"
#include "game/bullets/RaycastShoot.h"
#include "game/bullettime/BulletTimeChanceGenerator.h"
#include "game/bullettime/BulletTimeController.h"
#include "game/bullettime/BulletTimeObject.h"
#include "game/bullettime/IBulletTimeServices.h"
#include "game/bullettime/PostProcessingHandler.h"
#include "game/camera/GameCameraController.h"
#include "game/camera/VirtualCamera.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/gun/GunAnimator.h"
#include "game/hits/ExplosionHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/shooting/Raycaster.h"
#include "game/shooting/ShootAlertHandler.h"
#include "support/FakeCts.h"
#include "support/game/GunFakes.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;

namespace
{

/// Finds nothing or one surface, as the test says.
class CFakePrecheck final : public IPrecheckShootStrategy
{
public:
    void ExecuteNonAlloc(SImpactableBuffer& results) override
    {
        // The caller passes in the buffer, so it is emptied first; otherwise a target from an
        // earlier query could remain when this one finds nothing.
        results.Clear();
        if (Target)
        {
            results.Add(Target);
        }
    }
    IImpactable* Target = nullptr;
};

class CShootHandlerTest : public testing::Test
{
protected:
    CShootHandlerTest()
    {
        CObject& rifle = Loader.Instantiate(
            ParseYaml("name: Rifle\ncomponents:\n  - type: CAnimator\n  - type: CGunAnimator\n    fields: {animator: \".#CAnimator\"}\n",
                      "rifle.yaml"),
            Scene);
        Gun = &rifle.RequireComponent<CGunAnimator>();
        Muzzle = &Scene.CreateObject("Muzzle");
        Controller = &Scene.CreateObject("KillCamera").AddComponent<CBulletTimeController>();
        RaycastShoot = std::make_unique<CRaycastShoot>(Muzzle->Transform(), 1.0f, Raycaster, Bus);
        Bullet = std::make_unique<CBaseBullet>(SBulletContext{}, 300.0f, Bus, Cts, *RaycastShoot, Muzzle->Transform(), *Controller);
        // Both subscriptions are made before the handler exists because the handler announces its
        // full magazine while it is being constructed, and the first test expects to see that 3.
        Bus.Subscribe<CUpdateAmmoSignal>([this](const CUpdateAmmoSignal& signal) { Ammo.push_back(signal.CurrentAmmo); });
        Bus.Subscribe<CShootSignal>([this](const CShootSignal&) { ++Shots; });
        Handler = std::make_unique<CShootHandler>(Alerts, Bus, Cts, Precheck, *Gun, *Bullet, CShootHandler::SSettings{0.5f, 3, false});
    }
    ~CShootHandlerTest() override
    {
        // The handler goes first because it holds a reference to the gun animator, which dies with
        // the scene's objects.
        Handler.reset();
        Scene.DestroyAll();
    }
    // Puts the gun animator into a state directly by the hash of its name, with no animation
    // played to get there.
    void Enter(EGunAnimatorState state) { Gun->EnterState(CAnimator::StringToHash(CGunAnimator::StateName(state))); }

    // Members are destroyed in reverse order, so the bus outlives everything built on it, and the
    // handler goes before the bullet, and the bullet before the raycast it refers to.
    OrvaneEngine::CRootEventBus Bus;
    TestSupport::CFakeCts Cts;
    CScene Scene{"Gun"};
    CTemplateLoader Loader;
    CRaycaster Raycaster;
    CShootAlertHandler Alerts{Bus};
    CFakePrecheck Precheck;
    CGunAnimator* Gun = nullptr;
    CObject* Muzzle = nullptr;
    CBulletTimeController* Controller = nullptr;
    std::unique_ptr<CRaycastShoot> RaycastShoot;
    std::unique_ptr<CBaseBullet> Bullet;
    std::unique_ptr<CShootHandler> Handler;
    std::vector<int> Ammo;
    int Shots = 0;
};

// Each of the three releases leaves a single gate closed and the others open, so a gate that
// stopped working would show up as a shot.
TEST_F(CShootHandlerTest, AReleaseFiresNothingAndSpendsNothingUntilEveryGateIsOpen)
{
    EXPECT_EQ(Ammo, std::vector<int>{3}) << "the magazine is announced full at the start";

    auto& wall = Scene.CreateObject("Wall").AddComponent<MorvikTest::CFakeSurface>();
    // Something in sight, but the rifle is not up.
    Enter(EGunAnimatorState::Idle);
    Precheck.Target = &wall;
    Bus.Send(CTouchInputEndSignal(false));
    // Up, but nothing in sight.
    Enter(EGunAnimatorState::Aim);
    Precheck.Target = nullptr;
    Bus.Send(CTouchInputEndSignal(false));
    // Up and in sight, but the release was a drag or a HUD press.
    Precheck.Target = &wall;
    Bus.Send(CTouchInputEndSignal(true));

    EXPECT_EQ(Shots, 0);
    EXPECT_EQ(Handler->CurrentAmmo(), 3);
    // A refused release must not start the cooldown or leave alert triggers behind, so the handler
    // is still ready to fire.
    EXPECT_TRUE(Handler->CanShoot());
    EXPECT_FALSE(Alerts.HasTriggers());
}

TEST_F(CShootHandlerTest, AReloadRefillsTheMagazine)
{
    // The magazine is already full here, and the reload still announces it, which is why 3 appears
    // a second time.
    Bus.Send(CReloadSignal());
    EXPECT_EQ(Ammo, (std::vector<int>{3, 3}));
    EXPECT_EQ(Handler->CurrentAmmo(), Handler->MaxAmmo());
}

} // namespace
