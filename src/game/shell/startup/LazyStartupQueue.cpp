/*
 * Queues main-menu actions and runs them one at a time from the frame update. Bus signals and the
 * pause flag set states that CanProcess tests; when it finds no reason to wait,
 * ProcessQueuedActions sorts the queue and starts the first action the gate admits. Inject must
 * come before Initialize, which subscribes through the injected bus. Adding or finishing an action
 * announces the new count.
 */
#include "game/shell/startup/LazyStartupQueue.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/shell/startup/ILoadingScreen.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/shell/startup/StartupAction.h"

#include <algorithm>

namespace Morvik
{

void CLazyStartupQueue::Inject(IPresentationGate& presentationGate, ILoadingScreen& loadingScreen, OrvaneEngine::IMenuManager& menuManager,
                               OrvaneEngine::IEventBus& eventBus)
{
    _presentationGate = &presentationGate;
    _loadingScreen = &loadingScreen;
    _menuManager = &menuManager;
    _eventBus = &eventBus;
}

void CLazyStartupQueue::Initialize()
{
    _eventBus->Subscribe(this, &CLazyStartupQueue::OnLoadStarted);
    _eventBus->Subscribe(this, &CLazyStartupQueue::OnLoaded);
    _eventBus->Subscribe(this, &CLazyStartupQueue::OnStartupQueueStarted);
    _eventBus->Subscribe(this, &CLazyStartupQueue::OnStartupQueueCompleted);
}

void CLazyStartupQueue::AddAction(std::unique_ptr<IStartupAction> action)
{
    _actionsToExecute.push_back(std::move(action));
    SendCount();
}

bool CLazyStartupQueue::CanProcess(std::string& reason) const
{
    reason.clear();
    // The first match wins, so a paused queue behind an open menu reports only "_paused".
    if (_isPaused)
    {
        reason = "_paused";
    }
    else if (_loadingCurtainVisible || _loadingScreen->IsActive())
    {
        reason = "_fullScreenOverlayActive";
    }
    else if (_menuManager->IsActive())
    {
        reason = "_menuManager.IsActive";
    }
    else if (_blockingActionInProgress)
    {
        reason = "_blockingActionInProgress";
    }
    else if (_morvikStartupQueueProcessing)
    {
        reason = "_morvikStartupQueueProcessing";
    }
    return reason.empty();
}

void CLazyStartupQueue::Update()
{
    // Before Inject there are no services for CanProcess to ask.
    if (!_eventBus)
    {
        return;
    }
    std::string reason;
    if (CanProcess(reason))
    {
        ProcessQueuedActions().Forget();
    }
}

Platform::CTask<> CLazyStartupQueue::ProcessQueuedActions()
{
    if (_actionsToExecute.empty())
    {
        co_return;
    }
    if (_actionsToExecute.size() > 1)
    {
        // Stable, so equal priorities keep the order in which they were added: 5, 1, 5 becomes 1,
        // the first 5, the second 5.
        Platform::StableSort(_actionsToExecute, [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    }
    IStartupAction* chosen = nullptr;
    // A refused action does not hold up those behind it: if the gate refuses a secondary action of
    // priority 1 but admits a priority presentation of 3, the latter runs.
    for (const auto& action : _actionsToExecute)
    {
        const bool allowed =
            action->IsPriorityPresentation() ? _presentationGate->CanPresentPriority() : _presentationGate->CanPresentSecondary();
        if (allowed)
        {
            chosen = action.get();
            break;
        }
    }
    if (!chosen)
    {
        co_return;
    }
    // Set before the action starts, so that Update cannot start a second one while this one is
    // suspended.
    _blockingActionInProgress = true;
    // However the action ends, it leaves the queue and the next one may run.
    Platform::CScopeGuard done(
        [this, chosen]
        {
            _blockingActionInProgress = false;
            // The action stays queued while it runs, so the count includes it. An AddAction
            // meanwhile may move the vector's storage but not the action itself, so the pointer
            // still finds it.
            std::erase_if(_actionsToExecute, [chosen](const auto& action) { return action.get() == chosen; });
            SendCount();
        });
    co_await chosen->ExecuteAsync();
}

void CLazyStartupQueue::SendCount()
{
    // An action added before Inject is queued without an announcement.
    if (_eventBus)
    {
        _eventBus->Send(CLazyTasksCountChangedSignal(ActionsToExecute()));
    }
}

void CLazyStartupQueue::OnLoadStarted(const CGameModeLoadStartedSignal&)
{
    _loadingCurtainVisible = true;
}

void CLazyStartupQueue::OnLoaded(const CGameModeLoadedSignal&)
{
    _loadingCurtainVisible = false;
}

void CLazyStartupQueue::OnStartupQueueStarted(const CMorvikStartupQueueStartedSignal&)
{
    _morvikStartupQueueProcessing = true;
}

void CLazyStartupQueue::OnStartupQueueCompleted(const CMorvikStartupQueueCompletedSignal&)
{
    _morvikStartupQueueProcessing = false;
}

REGISTER_COMPONENT(CLazyStartupQueue);

} // namespace Morvik
