#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Platform
{

struct SApplicationSettings
{
    SWindowSettings Window;
    /// Frames a second when vsync is off, refused by the display, or the window is hidden, and no target frame rate
    /// is set (CDevice::SetTargetFrameRate).
    int FrameCap = 60;
    /// How long Run keeps a picture that nothing changes before drawing it again (a window uncovered).
    std::chrono::steady_clock::duration IdleDrawInterval = std::chrono::seconds(1);
    SPhysicsSettings Physics;
    /// The driver and tools turn the sound device off; without one the game is silent all the same.
    SAudioSettings Audio;
};

/// The process's main loop: a window, the scenes, the scheduler and the frame phases.
/// The game runs it in real time; the driver steps it frame by frame.
class CApplication final : public CLifetimeOwner
{
public:
    explicit CApplication(const SApplicationSettings& settings);
    ~CApplication();

    CWindow& Window() { return *_window; }
    CScheduler& Scheduler() { return _scheduler; }
    CSceneManager& Scenes() { return *_scenes; }
    CFrameLoop& Loop() { return *_loop; }
    CRenderer& Renderer() { return *_renderer; }
    /// Touches, the pinch, back and typed text: the window's and injected ones alike (the driver feeds it).
    CInputSystem& Input() { return *_input; }
    /// The UI toolkit, laid out before the canvas and drawn over the 3D view.
    CUiSystem& Ui() { return *_ui; }
    CGraphicsQuality& Quality() { return *_quality; }
    CTweenRunner& Tweens() { return *_tweens; }
    /// Stepped on the physics phase with scaled time.
    CPhysicsWorld& Physics() { return *_physics; }
    CAudioSystem& Audio() { return *_audio; }

    /// Runs frames in real time until Quit is asked or the window closes.
    void Run();
    /// Runs one frame with the given delta, pumping the window's events first.
    void Step(float delta);
    void RequestQuit() { _quitRequested = true; }
    /// Tells every scene that the application quits, once: the game saves there, so the program calls it when its
    /// loop ends and before it tears the game down (the destructor calls it too, for what is left).
    void NotifyQuit();
    bool IsQuitRequested() const { return _quitRequested; }
    bool IsPaused() const { return _paused; }

    /// The frames a second Run keeps to now; 0 leaves the pace to the display's vsync. Read every frame, so a new
    /// target frame rate acts on the next frame.
    int CurrentFrameCap() const;
    /// A paused window keeps to a slow pace; a target frame rate above 0 (the player's 30 or 60) holds with or
    /// without vsync; without one, vsync paces the loop, or the default cap does where there is none or the frame
    /// presented nothing for vsync to wait on (its draw was left out).
    static int FrameCapFor(bool paused, bool hasVSync, bool presented, int targetFrameRate, int defaultCap);
    /// Whether Run draws a frame: a paused (unfocused) window, or one whose world is held still and whose UI did
    /// not change, keeps the picture it shows, drawn again only once the idle draw interval passed.
    static bool DrawsFrame(bool paused, bool worldStill, bool uiChanged, std::chrono::steady_clock::duration sinceDrawn,
                           std::chrono::steady_clock::duration idleDrawInterval);
    static constexpr int PausedFrameCap = 10;

private:
    void OnWindowEvent(const SWindowEvent& event);
    /// Run's part of the before-canvas phase, once the UI knows what changed: leaves the Draw phase out of a frame
    /// that would show the same picture again.
    void LeaveOutUnchangedDraw();

    SApplicationSettings _settings;
    CScheduler _scheduler;
    std::unique_ptr<CWindow> _window;
    std::unique_ptr<CSceneManager> _scenes;
    std::unique_ptr<CFrameLoop> _loop;
    std::unique_ptr<CTweenRunner> _tweens;
    std::unique_ptr<CGraphicsQuality> _quality;
    std::unique_ptr<CRenderer> _renderer;
    std::unique_ptr<CInputSystem> _input;
    std::unique_ptr<CUiSystem> _ui;
    std::unique_ptr<CPhysicsWorld> _physics;
    std::unique_ptr<CAudioSystem> _audio;
    bool _quitRequested = false;
    bool _quitNotified = false;
    bool _paused = false;
    /// While Run's loop goes: frames that a driver or a test steps draw as they are told.
    bool _pacingDraws = false;
    bool _drawLeftOut = false;
    /// Empty until the first frame is drawn, which is always drawn: the clock's epoch may be the machine's start.
    std::optional<std::chrono::steady_clock::time_point> _lastDrawn;
};

} // namespace Platform
