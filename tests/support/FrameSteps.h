#pragma once

#include "platform/app/FrameLoop.h"

#include <functional>
#include <utility>

namespace TestSupport
{

/// The game's frame, 1/60 s.
inline constexpr float FrameSeconds = 1.0f / 60.0f;

/// Gives a fixture `Frame`, `Frames` and `Seconds` over whatever runs one of its frames: a frame loop, an application,
/// or a scheduler with the systems the fixture ticks by hand.
class CFrameSteps
{
public:
    void Frame() { _step(_frame); }
    void Frames(int count) { Frames(count, _frame); }
    /// Frames of another length than the fixture's.
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
        {
            _step(seconds);
        }
    }
    /// The whole frames that fill this much time, rounded to the nearest.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / _frame + 0.5f)); }

protected:
    /// The loop may still be unbuilt (a member of the fixture): it is only used once a test steps it.
    explicit CFrameSteps(Platform::CFrameLoop& loop, float frame = FrameSeconds)
        : CFrameSteps([&loop](float seconds) { loop.RunFrame(seconds); }, frame)
    {
    }
    explicit CFrameSteps(std::function<void(float)> step, float frame = FrameSeconds) : _step(std::move(step)), _frame(frame) {}

private:
    std::function<void(float)> _step;
    float _frame;
};

} // namespace TestSupport
