/*
 * Runs the graphics settings against a real renderer in a headless window and checks what each
 * level change leads to. A change made through the player's settings reaches the camera and the
 * motion blur by way of the player world, while the stored start level is written by a task on a
 * separate bus and read back by a freshly made renderer quality. The remaining tests check the
 * blur's motion vector directly from camera matrices, and the outline layer through a signal.
 */
#include "platform/app/Application.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/logging/OrvaneException.h"
#include "engine/services/PlayerPrefs.h"
#include "game/graphics/CameraGraphicsQuality.h"
#include "game/graphics/GraphicsQuality.h"
#include "game/graphics/MotionBlurHandler.h"
#include "game/graphics/MotionBlurRenderPass.h"
#include "game/graphics/RenderSettingsHandler.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/shell/utils/RenderingLayer.h"
#include "support/HeadlessWindow.h"
#include "support/TempFolder.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

namespace
{

using namespace Morvik;

/// A player's settings and the game's graphics quality over a headless window's renderer.
class CGraphicsSettingsTest : public testing::Test
{
protected:
    // A small window with no vertical sync and no audio device, so the tests neither wait for a
    // display nor need sound hardware.
    static Platform::SApplicationSettings Headless()
    {
        auto settings = TestSupport::HeadlessWindow(90, 160);
        settings.Window.VSync = false;
        settings.Audio.UseDevice = false;
        return settings;
    }
    CUserGameSettings& Settings() { return World.Get<CUserGameSettings>(); }

