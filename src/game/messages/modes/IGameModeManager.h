#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "game/messages/modes/GameModeData.h"

#include <memory>

namespace Morvik
{

/// Asks which game mode is current.
struct CGetCurrentGameModeDataRequest
{
};

struct CGetCurrentGameModeDataResponse
{
    explicit CGetCurrentGameModeDataResponse(std::shared_ptr<IGameModeData> currentGameMode) : CurrentGameMode(std::move(currentGameMode))
    {
    }

    /// The mission being played, or null.
    std::shared_ptr<CGamePlayMode> GamePlayMode() const { return std::dynamic_pointer_cast<CGamePlayMode>(CurrentGameMode); }
    /// The main menu, or null.
    std::shared_ptr<CMainMenuGameMode> MainMenuMode() const { return std::dynamic_pointer_cast<CMainMenuGameMode>(CurrentGameMode); }

    std::shared_ptr<IGameModeData> CurrentGameMode;
};

/// Knows the current game mode.
class IGameModeManager
{
public:
    virtual ~IGameModeManager() = default;

    virtual const std::shared_ptr<IGameModeData>& CurrentGameModeData() const = 0;
    virtual bool IsGameModeActive(EGameMode mode) const = 0;

    /// The current mode as T; null when there is none, CCastError when it is of another class.
    template <class T>
    std::shared_ptr<T> GetGameModeData() const
    {
        const auto& current = CurrentGameModeData();
        if (!current)
        {
            return nullptr;
        }
        auto cast = std::dynamic_pointer_cast<T>(current);
        if (!cast)
        {
            throw Platform::CCastError(Platform::Format("the current game mode is not a {0}", Platform::TypeName<T>()));
        }
        return cast;
    }
};

} // namespace Morvik
