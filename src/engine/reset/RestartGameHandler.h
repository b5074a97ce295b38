#pragma once

#include <memory>

namespace OrvaneEngine
{

class IEventBus;
class IRestartGameContext;

/// Restarts the running game into its base scene, so that the whole boot runs again.
class IRestartGameHandler
{
public:
    virtual ~IRestartGameHandler() = default;
    virtual void RestartGame(std::shared_ptr<const IRestartGameContext> context) = 0;
};

/// Announces the reset with the restart's context and then loads the base scene, which the game supplies.
/// A reset listener's exception reaches the caller, and the base scene is then not loaded.
class CBaseRestartGameHandler : public IRestartGameHandler
{
public:
    explicit CBaseRestartGameHandler(IEventBus& eventBus);

    void RestartGame(std::shared_ptr<const IRestartGameContext> context) override;

protected:
    virtual void LoadBaseScene() = 0;

    IEventBus& _eventBus;
};

} // namespace OrvaneEngine
