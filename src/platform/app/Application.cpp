#include "platform/app/Application.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/resources/Gpu.h"

#include <chrono>
#include <thread>
#include <utility>

namespace Platform
{

CApplication::CApplication(const SApplicationSettings& settings)
    : _settings(settings),
      _window(std::make_unique<CWindow>(settings.Window)),
      _scenes(std::make_unique<CSceneManager>()),
      _loop(std::make_unique<CFrameLoop>(_scheduler, *_scenes)),
      _tweens(std::make_unique<CTweenRunner>(*_loop)),
      _quality(std::make_unique<CGraphicsQuality>(CGraphicsQuality::Detect(CGpu::RendererName()))),
      _renderer(std::make_unique<CRenderer>(*_window, *_loop, *_quality)),
      _input(std::make_unique<CInputSystem>(*_loop, _window.get())),
      _ui(std::make_unique<CUiSystem>(*_loop, *_input, *_window, *_renderer)),
      _physics(std::make_unique<CPhysicsWorld>(*_loop, settings.Physics)),
      _audio(std::make_unique<CAudioSystem>(settings.Audio))
{
    CDevice::KeepLargeBlocksApart();
    _window->Events.Connect(*this, [this](const SWindowEvent& event) { OnWindowEvent(event); });
    // After the UI's own before-canvas work, which says whether anything it shows changed.
    _loop->AddPhaseWork(EFramePhase::BeforeCanvas, *this, [this] { LeaveOutUnchangedDraw(); });
}

CApplication::~CApplication()
{
    Lifetime().End();
    NotifyQuit();
    // Scenes hold GPU resources, so they go while the renderer and the window's context still stand.
    _scenes->Lifetime().End();
    _scenes.reset();
    _audio.reset();
    _physics.reset();
    _ui.reset();
    _input.reset();
    _renderer.reset();
    _quality.reset();
    _tweens.reset();
    _loop.reset();
}

void CApplication::OnWindowEvent(const SWindowEvent& event)
{
    switch (event.Kind)
    {
    case SWindowEvent::EKind::Quit:
        _quitRequested = true;
        break;
    case SWindowEvent::EKind::FocusLost:
        // Losing focus is a pause, as sending a phone's game to the background is.
        _paused = true;
        _loop->Focus(false);
        _loop->Pause(true);
        break;
    case SWindowEvent::EKind::FocusGained:
        _paused = false;
        _loop->Pause(false);
        _loop->Focus(true);
        break;
    default:
        break;
    }
}

void CApplication::Step(float delta)
{
    _window->PumpEvents();
    _loop->RunFrame(delta);
    if (_loop->IsDrawing())
    {
        _window->Present();
        if (_window->IsHeadless())
        {
            _renderer->FinishFrame();
        }
    }
}

void CApplication::NotifyQuit()
{
    if (!_quitNotified)
    {
        _quitNotified = true;
        _loop->Quit();
    }
}

int CApplication::FrameCapFor(bool paused, bool hasVSync, bool presented, int targetFrameRate, int defaultCap)
{
    // A paused or hidden window must not spin a core.
    if (paused)
    {
        return PausedFrameCap;
    }
    if (targetFrameRate > 0)
    {
        return targetFrameRate;
    }
    // A frame whose draw was left out presents nothing for vsync to wait on: uncapped, the loop would run again at once.
    return hasVSync && presented ? 0 : defaultCap;
}

bool CApplication::DrawsFrame(bool paused, bool worldStill, bool uiChanged, std::chrono::steady_clock::duration sinceDrawn,
                              std::chrono::steady_clock::duration idleDrawInterval)
{
    if (sinceDrawn >= idleDrawInterval)
    {
        return true;
    }
    // Drawing a paused window at the paused pace, or a frozen game's still picture under an unchanged menu at the
    // full pace, kept one to three cores busy in the software renderer for a picture nobody could tell apart.
    if (paused)
    {
        return false;
    }
    return !worldStill || uiChanged;
}

void CApplication::LeaveOutUnchangedDraw()
{
    if (!_pacingDraws || !_loop->IsDrawing())
    {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto sinceDrawn = _lastDrawn ? now - *_lastDrawn : std::chrono::steady_clock::duration::max();
    if (DrawsFrame(_paused, _renderer->IsWorldStill(), _ui->HasChangedSinceDrawn(), sinceDrawn, _settings.IdleDrawInterval))
    {
        _lastDrawn = now;
        return;
    }
    _loop->SetDrawing(false);
    _drawLeftOut = true;
}

int CApplication::CurrentFrameCap() const
{
    return FrameCapFor(_paused, _window->HasVSync(), !_drawLeftOut, CDevice::TargetFrameRate(), _settings.FrameCap);
}

void CApplication::Run()
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    _pacingDraws = true;
    while (!_quitRequested)
    {
        auto now = Clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(delta);
        const int cap = CurrentFrameCap();
        if (std::exchange(_drawLeftOut, false))
        {
            _loop->SetDrawing(true);
        }
        if (cap > 0)
        {
            auto frameEnd = now + std::chrono::microseconds(1'000'000 / cap);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    _pacingDraws = false;
    NotifyQuit();
}

} // namespace Platform
