#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"

#include <array>
#include <functional>

namespace Platform
{

class CScheduler;
class CSceneManager;

/// The steps of a frame, in order.
enum class EFramePhase
{
    Input,
    Physics,
    Update,
    LateUpdate,
    BeforeCanvas,
    Draw,
    EndOfFrame,
    Destroys,
    Count
};

/// Runs one frame: input, physics, update, late update, before-canvas, draw, end of frame, destroys.
/// Systems (input, physics, rendering, UI layout) hook into their phase; scenes and waiting tasks are run in theirs.
class CFrameLoop final : public CLifetimeOwner
{
public:
    CFrameLoop(CScheduler& scheduler, CSceneManager& scenes);

    /// Adds work to a phase, in registration order, until the owner ends.
    void AddPhaseWork(EFramePhase phase, const CLifetimeOwner& owner, std::function<void()> work);
    void RunFrame(float unscaledDelta);
    /// Whether the Draw phase runs (a headless run steps frames without drawing).
    void SetDrawing(bool drawing) { _drawing = drawing; }
    bool IsDrawing() const { return _drawing; }

    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

    CScheduler& Scheduler() const { return _scheduler; }
    CSceneManager& Scenes() const { return _scenes; }

private:
    void RunWork(EFramePhase phase);

    CScheduler& _scheduler;
    CSceneManager& _scenes;
    std::array<CSignal<>, static_cast<std::size_t>(EFramePhase::Count)> _work;
    bool _drawing = true;
};

} // namespace Platform
