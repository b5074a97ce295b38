#pragma once

namespace Morvik
{

class ITutorialProcess;

/// What the rest of the game asks of the tutorials: whether one is guiding the player or about to follow the last,
/// so that screens hold back their own pop-ups meanwhile.
class ITutorialManager
{
public:
    virtual ~ITutorialManager() = default;

    /// The process started last that has neither finished nor been cancelled, running or not; null when idle.
    virtual ITutorialProcess* CurrentProcess() const = 0;
    /// A completed tutorial may be followed by another one as soon as the screen allows.
    virtual bool IsFollowUpEvaluationPending() const = 0;
    /// A tutorial is guiding the player now.
    virtual bool IsRunning() const = 0;
    /// Records the current process as completed; a process calls it as it finishes.
    virtual void SetFinishedProgress() = 0;
};

} // namespace Morvik
