/*
 * Drives the armory's viewer scene by sending signals on the world's bus and reads the outcome
 * from its components, from signal counters and from drawn pictures. The fixture leaves the
 * Kestrel's bundle request running, so a test chooses whether the model arrives, fails, comes late
 * or is replaced by another rifle's. Signals act at once, while camera blends, easing and spin
 * need frames to pass. The picture tests show a loaded rifle first, then step frames, draw, and
 * compare pixels or camera positions.
 */
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Transform.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/camera/CameraOrbitalFollow.h"
#include "game/camera/VirtualCamera.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/armory/scene/ArmoryCameraAutoRotator.h"
#include "game/ui/armory/scene/ArmoryCameraController.h"
#include "game/ui/armory/scene/ArmoryCameraRotator.h"
#include "game/ui/armory/scene/ArmoryCameraZoom.h"
#include "game/ui/armory/scene/ArmoryParticlesLightsProvider.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"
#include "game/ui/armory/scene/WeaponCameraParts.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "support/Shots.h"
#include "ArmorySceneTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace ArmorySceneTests
{

using ServerData::EWeaponId;
using ServerData::EWeaponPartType;

TEST_F(CArmorySceneTest, TheEquippedRifleStandsOnTheCradleWithItsCartridgeOnceItsBundlesAreIn)
{
    // The counters start here, after the fixture has already asked for the rifle, so they hold
    // just what the test itself causes. The returned references stay valid because the fixture
    // keeps the integers they point to.
    int& loaded = Count<CArmoryWeaponLoadedSignal>();
    int& blocks = Count<CBackgroundBundleDownloadBlockSignal>();
    auto& provider = Get<CArmoryWeaponProvider>("Weapon");
    EXPECT_EQ(provider.CurrentWeaponId(), EWeaponId::Kar98);
    EXPECT_EQ(provider.TargetModel(), nullptr);
    EXPECT_TRUE(Models().empty());
    // Until this call the weapon is known by its id alone. Finishing the request is what brings
    // the model, the loaded signal and the analytics' finish entry.
    FinishRequest();
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(blocks, 1); // the pause came before this test counted; the resume after
    EXPECT_EQ(Analytics.Log, (std::vector<std::string>{"start", "finish"}));
    const CArmoryWeaponModel* model = provider.TargetModel();
    ASSERT_NE(model, nullptr);
    // The cartridge stands at the ammunition anchor, and each part has its anchor.
    const auto ammo = model->GetPartTransform(EWeaponPartType::Ammo);
    ASSERT_TRUE(ammo);
    // Exactly one child: none would mean the cartridge was not placed, and two that it was placed
    // twice.
    EXPECT_EQ(ammo->Children().size(), 1u);
    for (auto part :
         {EWeaponPartType::Body, EWeaponPartType::Barrel, EWeaponPartType::Stock, EWeaponPartType::Scope, EWeaponPartType::Magazine})
    {
        EXPECT_TRUE(model->GetPartTransform(part)) << Platform::EnumName(part);
    }
    EXPECT_TRUE(Errors.Lines().empty());
}

TEST_F(CArmorySceneTest, AskingForTheRifleStillOnItsWayAnswersAtOnceAndTheEffectsAndCamerasWaitForItsModel)
{
    int& loaded = Count<CArmoryWeaponLoadedSignal>();
    const vec3 burstBefore = Find("Weapon/Upgrades/Barrel").Transform().Position();
    // The same rifle is already being loaded, so this must not wait for the bundle. Listeners get
    // a loaded signal with no model behind it and have to cope with that.
    World.Bus.Send(CArmoryLoadWeaponSignal(EWeaponId::Kar98));
    EXPECT_EQ(loaded, 1); // before the model is there
    // Nothing moved to anchors of a model that is not there, and nothing failed.
    EXPECT_EQ(Find("Weapon/Upgrades/Barrel").Transform().Position(), burstBefore);
    // The close-up camera takes its target from the model's anchor, so it has none until the model
    // stands there.
    EXPECT_FALSE(Get<CCameraOrbitalFollow>("Cameras/Barrel").Target());
    EXPECT_TRUE(Errors.Lines().empty());

    FinishRequest();
    // One signal answered the request above and the second came with the model. The second lets
    // the effects and cameras find their anchors.
    EXPECT_EQ(loaded, 2);
    const auto anchor = Get<CArmoryWeaponProvider>("Weapon").TargetModel()->GetPartTransform(EWeaponPartType::Barrel);
    EXPECT_EQ(Find("Weapon/Upgrades/Barrel").Transform().Position(), anchor->Transform().Position());
    EXPECT_EQ(Get<CCameraOrbitalFollow>("Cameras/Barrel").Target().Get(), anchor.Get());
}

TEST_F(CArmorySceneTest, ANewerLoadCancelsTheOlderOneWhichPlacesNothingAndLetsTheDownloadsGoOn)
{
    int& loaded = Count<CArmoryWeaponLoadedSignal>();
    int& hides = Count<CArmoryHideDownloadSignal>();
    int unblocked = 0;
    // Adds one only for signals that lift the block, because a plain count would mix pauses with
    // resumes.
    World.Bus.Subscribe<CBackgroundBundleDownloadBlockSignal>(*Root, [&](const auto& signal) { unblocked += signal.Block ? 0 : 1; });
    World.Bus.Send(CArmoryLoadWeaponSignal(Other));
    // The Kestrel's wait was cancelled: its download view and the paused downloads were let go.
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(unblocked, 1);
    // The cancelled request is still in the list: cancelling ends the wait for the download, not
    // the download itself.
    ASSERT_EQ(Bundles.LoadRequests.size(), 2u);
    // The older bundle arrives first, after its load was cancelled, and must place nothing.
    // FinishRequest then takes the oldest request still running, which is the second rifle's.
    Bundles.LoadRequests[0]->SetAsCompleted();
    FinishRequest();
    // A count of one shows that the late Kestrel did not end up beside the newer rifle.
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->Name(), "OtherArmory");
    EXPECT_EQ(loaded, 1);
}

