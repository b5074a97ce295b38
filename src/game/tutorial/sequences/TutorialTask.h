#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/WaitForSignal.h"

#include <functional>

namespace Morvik
{

/// One step of a tutorial's script: wait for a signal, then act.
class ITutorialTask
{
public:
    virtual ~ITutorialTask() = default;

    virtual Platform::CTask<> WaitForSignal(Platform::CCancellationToken token) = 0;
    virtual void Execute() = 0;
};

/// Waits for the next TSignal on the bus, whatever its fields say unless a condition picks among them, then runs its
/// action. The wait begins only when the task is reached and resumes in the frame update after the delivery, so
/// every other subscriber of that signal has heard it first; several signals within one frame complete the wait once.
template <class TSignal>
class CTutorialTask final : public ITutorialTask
{
public:
    CTutorialTask(OrvaneEngine::IEventBus& eventBus, std::function<void()> action, std::function<bool(const TSignal&)> when = {})
        : _eventBus(eventBus), _action(std::move(action)), _when(std::move(when))
    {
    }

    Platform::CTask<> WaitForSignal(Platform::CCancellationToken token) override
    {
        if (_when)
        {
            co_await OrvaneEngine::CWaitForSignal::WaitForSignalAsync<TSignal>([this](const TSignal& signal) { return _when(signal); },
                                                                               _eventBus, token);
            co_return;
        }
        co_await OrvaneEngine::CWaitForSignal::WaitForSignalAsync<TSignal>(_eventBus, token);
    }

    void Execute() override
    {
        if (_action)
        {
            _action();
        }
    }

private:
    OrvaneEngine::IEventBus& _eventBus;
    std::function<void()> _action;
    std::function<bool(const TSignal&)> _when;
};

} // namespace Morvik
