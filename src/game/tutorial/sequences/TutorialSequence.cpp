#include "game/tutorial/sequences/TutorialSequence.h"

namespace Morvik
{

Platform::CTask<> CTutorialSequence::Execute(Platform::CCancellationToken token)
{
    _cancellationToken = token;
    while (!_tasks.empty())
    {
        std::unique_ptr<ITutorialTask> task = std::move(_tasks.front());
        _tasks.pop_front();
        co_await task->WaitForSignal(token);
        // The signal and the cancellation may come in one frame: a cancelled run acts no more.
        token.ThrowIfCancellationRequested();
        if (_onTaskStarted)
        {
            _onTaskStarted();
        }
        task->Execute();
        if (_onTaskComplete)
        {
            _onTaskComplete();
        }
    }
}

} // namespace Morvik
