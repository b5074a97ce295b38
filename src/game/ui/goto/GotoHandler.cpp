/*
 * Runs one go-to at a time through steps that derived handlers supply: ProcessAction stores the
 * callback, the payload and the token, locks input, and awaits OnProcess, whose waits read that
 * stored token.
 */
#include "game/ui/goto/GotoHandler.h"

#include "platform/core/tasks/Task.h"
#include "engine/events/EventBus.h"
#include "engine/utils/AsyncTaskHelper.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/goto/GoToManager.h"

namespace Morvik
{

using namespace Platform;

void CGotoHandlerCore::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    EventBus = &eventBus;
    User = &user;
}

CTask<> CGotoHandlerCore::ProcessAction(const IGoToSignal& signal, std::function<void()> onComplete, CCancellationToken token)
{
    // OnProcess takes no arguments, so what it needs must be in the members before it starts. The
    // callback is kept here, not called; a later go-to on this handler overwrites all three.
    OnComplete = std::move(onComplete);
    SetData(signal);
    Token = token;
    LockInput();
    // However the navigation ends, failed or cancelled too, input comes back; the failure still goes on.
    CScopeGuard unlock([this] { UnlockInput(); });
    co_await OnProcess();
}

CTask<> CGotoHandlerCore::OnProcess()
{
    return CompletedTask();
}

void CGotoHandlerCore::LockInput()
{
    _goToManager.LockInput();
}

void CGotoHandlerCore::UnlockInput()
{
    _goToManager.UnlockInput();
}

CTask<> CGotoHandlerCore::CloseAllMenus(float delay)
{
    EventBus->Send(CCloseAllMenusSignal{});
    co_await Wait(delay);
}

CTask<> CGotoHandlerCore::Wait(float seconds)
{
    return OrvaneEngine::CAsyncTaskHelper::GetDelayInSeconds(seconds, Token);
}

} // namespace Morvik
