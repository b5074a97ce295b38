#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "game/tutorial/sequences/TutorialSequence.h"

#include <deque>
#include <functional>
#include <memory>

namespace Morvik
{

/// A tutorial process's queue of sequences.
class ITutorialSequencesManager
{
public:
    virtual ~ITutorialSequencesManager() = default;

    virtual void StartProcess(Platform::CCancellationToken token) = 0;
    virtual void AddSequence(std::unique_ptr<ITutorialSequence> sequence) = 0;
};

/// Runs the queued sequences of one process in order, each consumed as it runs; a sequence whose skip condition
/// holds when it is reached is reported as skipped and not run. Sequences queued during a run join it; those queued
/// after it ended wait for the next start.
class CTutorialSequencesManager final : public Platform::CLifetimeOwner, public ITutorialSequencesManager
{
public:
    CTutorialSequencesManager(std::function<void()> onSequenceStart, std::function<void(bool isSkipped)> onSequenceComplete)
        : _onSequenceStart(std::move(onSequenceStart)), _onSequenceComplete(std::move(onSequenceComplete))
    {
    }

    void StartProcess(Platform::CCancellationToken token) override;
    void AddSequence(std::unique_ptr<ITutorialSequence> sequence) override { _sequences.push_back(std::move(sequence)); }

    /// Drops every sequence not yet run, so that a restarted tutorial can queue its whole script anew.
    void Clear() { _sequences.clear(); }
    std::size_t QueuedSequences() const { return _sequences.size(); }
    bool IsRunning() const { return _run.IsValid() && !_run.IsDone(); }

private:
    Platform::CTask<> Run(Platform::CCancellationToken token);

    std::deque<std::unique_ptr<ITutorialSequence>> _sequences;
    std::function<void()> _onSequenceStart;
    std::function<void(bool)> _onSequenceComplete;
    Platform::CCancellationToken _cancellationToken;
    Platform::CTask<> _run;
};

} // namespace Morvik