TEST_F(CArmorySceneTest, AFailedDownloadAsksForTheDialogAndItsRetryLoadsTheRifleAgain)
{
    int& failed = Count<CBundleDownloadFailedSignal>();
    // Starts false, so the later check passes only if the signal arrived with CanClose set.
    bool canClose = false;
    World.Bus.Subscribe<CBundleDownloadFailedSignal>(*Root, [&](const auto& signal) { canClose = signal.CanClose; });
    FinishRequest(true);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(Analytics.Log, (std::vector<std::string>{"start", "fail ConnectionError"}));
    EXPECT_TRUE(Models().empty());
    // The failed request is not reused. The retry makes a second one, which the next line
    // finishes.
    World.Bus.Send(CRetryBundleDownloadSignal());
    FinishRequest();
    EXPECT_EQ(Models().size(), 1u);
    // A retry with a model shown does nothing.
    World.Bus.Send(CRetryBundleDownloadSignal());
    // Still two requests, the failed one and its retry. A third would mean that a retry reloads a
    // rifle already on show.
    EXPECT_EQ(Bundles.LoadRequests.size(), 2u);
}

TEST_F(CArmorySceneTest, LeavingForAMissionCancelsTheLoadWithoutAFailure)
{
    int& failed = Count<CBundleDownloadFailedSignal>();
    int& loaded = Count<CArmoryWeaponLoadedSignal>();
    // The load is cancelled while its bundle is still on the way. The bundle then finishes anyway,
    // and neither a model, a loaded signal nor a failure may come of it.
    World.Bus.Send(CGameModeLoadStartedSignal());
    FinishRequest();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(Models().empty());
}

