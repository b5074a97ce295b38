#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/tutorial/ITutorialManager.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IMenuManager;
struct IEventBusSignal;
} // namespace OrvaneEngine

namespace Platform
{
class CContainer;
}

namespace Morvik
{

class CGameModeHudManager;
class CUserProvider;
class IGameModeManager;
class ITutorialsDatabase;
struct CDioramaMenuClosedSignal;
struct CGameModeLoadStartedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CTutorialCanceledSignal;
struct CTutorialCompletedSignal;
struct CTutorialsUpdatedSignal;

/// Decides which tutorial runs: at most one at a time. On each trigger signal it starts the startable tutorial of
/// the lowest type, remembers triggers that come while another runs and replays them once that one completes and
/// the screen is quiet, cancels the current one on the signals it accepts a cancel for, and records completions.
class CTutorialsManager final : public Platform::CLifetimeOwner,
                                public ITutorialManager,
                                public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CTutorialsManager();
    ~CTutorialsManager() override;

    /// The HUD and menu managers are optional: a scene without them counts as a quiet screen.
    void Inject(CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager, CUserProvider& userProvider,
                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IMenuManager* menuManager, Platform::CContainer& diContainer,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    ITutorialProcess* CurrentProcess() const override { return _currentProcess; }
    bool IsFollowUpEvaluationPending() const override { return _isReEvaluationPending; }
    bool IsRunning() const override;
    void SetFinishedProgress() override;

    const ITutorialsDatabase& Database() const { return *_database; }
    std::size_t PendingTriggers() const { return _pendingTriggerSignals.size(); }

private:
    struct SPendingTrigger
    {
        std::type_index Type;
        std::shared_ptr<const OrvaneEngine::IEventBusSignal> Signal;
    };

    template <class T>
    void SubscribeTrigger();
    void InitializeDatabase();
    void TryStartAvailableTutorialByPriority(const SPendingTrigger& trigger);
    void TryRememberMissedTrigger(const SPendingTrigger& trigger);
    bool TryStartTutorial(const SPendingTrigger& trigger);
    std::vector<ITutorialProcess*> TryGetAvailableProcess(const OrvaneEngine::IEventBusSignal* signal) const;
    void RememberPendingTrigger(const SPendingTrigger& trigger);
    void StartTutorialSequence(ITutorialProcess& process);
    void TryCancelCurrentTutorial(const OrvaneEngine::IEventBusSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);
    void OnTutorialCanceled(const CTutorialCanceledSignal& signal);
    void OnMenuCloseEnd();
    void OnMainMenuHudTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void TutorialsUpdated(const CTutorialsUpdatedSignal& signal);
    void OnDioramaMenuClosed(const CDioramaMenuClosedSignal& signal);
    void RetryOwedEvaluation();
    Platform::CTask<> ReEvaluateAfterCompletionAsync();
    bool IsPresentationSurfaceReady() const;
    void ReplayPendingTriggers();

    std::vector<SPendingTrigger> _pendingTriggerSignals;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    std::unique_ptr<ITutorialsDatabase> _database;
    Platform::CServiceRef<CUserProvider> _userProvider;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<Platform::CContainer> _diContainer;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isReEvaluationPending = false;
    ITutorialProcess* _currentProcess = nullptr;
};

} // namespace Morvik
