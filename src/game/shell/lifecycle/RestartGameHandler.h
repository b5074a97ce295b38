#pragma once

#include "engine/reset/ResetGameSignal.h"
#include "engine/reset/RestartGameHandler.h"

namespace Morvik
{

class CSceneManager;

/// What the game's restart tells the reset's listeners.
class CRestartGameContext final : public OrvaneEngine::IRestartGameContext
{
public:
    explicit CRestartGameContext(bool isDailyRestart) : IsDailyRestart(isDailyRestart) {}

    /// The only restart the game makes, after an account deletion, is not the daily one; nothing reads it.
    bool IsDailyRestart;
};

/// Restarts the whole game: announces the reset, which cancels every running game task, and loads the connecting
/// scene again, so the boot runs again.
class CRestartGameHandler final : public OrvaneEngine::CBaseRestartGameHandler
{
public:
    CRestartGameHandler(OrvaneEngine::IEventBus& eventBus, CSceneManager& sceneManager)
        : CBaseRestartGameHandler(eventBus), _sceneManager(sceneManager)
    {
    }

protected:
    void LoadBaseScene() override;

private:
    CSceneManager& _sceneManager;
};

} // namespace Morvik
