#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class ILoadingScreen;
class IPresentationGate;
class IStartupAction;
struct CGameModeLoadedSignal;
struct CGameModeLoadStartedSignal;
struct CMorvikStartupQueueCompletedSignal;
struct CMorvikStartupQueueStartedSignal;

/// Where main-menu pop-ups wait their turn.
class ILazyStartupQueue
{
public:
    virtual ~ILazyStartupQueue() = default;

    /// The number of queued actions.
    virtual int ActionsToExecute() const = 0;
    virtual void AddAction(std::unique_ptr<IStartupAction> action) = 0;
    /// Whether the queue may run an action now, and why not when it may not.
    virtual bool CanProcess(std::string& reason) const = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Runs the main menu's pop-ups one at a time, lowest priority first, and only while nothing else holds the screen:
/// no loading curtain or loading screen, no open menu, no running action, and not while the game's own main-menu
/// start-up runs. The main menu's gate decides whether a given action may show now; one it refuses waits.
class CLazyStartupQueue final : public Platform::CComponent, public ILazyStartupQueue, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IPresentationGate& presentationGate, ILoadingScreen& loadingScreen, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    int ActionsToExecute() const override { return static_cast<int>(_actionsToExecute.size()); }
    void AddAction(std::unique_ptr<IStartupAction> action) override;
    bool CanProcess(std::string& reason) const override;
    void SetPaused(bool paused) override { _isPaused = paused; }
    /// Nothing queued, nothing showing, and the main menu's own start-up over: no start-up pop-up is still to open.
    bool IsSettled() const { return _actionsToExecute.empty() && !_morvikStartupQueueProcessing; }

    /// Once per frame: runs the first allowed action when the queue may.
    void Update() override;

private:
    Platform::CTask<> ProcessQueuedActions();
    void SendCount();

    void OnLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnLoaded(const CGameModeLoadedSignal& signal);
    void OnStartupQueueStarted(const CMorvikStartupQueueStartedSignal& signal);
    void OnStartupQueueCompleted(const CMorvikStartupQueueCompletedSignal& signal);

    std::vector<std::unique_ptr<IStartupAction>> _actionsToExecute;
    Platform::CServiceRef<IPresentationGate> _presentationGate;
    Platform::CServiceRef<ILoadingScreen> _loadingScreen;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _morvikStartupQueueProcessing = false;
    bool _blockingActionInProgress = false;
    bool _loadingCurtainVisible = false;
    bool _isPaused = false;
};

} // namespace Morvik