TEST_F(CArmorySceneTest, TheRarityGlowFollowsTheRifleAskedFor)
{
    auto& lights = Get<CArmoryParticlesLightsProvider>("Weapon");
    const auto rarityOf = [&](EWeaponId id) { return World.Tables.Weapons.GetWeaponConfig(id).Rarity(); };
    // No bundle is finished in this test, so the glow has to follow the request and not the
    // model's arrival.
    World.Bus.Send(CArmoryLoadWeaponSignal(Other));
    const std::string otherLight = "Weapon/Lights/" + std::string(Platform::EnumName(rarityOf(Other)));
    EXPECT_EQ(lights.CurrentRarityLight(), rarityOf(Other));
    EXPECT_TRUE(Find(otherLight).ActiveSelf());
    World.Bus.Send(CArmoryLoadWeaponSignal(EWeaponId::Kar98));
    // The other rifle's light must be off while the Kestrel's is on, which holds only when the two
    // rifles differ in rarity.
    EXPECT_FALSE(Find(otherLight).ActiveSelf());
    EXPECT_TRUE(Find("Weapon/Lights/" + std::string(Platform::EnumName(rarityOf(EWeaponId::Kar98)))).ActiveSelf());
    EXPECT_TRUE(Warnings.Lines().empty());
}

TEST_F(CArmorySceneTest, TheWorkshopShowsOnlyWhileTheArmouryTabIsOpen)
{
    CObject& workshop = Find("Environment/Workshop");
    EXPECT_FALSE(workshop.ActiveSelf());
    // The first tab is the one being opened and the second the one being left, so swapping them
    // closes the armoury again.
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    EXPECT_TRUE(workshop.ActiveSelf());
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Map, EMainMenuHudTabId::Armoury));
    EXPECT_FALSE(workshop.ActiveSelf());
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    // The armoury tab is still the open one here, so it is the loaded game mode alone that hides
    // the workshop.
    World.Bus.Send(CGameModeLoadedSignal());
    EXPECT_FALSE(workshop.ActiveSelf());
}

TEST_F(CArmorySceneTest, ADragTurnsTheOrbitAtOnceAndLeavesItSpinningDownWithinItsRange)
{
    auto& orbit = Get<CCameraOrbitalFollow>("Cameras/Orbit");
    auto& rotator = Get<CArmoryCameraRotator>("Cameras/Orbit");
    const float start = orbit.HorizontalValue();
    World.Bus.Send(CTouchInputStartSignal());
    World.Bus.Send(CDragUpdateSignal({100, 0}, {0, 0}));
    EXPECT_FLOAT_EQ(orbit.HorizontalValue(), start); // nothing while the armory is not on screen
    World.Bus.Send(CArmoryContentVisibleChangedSignal(true));
    World.Bus.Send(CDragUpdateSignal({100, 0}, {0, 0}));
    // The scene's orbit turns at a sensitivity of 0.35: k = 0.35 * 0.02 degrees a unit at once, 360 times that a second after.
    const float k = 0.35f * 0.02f;
    const float dt = World.Scheduler.DeltaTime();
    // The drag signal applies the direct turn and one step of inertia together. For 100 units k is
    // 0.007, so the orbit turns 0.7 degrees at once and then 252 degrees a second; a step of 1/60
    // s would add 4.2, making 4.9 in all.
    EXPECT_NEAR(orbit.HorizontalValue(), start + k * 100 + k * 100 * 360 * dt, 1e-3f);
    EXPECT_FLOAT_EQ(rotator.InertiaVelocity().x, k * 100 * 360);
    World.Bus.Send(CTouchInputEndSignal());
    Frames(1);
    EXPECT_LT(rotator.InertiaVelocity().x, k * 100 * 360);
    Frames(200);
    // The comparison is exact, so the spin has to come to a full stop and not just fade towards
    // zero.
    EXPECT_EQ(rotator.InertiaVelocity(), vec2(0));
    // A steep drag never takes the view past its range.
    World.Bus.Send(CDragUpdateSignal({0, -4000}, {0, 0}));
    Frames(60);
    // Equal to the maximum, not merely below it: the drag is large enough to reach the limit,
    // where the value is held.
    EXPECT_FLOAT_EQ(orbit.VerticalValue(), orbit.VerticalMax());
    // A pinch holds drags off.
    World.Bus.Send(CPinchStartSignal());
    const float held = orbit.HorizontalValue();
    World.Bus.Send(CDragUpdateSignal({100, 0}, {0, 0}));
    EXPECT_FLOAT_EQ(orbit.HorizontalValue(), held);
    // Going back also undoes the turning done by the earlier drags, returning the orbit to the
    // angle it had at the start.
    World.Bus.Send(CArmoryBackWeaponsPartSignal());
    EXPECT_FLOAT_EQ(orbit.HorizontalValue(), start);
}

