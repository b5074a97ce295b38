#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace UiTests
{

using namespace Platform;

TEST(FrameCap, TheTargetFrameRateHoldsWithOrWithoutVSyncAndAPauseSlowsEverything)
{
    struct SCase
    {
        bool Paused;
        bool VSync;
        bool Presented;
        int Target;
        int Expected;
    };
    const SCase cases[] = {
        {false, true, true, -1, 0},
        {false, false, true, -1, 60},
        {false, true, true, 30, 30},
        {false, false, true, 30, 30},
        {false, true, true, 60, 60},
        {true, false, true, 30, CApplication::PausedFrameCap},
        // A frame whose draw was left out presents nothing that vsync could wait on.
        {false, true, false, -1, 60},
        {false, true, false, 30, 30},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CApplication::FrameCapFor(c.Paused, c.VSync, c.Presented, c.Target, 60), c.Expected)
            << "paused " << c.Paused << " vsync " << c.VSync << " presented " << c.Presented << " target " << c.Target;
    }
}

namespace FrameCapDetail
{

SApplicationSettings HeadlessAt(int frameCap)
{
    SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.VSync = false;
    settings.Window.Width = 64;
    settings.Window.Height = 64;
    settings.FrameCap = frameCap;
    return settings;
}

/// What Run did over a given number of frames: the frames whose Draw phase ran, and the real time they took.
struct SRunCount
{
    int Draws = 0;
    std::chrono::steady_clock::duration Took{};
};

/// Runs the application's real-time loop for a number of frames; the first frame's Update calls `first`. Counted
/// in frames, not in time, so that a slow or loaded machine runs the same frames, only later.
SRunCount RunFrames(CApplication& app, int frames, const std::function<void()>& first = {})
{
    struct SCounter : CLifetimeOwner
    {
    } counter;
    SRunCount count;
    int frame = 0;
    app.Loop().AddPhaseWork(EFramePhase::Update, counter,
                            [&]
                            {
                                if (frame++ == 0 && first)
                                {
                                    first();
                                }
                                if (frame == frames)
                                {
                                    app.RequestQuit();
                                }
                            });
    app.Loop().AddPhaseWork(EFramePhase::Draw, counter, [&] { ++count.Draws; });
    const auto start = std::chrono::steady_clock::now();
    app.Run();
    count.Took = std::chrono::steady_clock::now() - start;
    return count;
}

/// Each frame of Run lasts at least a frame of its cap, however fast the machine is: a lower bound on time is the
/// one a slow machine cannot break.
std::chrono::steady_clock::duration AtLeast(int frames, int cap)
{
    return std::chrono::microseconds(1'000'000 / cap) * frames;
}

} // namespace FrameCapDetail

using namespace FrameCapDetail;

TEST(FrameCap, TheRunningLoopFollowsANewTargetOnItsNextFrames)
{
    CApplication app(HeadlessAt(1000));
    EXPECT_EQ(app.CurrentFrameCap(), 1000);
    // The first frame sets the target, as a settings press would; that frame already keeps to it.
    const SRunCount at30 = RunFrames(app, 6, [] { CDevice::SetTargetFrameRate(30); });
    EXPECT_EQ(app.CurrentFrameCap(), 30);
    EXPECT_GE(at30.Took, AtLeast(6, 30));
    CDevice::SetTargetFrameRate(-1);
    EXPECT_EQ(app.CurrentFrameCap(), 1000);
}

TEST(FrameCap, AStillOrHiddenWorldUnderAnUnchangedUiIsNotDrawnAgainAndAMovingOneIsDrawnEveryFrame)
{
    enum class EWorld
    {
        Seen,
        Hidden,
        ClearColourOnly,
        HiddenBesideATargetCamera,
    };
    struct SCase
    {
        EWorld World;
        std::chrono::steady_clock::duration IdleDrawInterval;
        int ExpectedDraws;
    };
    constexpr int Frames = 12;
    // The interval is set out of reach, or to nothing, so that the count does not hang on how fast frames come.
    const SCase cases[] = {
        {EWorld::Seen, std::chrono::hours(1), Frames},
        // The first frame draws the picture; with the world off the screen and nothing on the UI changing, no later one does.
        {EWorld::Hidden, std::chrono::hours(1), 1},
        // Once the interval has passed, a still picture is drawn again.
        {EWorld::Hidden, std::chrono::steady_clock::duration::zero(), Frames},
        // A camera that sees no layer draws the same colour every frame.
        {EWorld::ClearColourOnly, std::chrono::hours(1), 1},
        // A camera with a target of its own draws a picture the UI may show, hidden world or not.
        {EWorld::HiddenBesideATargetCamera, std::chrono::hours(1), Frames},
    };
    for (const auto& c : cases)
    {
        SApplicationSettings settings = HeadlessAt(400);
        settings.IdleDrawInterval = c.IdleDrawInterval;
        CApplication app(settings);
        CScene& world = app.Scenes().Create("World");
        auto& camera = world.CreateObject("Camera").AddComponent<CCamera>();
        camera.SetClear(ECameraClear::Color);
        if (c.World == EWorld::ClearColourOnly)
        {
            camera.SetLayerMask(0);
        }
        if (c.World == EWorld::HiddenBesideATargetCamera)
        {
            world.CreateObject("Viewer").AddComponent<CCamera>().SetTarget(std::make_shared<CRenderTarget>(64, 64));
        }
        const int holder = 0;
        app.Renderer().HideWorld(&holder, c.World == EWorld::Hidden || c.World == EWorld::HiddenBesideATargetCamera);
        EXPECT_EQ(RunFrames(app, Frames).Draws, c.ExpectedDraws) << "world " << static_cast<int>(c.World);
        EXPECT_TRUE(app.Loop().IsDrawing()) << "a frame left out turns drawing back on";
    }
}

TEST(FrameCap, EachHolderLetsGoOfItsOwnHoldOnTheWorldOnly)
{
    CApplication app(HeadlessAt(60));
    const int curtain = 0;
    const int stillFrame = 0;
    app.Renderer().HideWorld(&curtain, true);
    app.Renderer().HideWorld(&stillFrame, true);
    app.Renderer().HideWorld(&stillFrame, true);
    app.Renderer().HideWorld(&stillFrame, false);
    EXPECT_TRUE(app.Renderer().IsWorldHidden()) << "the curtain still covers it";
    app.Renderer().HideWorld(&curtain, false);
    EXPECT_FALSE(app.Renderer().IsWorldHidden());
}

// A window that lost its focus must not spin a core: Run keeps to the paused pace and draws nothing new, however
// fast the machine is, until the focus comes back.
TEST(FrameCap, AnUnfocusedWindowKeepsToThePausedPaceAndDrawsNothingNew)
{
    SApplicationSettings settings = HeadlessAt(1000);
    settings.IdleDrawInterval = std::chrono::hours(1);
    CApplication app(settings);
    app.Window().Events(SWindowEvent{SWindowEvent::EKind::FocusLost});
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(app.CurrentFrameCap(), CApplication::PausedFrameCap);
    const SRunCount paused = RunFrames(app, 3);
    EXPECT_GE(paused.Took, AtLeast(3, CApplication::PausedFrameCap));
    EXPECT_EQ(paused.Draws, 1) << "only the picture the window had not shown yet";
    app.Window().Events(SWindowEvent{SWindowEvent::EKind::FocusGained});
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(app.CurrentFrameCap(), 1000);
}

} // namespace UiTests
