#pragma once

#include "platform/core/tasks/Task.h"

#include <memory>

namespace Morvik
{

class IGameModeData;

/// Switches the game from one game mode to another.
class IGameLoader
{
public:
    virtual ~IGameLoader() = default;

    /// Runs the whole switch; the task ends when the new mode is active. A load that fails ends on the missing-files
    /// screen, and the task with a Platform::CReportedFailure.
    virtual Platform::CTask<> LoadGameModeAsync(std::shared_ptr<IGameModeData> gameModeData, bool showLoadingScreen) = 0;
};

/// Chooses and loads the mode the game starts in.
class IInitialGameModeLoader
{
public:
    virtual ~IInitialGameModeLoader() = default;

    virtual void LoadInitialGameMode() = 0;
};

} // namespace Morvik