TEST_F(CArmorySceneTest, PinchesZoomWithinBoundsAndANewRifleStartsAtTheFirstLens)
{
    auto& camera = Get<CVirtualCamera>("Cameras/Orbit");
    auto& zoom = Get<CArmoryCameraZoom>("Cameras/Orbit");
    const float first = camera.FieldOfView();
    World.Bus.Send(CPinchUpdateSignal(1));
    // One unit of pinch narrows the lens by 10 degrees. The target changes at once and the camera
    // eases towards it, which is why the field of view is read only after 120 frames and with a
    // tolerance.
    EXPECT_FLOAT_EQ(zoom.TargetZoom(), first - 10);
    Frames(120);
    EXPECT_NEAR(camera.FieldOfView(), first - 10, 0.05f);
    World.Bus.Send(CPinchUpdateSignal(50));
    // At 10 degrees a unit this pinch asks for 500 degrees less than the lens has, so the target
    // stops at the lower bound.
    EXPECT_FLOAT_EQ(zoom.TargetZoom(), 18); // the scene's narrowest lens
    World.Bus.Send(CArmoryLoadWeaponSignal(Other));
    // No frames pass after the request, so a new rifle resets the lens directly instead of easing
    // back to it.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), first);
    EXPECT_FLOAT_EQ(zoom.TargetZoom(), first);
}

TEST_F(CArmorySceneTest, LeftAloneInTheArmouryTabTheViewTurnsByItselfUntilATouch)
{
    auto& orbit = Get<CCameraOrbitalFollow>("Cameras/Orbit");
    auto& auto_ = Get<CArmoryCameraAutoRotator>("Cameras/Orbit");
    // Longer than the idle wait measured below, so the view would be turning by now if the tab did
    // not matter.
    Frames(400);
    EXPECT_FALSE(auto_.IsAutoOrbiting()); // locked outside the tab
    World.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Armoury, EMainMenuHudTabId::Map));
    // The wait is bracketed: at 290 frames after the tab opens the view is still at rest, and at
    // 310 it turns. Time spent outside the tab does not count towards it.
    Frames(290);
    EXPECT_FALSE(auto_.IsAutoOrbiting());
    Frames(20);
    ASSERT_TRUE(auto_.IsAutoOrbiting());
    const float before = orbit.HorizontalValue();
    Frames(60);
    // About 10 degrees in 60 frames.
    EXPECT_NEAR(orbit.HorizontalValue() - before, 10, 0.5f);
    World.Bus.Send(CTouchInputStartSignal());
    EXPECT_FALSE(auto_.IsAutoOrbiting());
    World.Bus.Send(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
    // Again longer than the wait, so the view stays still with the parts panel open and does not
    // merely start later.
    Frames(400);
    EXPECT_FALSE(auto_.IsAutoOrbiting());
}

