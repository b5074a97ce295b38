#pragma once

#include "game/tutorial/sequences/TutorialTask.h"

#include <deque>
#include <functional>
#include <memory>

namespace Morvik
{

/// A queue of tasks run one after another; a tutorial's script is a queue of these.
class ITutorialSequence
{
public:
    virtual ~ITutorialSequence() = default;

    /// Appends a task that waits for the next TSignal and then runs the action; returns this sequence, so calls chain.
    template <class TSignal>
    ITutorialSequence& AddTask(std::function<void()> action = {})
    {
        AppendTask(std::make_unique<CTutorialTask<TSignal>>(Bus(), std::move(action)));
        return *this;
    }

    /// The same, for the next TSignal that the condition accepts (a given menu's opening, say); others pass by.
    template <class TSignal>
    ITutorialSequence& AddTask(std::function<bool(const TSignal&)> when, std::function<void()> action)
    {
        AppendTask(std::make_unique<CTutorialTask<TSignal>>(Bus(), std::move(action), std::move(when)));
        return *this;
    }

    virtual bool ShouldSkip() const = 0;
    virtual Platform::CTask<> Execute(Platform::CCancellationToken token) = 0;

protected:
    virtual OrvaneEngine::IEventBus& Bus() const = 0;
    virtual void AppendTask(std::unique_ptr<ITutorialTask> task) = 0;
};

/// Runs its tasks in order, each after its signal, with the owning process's hooks around every action. A task
/// whose wait ends with the run's cancellation runs no action; nothing is run twice.
class CTutorialSequence final : public ITutorialSequence
{
public:
    CTutorialSequence(OrvaneEngine::IEventBus& eventBus, std::function<void()> onTaskStarted, std::function<void()> onTaskComplete,
                      std::function<bool()> skipCondition)
        : _eventBus(eventBus),
          _skipCondition(std::move(skipCondition)),
          _onTaskStarted(std::move(onTaskStarted)),
          _onTaskComplete(std::move(onTaskComplete))
    {
    }

    bool ShouldSkip() const override { return _skipCondition && _skipCondition(); }
    Platform::CTask<> Execute(Platform::CCancellationToken token) override;

protected:
    OrvaneEngine::IEventBus& Bus() const override { return _eventBus; }
    void AppendTask(std::unique_ptr<ITutorialTask> task) override { _tasks.push_back(std::move(task)); }

private:
    std::deque<std::unique_ptr<ITutorialTask>> _tasks;
    OrvaneEngine::IEventBus& _eventBus;
    std::function<bool()> _skipCondition;
    std::function<void()> _onTaskStarted;
    std::function<void()> _onTaskComplete;
    Platform::CCancellationToken _cancellationToken;
};

} // namespace Morvik