    // The order of these members matters: World uses App's scheduler, and Quality takes its
    // settings from World and refers to QualityBus and RenderQuality, so each is built after what
    // it needs and destroyed before it.
    Platform::CApplication App{Headless()};
    MorvikTest::CPlayerWorld World{MorvikTest::CPlayerWorld::StartUnixMs, {}, &App.Scheduler()};
    Platform::CGraphicsQuality RenderQuality;
    // Its requests have their own bus: the player world answers the settings' requests itself.
    OrvaneEngine::CRootEventBus QualityBus;
    CGraphicsQuality Quality{QualityBus, RenderQuality, Settings()};
};

TEST_F(CGraphicsSettingsTest, ACameraPostProcessesAtEveryLevelButLowAndFollowsEachChange)
{
    Platform::CScene scene("Base");
    auto& object = scene.CreateObject("Camera");
    auto& camera = object.AddComponent<Platform::CCamera>();
    auto& follower = object.AddComponent<CCameraGraphicsQuality>();
    follower.Inject(Quality, World.Bus);
    Settings().SetGraphicQuality(EGraphicsQuality::Low);
    // Low is set before this call, so the first check covers the level found at construction. The
    // later checks cover changes, with no further call on the follower.
    follower.Construct();
    EXPECT_FALSE(camera.PostProcessing());

    Settings().SetGraphicQuality(EGraphicsQuality::Medium);
    EXPECT_TRUE(camera.PostProcessing());
    Settings().SetGraphicQuality(EGraphicsQuality::Low);
    EXPECT_FALSE(camera.PostProcessing());
}

TEST_F(CGraphicsSettingsTest, TheNextStartDrawsItsFirstFrameAtTheLevelThePlayerLastHad)
{
    TestSupport::CTempFolder folder{"graphics-start"};
    OrvaneEngine::CPlayerPrefs::Open(folder.Path());
    // Declared after the folder, so it runs first at the end of the test and the preferences are
    // closed while their folder still exists, even when an assertion leaves early.
    Platform::CScopeGuard closed([] { OrvaneEngine::CPlayerPrefs::Close(); });
    // Each start's renderer counts this machine as Low, whatever the player chose.
    const auto start = []
    {
        auto quality = std::make_unique<Platform::CGraphicsQuality>(Platform::EGraphicsQuality::Low);
        // Gets only the renderer's quality, with no player settings or bus, so the level can come
        // from nothing but the kept preferences.
        CGraphicsQuality::ApplyStartLevel(*quality);
        return quality;
    };
    EXPECT_EQ(start()->Level(), Platform::EGraphicsQuality::Low) << "a first start knows only the device";

    // {level the player sets, the renderer's level at the next start}; Ultra is High's level with Ultra's settings.
    const std::vector<std::pair<EGraphicsQuality, Platform::EGraphicsQuality>> cases = {
        {EGraphicsQuality::Medium, Platform::EGraphicsQuality::Medium},
        {EGraphicsQuality::Ultra, Platform::EGraphicsQuality::High},
        {EGraphicsQuality::Low, Platform::EGraphicsQuality::Low},
    };
    // Low comes last on purpose to mean something: it equals the device's level, so it only proves
    // that the choice was kept because Ultra's High was stored just before it.
    for (const auto& [chosen, level] : cases)
    {
        Settings().SetGraphicQuality(chosen);
        // The settings' task goes to the bus that serves the game's quality.
        QualityBus.ProcessTask(CSetGraphicsCapabilitiesTask());
        // The next process reads the preferences from their file.
        OrvaneEngine::CPlayerPrefs::Close();
        OrvaneEngine::CPlayerPrefs::Open(folder.Path());
        const auto next = start();
        EXPECT_EQ(next->Level(), level) << Platform::EnumName(chosen);
        // The level alone cannot tell Ultra from High, as both give the renderer High. Comparing
        // the scale, shadows and level-of-detail bias with the chosen level's own settings does.
        EXPECT_EQ(next->Settings().RenderScale, CGraphicsQuality::SettingsOf(chosen).RenderScale) << Platform::EnumName(chosen);
        EXPECT_EQ(next->Settings().Shadows, CGraphicsQuality::SettingsOf(chosen).Shadows) << Platform::EnumName(chosen);
        EXPECT_EQ(next->Settings().LodBias, CGraphicsQuality::SettingsOf(chosen).LodBias) << Platform::EnumName(chosen);
    }

    // A new player on a start that took the last player's Medium is still given the device's level.
    Settings().SetGraphicQuality(EGraphicsQuality::Medium);
    QualityBus.ProcessTask(CSetGraphicsCapabilitiesTask());
    auto medium = start();
    // A bus of its own, so the request below is answered by this game quality and not by the
    // fixture's, which was built over another renderer quality.
    OrvaneEngine::CRootEventBus bus;
    CGraphicsQuality game(bus, *medium, Settings());
    const auto detected = bus.ProcessTask<CDetermineQualityRequest, CDetermineQualityResponse>(CDetermineQualityRequest());
    ASSERT_TRUE(detected);
    // The renderer already runs at Medium from the kept level, yet the answer is the Low it was
    // constructed with.
    EXPECT_EQ(detected->Quality, EGraphicsQuality::Low);

    // A kept value that is no level leaves the device's.
    OrvaneEngine::CPlayerPrefs::SetInt(CGraphicsQuality::StartLevelPreference, 7);
    EXPECT_EQ(start()->Level(), Platform::EGraphicsQuality::Low);
}

TEST_F(CGraphicsSettingsTest, MotionBlurIsOnOnlyAtHighOrUltraWithARemoteIntensity)
{
    CMotionBlurHandler handler(Settings(), World.Remote, World.Bus);
    // The renderer is handed over before Initialize, and the pass is expected to exist right after
    // it. The checks below dereference the pass, hence the assertion.
    handler.Inject(&App.Renderer());
    handler.Initialize();
    ASSERT_TRUE(handler.Pass());
    EXPECT_FALSE(handler.Pass()->Override().Active) << "the shipped intensity is 0";

    struct SCase
    {
        EGraphicsQuality Level;
        const char* Intensity;
        bool On;
    };
    for (const SCase& c : {SCase{EGraphicsQuality::High, "30", true}, SCase{EGraphicsQuality::Ultra, "30", true},
                           SCase{EGraphicsQuality::Medium, "30", false}, SCase{EGraphicsQuality::High, "0", false}})
    {
        // The intensity is set before the level, because the level change is the only thing here
        // that can make the handler read it again. Each case also has a different level from the
        // one before, so every later step is a real change.
        World.Remote.Overrides[ERemoteConfigKey::MotionBlurIntensity] = c.Intensity;
        Settings().SetGraphicQuality(c.Level);
        EXPECT_EQ(handler.Pass()->Override().Active, c.On) << static_cast<int>(c.Level) << " " << c.Intensity;
        // The remote text is a percentage: "30" becomes 0.3. When the blur is off the intensity
        // must be 0 too, as with Medium and "30".
        EXPECT_EQ(handler.Pass()->Override().Intensity, c.On ? 0.3f : 0.0f);
    }

    // This handler is never given a renderer, so refreshing it has to throw rather than pass
    // silently.
    CMotionBlurHandler withoutPicture(Settings(), World.Remote, World.Bus);
    EXPECT_THROW(withoutPicture.Refresh(), OrvaneEngine::COrvaneException);
}

TEST_F(CGraphicsSettingsTest, TheBlurFollowsTheViewsTurnAndAStillViewHasNone)
{
    Platform::CScene scene("Base");
    auto& object = scene.CreateObject("Camera");
    auto& camera = object.AddComponent<Platform::CCamera>();
    const auto motionAfterTurn = [&](float yawDegrees)
    {
        object.Transform().SetEulerAngles(Platform::vec3(0, 0, 0));
        // Copied by value before the turn, since the camera's matrix changes with the object. The
        // position and forward direction passed below are those after the turn.
        const Platform::mat4 before = camera.ViewProjection();
        object.Transform().SetEulerAngles(Platform::vec3(0, yawDegrees, 0));
        return CMotionBlurRenderPass::ScreenMotion(before, camera.ViewProjection(), object.Transform().Position(),
                                                   object.Transform().Forward());
    };
    EXPECT_EQ(motionAfterTurn(0), Platform::vec2(0));
    const Platform::vec2 right = motionAfterTurn(0.5f);
    // Only the size is checked, which leaves the sign of the smear open.
    EXPECT_GT(std::abs(right.x), 0.001f);
    EXPECT_NEAR(right.y, 0, 1e-5f) << "a level turn smears sideways only";
    // At 20 degrees the motion's length must equal the limit itself, not merely stay under it.
    EXPECT_NEAR(glm::length(motionAfterTurn(20)), CMotionBlurRenderPass::MaxSmear, 1e-5f) << "a fast turn is capped";
}

TEST_F(CGraphicsSettingsTest, TheThermalSightOutlinesTheRedOutlineLayerUntilItIsPutAway)
{
    CRenderSettingsHandler handler(World.Bus);
    handler.Inject(&App.Renderer());
    handler.Initialize();
    World.Bus.Send(COutlineSetActiveSignal(true));
    EXPECT_EQ(App.Renderer().Outline().Layer, CRenderingLayer::RedOutline());
    World.Bus.Send(COutlineSetActiveSignal(false));
    // With the sight put away the layer goes back to -1, which stands for no outlined layer.
    EXPECT_EQ(App.Renderer().Outline().Layer, -1);
}

} // namespace
