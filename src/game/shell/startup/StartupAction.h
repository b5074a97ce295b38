#pragma once

#include "platform/core/tasks/Task.h"

#include <functional>

namespace Morvik
{

/// Something a feature wants shown when the player arrives in the main menu, waiting its turn in the lazy queue.
class IStartupAction
{
public:
    virtual ~IStartupAction() = default;

    /// Shown only where the main menu's gate allows priority presentations.
    virtual bool IsPriorityPresentation() const = 0;
    /// Lower runs first.
    virtual int Priority() const = 0;
    virtual Platform::CTask<> ExecuteAsync() = 0;
};

/// A start-up action around a plain action, which runs synchronously.
class CCommonStartupAction final : public IStartupAction
{
public:
    CCommonStartupAction(std::function<void()> action, int priority) : _action(std::move(action)), _priority(priority) {}
    CCommonStartupAction(std::function<void()> action, int priority, bool isPriorityPresentation)
        : _action(std::move(action)), _priority(priority), _isPriorityPresentation(isPriorityPresentation)
    {
    }

    bool IsPriorityPresentation() const override { return _isPriorityPresentation; }
    int Priority() const override { return _priority; }
    Platform::CTask<> ExecuteAsync() override;

private:
    std::function<void()> _action;
    int _priority;
    bool _isPriorityPresentation = false;
};

} // namespace Morvik
