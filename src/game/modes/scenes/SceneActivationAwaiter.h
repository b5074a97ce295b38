#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

namespace Morvik
{

/// Lets the game loader wait until every scene activator of the scenes it loaded has switched its scene on.
class ISceneActivationAwaiter
{
public:
    virtual ~ISceneActivationAwaiter() = default;

    virtual void Reset() = 0;
    virtual void AddActivator() = 0;
    virtual void AddFinishedActivator() = 0;
    /// One frame, then until every registered activator has finished.
    virtual Platform::CTask<> WaitForActivationAsync(Platform::CCancellationToken token) = 0;
};

class CSceneActivationAwaiter final : public ISceneActivationAwaiter
{
public:
    void Reset() override { _registered = _finished = 0; }
    void AddActivator() override { ++_registered; }
    void AddFinishedActivator() override { ++_finished; }
    Platform::CTask<> WaitForActivationAsync(Platform::CCancellationToken token) override;

    int Registered() const { return _registered; }
    int Finished() const { return _finished; }

private:
    int _registered = 0;
    int _finished = 0;
};

} // namespace Morvik