TEST_F(CArmorySceneTest, ChoosingAPartMakesItsCloseUpLiveAndBackReturnsToTheOrbit)
{
    // The close-ups follow anchors on the model, so the rifle has to be there before a part is
    // chosen.
    FinishRequest();
    auto& parts = Get<CWeaponCameraParts>("Cameras");
    auto& orbit = Get<CVirtualCamera>("Cameras/Orbit");
    World.Bus.Send(CArmoryWeaponPartSelectedSignal(EWeaponPartType::Scope));
    EXPECT_TRUE(parts.IsActive());
    EXPECT_EQ(parts.ActiveCamera(), &Get<CVirtualCamera>("Cameras/Scope"));
    // Choosing a part raises its camera at once, but the brain picks the live camera when a frame
    // runs.
    Frames(1);
    EXPECT_EQ(Get<CCameraBrain>("Cameras/Camera").LiveCamera(), &Get<CVirtualCamera>("Cameras/Scope"));
    World.Bus.Send(CArmoryWeaponPartSelectedSignal(EWeaponPartType::Barrel));
    // The camera of the part chosen before drops back to zero, so that two close-ups do not
    // compete for the picture.
    EXPECT_EQ(Get<CVirtualCamera>("Cameras/Scope").Priority(), 0);
    World.Bus.Send(CArmoryBackWeaponsPartSignal());
    EXPECT_FALSE(parts.IsActive());
    Frames(1);
    EXPECT_EQ(Get<CCameraBrain>("Cameras/Camera").LiveCamera(), &orbit);
}

TEST_F(CArmorySceneTest, ThePictureLivesFromTheSlideIntoTheTabToTheEndOfTheSlideOutAtItsImagesSize)
{
    auto& controller = Get<CArmoryCameraController>("Cameras/Camera");
    int& started = Count<CArmoryCameraStartedRendererSignal>();
    int& reset = Count<CArmoryCameraResetRenderTextureSignal>();
    World.Bus.Send(CMainMenuTabAnimationStartSignal());
    // The size is not known yet either, and the slide alone must not create a picture.
    EXPECT_FALSE(controller.RenderTexture()); // not shown: no picture
    World.Bus.Send(CArmorySceneRendererSizeChangedSignal(1000, 800));
    World.Bus.Send(CArmoryContentVisibleChangedSignal(true));
    World.Bus.Send(CMainMenuTabAnimationStartSignal());
    ASSERT_TRUE(controller.RenderTexture());
    EXPECT_EQ(started, 1);
    // Low quality until told otherwise: 0.8 of the image.
    EXPECT_EQ(controller.RenderTexture()->Width(), 800);
    EXPECT_EQ(controller.RenderTexture()->Height(), 640);
    EXPECT_TRUE(Get<Platform::CCamera>("Cameras/Camera").IsEnabled());
    World.Bus.Send(CArmorySceneRendererSizeChangedSignal(500, 400));
    // A new size while shown replaces the picture at the same scale: 500 * 0.8 = 400. Whoever
    // displays the old one learns of it through the reset signal.
    EXPECT_EQ(controller.RenderTexture()->Width(), 400);
    EXPECT_EQ(reset, 1);
    World.Bus.Send(CMainMenuTabAnimationCompleteSignal());
    EXPECT_TRUE(controller.RenderTexture()); // still shown
    World.Bus.Send(CArmoryContentVisibleChangedSignal(false));
    // Hiding stops the camera at once but keeps the last picture, so the tab still has something
    // to show while it slides out.
    EXPECT_FALSE(Get<Platform::CCamera>("Cameras/Camera").IsEnabled());
    World.Bus.Send(CGraphicsRenderScaleChanged(1, Morvik::EGraphicsQuality::High)); // ignored while hidden
    World.Bus.Send(CMainMenuTabAnimationCompleteSignal());
    EXPECT_FALSE(controller.RenderTexture());
    // One reset came from the new size and one from letting the picture go. A third would mean
    // that the change of scale was handled while hidden.
    EXPECT_EQ(reset, 2);
}

