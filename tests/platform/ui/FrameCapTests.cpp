#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <chrono>

namespace UiTests
{

using namespace Platform;

TEST(FrameCap, TheTargetFrameRateHoldsWithOrWithoutVSyncAndAPauseSlowsEverything)
{
    struct SCase
    {
        bool Paused;
        bool VSync;
        int Target;
        int Expected;
    };
    const SCase cases[] = {
        {false, true, -1, 0},   {false, false, -1, 60}, {false, true, 30, 30},
        {false, false, 30, 30}, {false, true, 60, 60},  {true, false, 30, CApplication::PausedFrameCap},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CApplication::FrameCapFor(c.Paused, c.VSync, c.Target, 60), c.Expected)
            << "paused " << c.Paused << " vsync " << c.VSync << " target " << c.Target;
    }
}

TEST(FrameCap, TheRunningLoopFollowsANewTargetOnItsNextFrames)
{
    SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.VSync = false;
    settings.Window.Width = 64;
    settings.Window.Height = 64;
    settings.FrameCap = 1000;
    CApplication app(settings);
    using Clock = std::chrono::steady_clock;

    // Counts the frames of a quarter second of real time; the first frame sets the target, as a settings press would.
    auto framesAt = [&](int target)
    {
        int frames = 0;
        Clock::time_point start;
        CDevice::SetTargetFrameRate(-1);
        struct SCounter : CLifetimeOwner
        {
        } counter;
        app.Loop().AddPhaseWork(EFramePhase::Update, counter,
                                [&]
                                {
                                    if (frames++ == 0)
                                    {
                                        CDevice::SetTargetFrameRate(target);
                                        start = Clock::now();
                                    }
                                    if (Clock::now() - start > std::chrono::milliseconds(250))
                                    {
                                        app.RequestQuit();
                                    }
                                });
        app.Run();
        return frames;
    };
    EXPECT_EQ(app.CurrentFrameCap(), 1000);
    const int at30 = framesAt(30);
    EXPECT_EQ(app.CurrentFrameCap(), 30);
    // A quarter second at 30 a second is eight frames, and a frame more for the one that ends it.
    EXPECT_LE(at30, 10);
    EXPECT_GE(at30, 4);
    CDevice::SetTargetFrameRate(-1);
}

TEST(FrameCap, AWorldHeldStillUnderAnUnchangedUiIsNotDrawnAgainAndAMovingOneIsDrawnEveryFrame)
{
    SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.VSync = false;
    settings.Window.Width = 64;
    settings.Window.Height = 64;
    settings.FrameCap = 400;
    struct SCounter : CLifetimeOwner
    {
        int Frames = 0;
        int Draws = 0;
    };
    // A fifth of a second of real time, well inside the interval after which a still picture is drawn again.
    auto run = [&](bool still)
    {
        CApplication app(settings);
        SCounter counter;
        app.Renderer().SetWorldStill(still);
        const auto start = std::chrono::steady_clock::now();
        app.Loop().AddPhaseWork(EFramePhase::Update, counter,
                                [&]
                                {
                                    ++counter.Frames;
                                    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(200))
                                    {
                                        app.RequestQuit();
                                    }
                                });
        app.Loop().AddPhaseWork(EFramePhase::Draw, counter, [&] { ++counter.Draws; });
        app.Run();
        EXPECT_TRUE(app.Loop().IsDrawing()) << "a frame left out turns drawing back on";
        return std::pair(counter.Frames, counter.Draws);
    };
    const auto [movingFrames, movingDraws] = run(false);
    EXPECT_GT(movingFrames, 5);
    EXPECT_EQ(movingDraws, movingFrames);
    // The first frame draws the picture; with the world still and nothing on the UI changing, no later one does.
    const auto [stillFrames, stillDraws] = run(true);
    EXPECT_GT(stillFrames, 5);
    EXPECT_EQ(stillDraws, 1);
}

} // namespace UiTests
