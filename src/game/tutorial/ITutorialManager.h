#pragma once

namespace Morvik
{

/// What the rest of the game asks of the tutorials.
// PENDING: starting, following and completing tutorials come with the tutorial manager itself.
class ITutorialManager
{
public:
    virtual ~ITutorialManager() = default;

    /// A tutorial is guiding the player now.
    virtual bool IsRunning() const = 0;
    /// A tutorial is deciding whether another one follows the last.
    virtual bool IsFollowUpEvaluationPending() const = 0;
};

} // namespace Morvik