TEST_F(CArmorySceneTest, APartChosenOnTheShownRifleFillsThePictureWithItsCloseUp)
{
    ShowLoadedRifle(540, 640);
    const auto picture = [&](const std::string& name)
    {
        Frames(60); // the blend between cameras ends
        Renderer.DrawFrame();
        const CImage image = Get<CArmoryCameraController>("Cameras/Camera").RenderTexture()->ReadPixels();
        const std::filesystem::path file = TestSupport::ShotFile(name);
        image.SavePng(file);
        std::printf("shot: %s\n", file.string().c_str());
        return image;
    };
    const CImage orbit = picture("armory_orbit");
    const auto anchor = Get<CArmoryWeaponProvider>("Weapon").TargetModel()->GetPartTransform(EWeaponPartType::Scope);
    // Measured before the part is chosen, because the same camera object moves to the close-up
    // afterwards.
    const float orbitDistance = glm::length(Find("Cameras/Camera").Transform().Position() - anchor->Transform().Position());
    World.Bus.Send(CArmoryWeaponPartSelectedSignal(EWeaponPartType::Scope));
    const CImage scope = picture("armory_scope_closeup");
    EXPECT_EQ(Get<CCameraBrain>("Cameras/Camera").LiveCamera(), &Get<CVirtualCamera>("Cameras/Scope"));
    // The close-up stands nearer the scope than the orbit did, and the picture changed.
    EXPECT_LT(glm::length(Find("Cameras/Camera").Transform().Position() - anchor->Transform().Position()), orbitDistance * 0.75f);
    // It looks a little below the part, so the part stands above the parts panel that covers the picture's lower half.
    const auto& view = Find("Cameras/Camera").Transform();
    const vec3 toPart = glm::normalize(anchor->Transform().Position() - view.Position());
    // The dot product with the camera's up axis is the sine of the part's angle above the view's
    // centre, so 0.02 asks for a little over one degree.
    EXPECT_GT(glm::dot(toPart, view.Rotation() * Platform::Up), 0.02f);
    EXPECT_FALSE(std::equal(orbit.Pixels().begin(), orbit.Pixels().end(), scope.Pixels().begin(), scope.Pixels().end()));
}

TEST_F(CArmorySceneTest, TheCloseUpOfALargePartKeepsTheRifleBetweenTheStatsAndThePartsPanel)
{
    // The picture has the page's shape on a 540 by 960 screen, at half its size. The rifle's stats cover it down to a
    // third of its height and the parts panel from 54% on, so a close-up must frame its part in the band between.
    ShowLoadedRifle(270, 430);
    auto& rifle = Get<CArmoryWeaponProvider>("Weapon").TargetModel()->Object();
    const auto picture = [&]
    {
        Frames(2);
        Renderer.DrawFrame();
        return Get<CArmoryCameraController>("Cameras/Camera").RenderTexture()->ReadPixels();
    };
    // The share of the rifle's pixels in the band. The small parts' close-ups show the rest of the rifle all round
    // them, so only the parts that fill their close-up tell.
    for (const auto part : {EWeaponPartType::Barrel, EWeaponPartType::Body, EWeaponPartType::Stock})
    {
        World.Bus.Send(CArmoryWeaponPartSelectedSignal(part));
        Frames(60); // the blend between cameras ends
        // Two pictures of the same view, with and without the rifle, tell its pixels apart without
        // knowing its colours. The blend must be over first, or the camera's movement would count
        // as rifle.
        const CImage with = picture();
        rifle.SetActive(false);
        const CImage without = picture();
        rifle.SetActive(true);
        std::size_t inBand = 0;
        std::size_t all = 0;
        for (int y = 0; y < with.Height(); ++y)
        {
            // Takes the middle of the row as a share of the height, counted from the top. In a
            // picture of 430 rows the band holds rows 142 (0.331) to 231 (0.538).
            const float fromTop = (static_cast<float>(y) + 0.5f) / static_cast<float>(with.Height());
            for (int x = 0; x < with.Width(); ++x)
            {
                const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(with.Width()) + static_cast<std::size_t>(x);
                if (with.Pixels()[i] != without.Pixels()[i])
                {
                    ++all;
                    inBand += fromTop > 0.33f && fromTop < 0.54f ? 1 : 0;
                }
            }
        }
        // Stops here when the rifle left no mark at all, which would also make the division below
        // meaningless.
        ASSERT_GT(all, 0u) << Platform::EnumName(part);
        EXPECT_GT(static_cast<float>(inBand) / static_cast<float>(all), 0.85f) << Platform::EnumName(part);
    }
}

