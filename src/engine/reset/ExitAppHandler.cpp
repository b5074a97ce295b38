/*
 * Drives the exit as one guarded call followed by a coroutine that takes the teardown steps in
 * order. Inject must come before Construct, which already uses the teardown.
 */
#include "engine/reset/ExitAppHandler.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/reset/AppTeardown.h"
#include "engine/reset/ResetGameSignal.h"

namespace OrvaneEngine
{

REGISTER_COMPONENT(CExitAppHandler);

void CExitAppHandler::Inject(IEventBus& eventBus, IAppTeardown& teardown)
{
    _eventBus = &eventBus;
    _teardown = &teardown;
}

void CExitAppHandler::Construct()
{
    // Detached first, because the teardown's move takes a root object.
    Object().SetParent(nullptr);
    _teardown->KeepAcrossSceneLoads(Object());
}

void CExitAppHandler::ExitApp()
{
    if (IsExiting())
    {
        return;
    }
    // Set before the signal goes out, so a listener that calls ExitApp again returns at once.
    _isExiting = true;
    // A reset listener's exception reaches the caller, and the shutdown does not start.
    _eventBus->Send(CResetGameSignal());
    Shutdown();
}

void CExitAppHandler::Shutdown()
{
    _teardown->KillAllTweens();
    // Nothing awaits the shutdown task, so ExitApp can return before the steps have finished.
    DoShutdown(_teardown->LoadBlankScene()).Forget();
}

Platform::CTask<> CExitAppHandler::DoShutdown(Platform::CTask<> blankSceneLoaded)
{
    co_await blankSceneLoaded;
    // One step a frame, each ending at the end of its frame.
    co_await Platform::EndOfFrame();
    // Catches tweens started while the blank scene was loading, before their objects are
    // destroyed.
    _teardown->KillAllTweens();
    co_await Platform::EndOfFrame();
    // Keeps the handler's own object, since the remaining steps still run on this component.
    _teardown->DestroyAllSceneObjects(Object());
    co_await Platform::EndOfFrame();
    _teardown->DestroyPersistentScene(Object());
    co_await Platform::EndOfFrame();
    _teardown->UnloadAllBundles();
    co_await Platform::EndOfFrame();
    _teardown->DestroyProjectContext();
    co_await Platform::EndOfFrame();
    co_await _teardown->UnloadUnusedAssets();
    co_await Platform::EndOfFrame();
    _teardown->Quit();
}

} // namespace OrvaneEngine
