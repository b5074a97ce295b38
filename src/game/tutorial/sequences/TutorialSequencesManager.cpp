/*
 * Plays a process's script by taking sequences off the front of the queue and awaiting each before
 * the next, reporting starts, skips and completions through the two callbacks.
 */
#include "game/tutorial/sequences/TutorialSequencesManager.h"

namespace Morvik
{

void CTutorialSequencesManager::StartProcess(Platform::CCancellationToken token)
{
    _cancellationToken = token;
    _run = Run(token);
    _run.CancelledBy(token).OwnedBy(*this);
    _run.Forget();
}

Platform::CTask<> CTutorialSequencesManager::Run(Platform::CCancellationToken token)
{
    while (!_sequences.empty())
    {
        // Taken out of the queue before the wait, so Clear or AddSequence during the wait cannot
        // touch the running sequence.
        std::unique_ptr<ITutorialSequence> sequence = std::move(_sequences.front());
        _sequences.pop_front();
        if (sequence->ShouldSkip())
        {
            if (_onSequenceComplete)
            {
                _onSequenceComplete(true);
            }
            continue;
        }
        if (_onSequenceStart)
        {
            _onSequenceStart();
        }
        co_await sequence->Execute(token);
        if (_onSequenceComplete)
        {
            _onSequenceComplete(false);
        }
    }
    co_await Platform::EndOfFrame();
}

} // namespace Morvik
