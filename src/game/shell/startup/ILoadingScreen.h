#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"

#include <functional>
#include <string>

namespace Morvik
{

/// Which layout the loading screen shows: the game's first load, or a later change of game mode.
enum class ELoadingScreenMode : int
{
    None = 0,
    LoadGameScreen = 1,
    LoadSceneScreen = 2,
};
ENUM_NAMES(ELoadingScreenMode, None, LoadGameScreen, LoadSceneScreen)

/// The curtain over a game-mode load, as the game loader drives it.
class ILoadingScreen
{
public:
    virtual ~ILoadingScreen() = default;

    /// From a show until its hide has finished.
    virtual bool IsActive() const = 0;
    /// Up at once, at full opacity, with the bar at zero.
    virtual void ShowInstant(ELoadingScreenMode mode) = 0;
    /// Fades in; blocks input from the start.
    virtual Platform::CTask<> ShowAsync(ELoadingScreenMode mode, Platform::CCancellationToken token) = 0;
    /// Waits for the steps it was sent and the bar, then fades out; always ends hidden and unlocked.
    virtual Platform::CTask<> HideAsync(Platform::CCancellationToken token) = 0;
    /// For a fault the game cannot get past: stays up for good, with the message in place of the bar and one button,
    /// the only thing left to touch, that calls quit.
    virtual void ShowFault(std::string message, std::function<void()> quit) = 0;
};

} // namespace Morvik
