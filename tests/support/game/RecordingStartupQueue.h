#pragma once

#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MorvikTest
{

/// Keeps what is queued for the main menu, to run it by hand.
class CRecordingStartupQueue final : public Morvik::ILazyStartupQueue
{
public:
    int ActionsToExecute() const override { return static_cast<int>(Actions.size()); }
    void AddAction(std::unique_ptr<Morvik::IStartupAction> action) override { Actions.push_back(std::move(action)); }
    bool CanProcess(std::string&) const override { return true; }
    void SetPaused(bool) override {}

    /// Starts every action queued so far; what they queue in turn waits for the next run.
    void RunAll()
    {
        auto actions = std::move(Actions);
        Actions.clear();
        for (auto& action : actions)
        {
            action->ExecuteAsync().Forget();
        }
    }

    std::vector<std::unique_ptr<Morvik::IStartupAction>> Actions;
};

} // namespace MorvikTest