TEST_F(CArmorySceneTest, TheRifleStaysInSightFromEverySideOfTheOrbit)
{
    ShowLoadedRifle(270, 320);
    auto& orbit = Get<CCameraOrbitalFollow>("Cameras/Orbit");
    auto& rifle = Get<CArmoryWeaponProvider>("Weapon").TargetModel()->Object();
    const auto picture = [&]
    {
        Frames(2);
        Renderer.DrawFrame();
        return Get<CArmoryCameraController>("Cameras/Camera").RenderTexture()->ReadPixels();
    };
    const auto rifleShare = [&](float degrees)
    {
        orbit.SetHorizontalValue(degrees);
        // The previous call left the rifle hidden, so it is switched on again before the first
        // picture.
        rifle.SetActive(true);
        const CImage with = picture();
        rifle.SetActive(false);
        const CImage without = picture();
        std::size_t changed = 0;
        for (std::size_t i = 0; i + 3 < with.Pixels().size(); i += 4)
        {
            changed += with.Pixels()[i] != without.Pixels()[i] || with.Pixels()[i + 1] != without.Pixels()[i + 1];
        }
        return changed;
    };
    // The orbit reaches past the workshop's walls: no wall may hide the rifle from any side (end on, it shows little).
    const std::size_t front = rifleShare(0);
    // The front view is the measure for the other sides, so an empty one would make the comparison
    // worthless.
    ASSERT_GT(front, 0u);
    for (const float degrees : {60.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f})
    {
        EXPECT_GT(rifleShare(degrees), front / 10) << degrees << " degrees";
    }
    // The last measurement ends with the rifle hidden.
    rifle.SetActive(true);
}

TEST_F(CArmorySceneTest, TheWorkshopClosesRoundTheOrbitSoNoAngleOrZoomLooksPastIt)
{
    // The picture has the page's shape. Wherever a drag or the idle turn takes the orbit, at either end of its tilt
    // and at the widest lens, every pixel is workshop or rifle: none shows what lies beyond the room, which the camera
    // clears to a colour no surface of the workshop has.
    ShowLoadedRifle(270, 480);
    // A negative pinch widens the lens. This one goes far beyond the bound, so the zoom ends at
    // its widest, and the frames after it let the camera get there.
    World.Bus.Send(CPinchUpdateSignal(-50));
    Frames(120);
    // Full red and blue with no green reads back as exactly 255, 0, 255, which the count below
    // looks for.
    Get<Platform::CCamera>("Cameras/Camera").SetClearColor(vec4(1, 0, 1, 1));
    auto& orbit = Get<CCameraOrbitalFollow>("Cameras/Orbit");
    for (const float tilt : {orbit.VerticalMin(), 10.0f, orbit.VerticalMax()})
    {
        // Twelve angles for each of the three tilts, 36 pictures in all.
        for (float degrees = 0; degrees < 360; degrees += 30)
        {
            orbit.SetHorizontalValue(degrees);
            orbit.SetVerticalValue(tilt);
            Frames(2);
            Renderer.DrawFrame();
            const CImage image = Get<CArmoryCameraController>("Cameras/Camera").RenderTexture()->ReadPixels();
            const auto past = std::ranges::count_if(image.Pixels(), [](const Platform::u8vec4& pixel)
                                                    { return pixel.r == 255 && pixel.g == 0 && pixel.b == 255; });
            EXPECT_EQ(past, 0) << degrees << " degrees round, " << tilt << " up";
        }
    }
}

} // namespace ArmorySceneTests
