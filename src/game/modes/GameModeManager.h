#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/modes/GameModeData.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeLoadedSignal;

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

/// Follows the loaded signal: the mode it announces is the current one from then on. Until the first, the
/// placeholder is current.
class CGameModeManager final : public Platform::CLifetimeOwner,
                               public IGameModeManager,
                               public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CGameModeManager(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    const std::shared_ptr<IGameModeData>& CurrentGameModeData() const override { return _current; }
    bool IsGameModeActive(EGameMode mode) const override { return _current->Id() == mode; }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    CGetCurrentGameModeDataResponse OnGetCurrentGameModeData(const CGetCurrentGameModeDataRequest& request);

    OrvaneEngine::IEventBus& _eventBus;
    std::shared_ptr<IGameModeData> _current = std::make_shared<CNullGameMode>();
};

} // namespace Morvik
