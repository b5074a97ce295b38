#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{

class IAppTeardown;
class IEventBus;

/// Ends the application in order, at most once.
class IExitAppHandler
{
public:
    virtual ~IExitAppHandler() = default;

    virtual bool IsExiting() const = 0;
    virtual void ExitApp() = 0;
};

/// Announces the reset without a context, then shuts the process down in frame-separated steps, ending with the
/// application quitting. Once exiting, by its first ExitApp, the application's quit or its own end, it stays so.
/// Its object is a root kept across scene loads and survives the shutdown.
class CExitAppHandler final : public Platform::CComponent, public IExitAppHandler, public OrvaneFramework::IConstructable
{
public:
    void Inject(IEventBus& eventBus, IAppTeardown& teardown);
    /// Makes its object a root that survives scene loads.
    void Construct() override;

    bool IsExiting() const override { return _isExiting || !IsAlive(); }
    void ExitApp() override;

protected:
    void OnApplicationQuit() override { _isExiting = true; }
    void OnDestroy() override { _isExiting = true; }

private:
    void Shutdown();
    Platform::CTask<> DoShutdown(Platform::CTask<> blankSceneLoaded);

    Platform::CServiceRef<IEventBus> _eventBus;
    Platform::CServiceRef<IAppTeardown> _teardown;
    bool _isExiting = false;
};

} // namespace OrvaneEngine
