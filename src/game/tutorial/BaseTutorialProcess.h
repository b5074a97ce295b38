#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/tutorial/sequences/TutorialSequencesManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CInputLock;
class CUser;
class IPresentationGate;
class ITutorialManager;
class ITutorialRectsProvider;
enum class ETutorialRect : int;

/// Where the pointers stand around a control, in canvas units from its centre: how much larger than the control the
/// frame is and how far it is moved, where the fingertip lands and how far the hand is turned clockwise.
struct STutorialPointers
{
    Platform::vec2 HighlightSizeOffset{0.0f};
    Platform::vec2 HighlightOffset{0.0f};
    Platform::vec2 HandOffset{0.0f};
    float HandRotation = 0.0f;
};

/// The base of every tutorial: its state from the player's progress, the default rules for starting and
/// cancelling, its script run under a token of its own, and a small toolkit (an input lock on the tutorial layer,
/// hiding the hand and the highlight, funnel steps, completion). A derived class names its type, queues its script
/// in QueueScript and subscribes to what it watches in Initialize.
class CBaseTutorialProcess : public Platform::CLifetimeOwner,
                             public ITutorialProcess,
                             public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    static constexpr const char* StartStepName = "StartTutorial";

    /// Shows the highlight frame and the hand on a control, placed as given.
    static void ShowPointers(OrvaneEngine::IEventBus& eventBus, Platform::CRectTransform& rect, const STutorialPointers& pointers);

    CBaseTutorialProcess();
    ~CBaseTutorialProcess() override;

    /// The presentation gate is optional: without one no main-menu pop-up is ever pending.
    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user);

    int Priority() const override { return 0; }
    virtual bool IsMainMenuTutorial() const { return true; }

    /// Called once, by the tutorial database, right after injection.
    virtual void Initialize();
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;
    bool TryCancelProgress(const OrvaneEngine::IEventBusSignal* signal) override;
    void RefreshState() override;

    int FunnelProgress() const { return _tutorialFunnelProgress; }
    bool HasInputLock() const;

protected:
    virtual void SetState(ETutorialStateId state) = 0;
    virtual bool CanCancel(const OrvaneEngine::IEventBusSignal* signal);
    virtual void Cancel();
    virtual void FinishTutorial();
    /// Queues the process's whole script. Initialize calls it, and so does a cancel, so that the next start runs
    /// the script from its beginning rather than what the interrupted run left behind.
    virtual void QueueScript() {}
    virtual void OnSequenceStarted() {}
    virtual void OnSequenceCompleted(bool /*isSkipped*/) {}
    virtual void OnTaskStarted() {}
    virtual void OnTaskCompleted() {}

    ITutorialSequence& AddSequence(std::function<bool()> skipCondition = {});
    void LockInput(const std::vector<Platform::CRectTransform*>& allowed);
    void LockInput(bool blockBackButton, const std::vector<Platform::CRectTransform*>& allowed);
    void UnlockInput();
    void HideTutorialViewElements();
    /// Waits for the control to be there to press (registered, shown, not under a locked group), then lets only it
    /// take a touch, with a rectangle highlight and the hand on it; should the control stop taking touches, the lock
    /// and the pointers go until it is back. It ends with the run, and once the script's next task has acted.
    Platform::CTask<> PointAtPressable(ETutorialRect id, Platform::vec2 highlightSizeOffset, Platform::vec2 handOffset);
    Platform::CTask<> PointAtPressable(ETutorialRect id, STutorialPointers pointers);
    void SendTutorialFunnel(const std::string& stepName);

    Platform::CCancellationToken CT() const;
    CUser& User() const { return *_user; }
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }
    ITutorialManager& TutorialManager() const { return *_tutorialManager; }
    ITutorialRectsProvider& RectsProvider() const { return *_rectsProvider; }

private:
    std::unique_ptr<CTutorialSequencesManager> _sequencesManager;
    Platform::CServiceRef<IPresentationGate> _presentationGate;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _currentLockInput;
    bool _isLockAdded = false;
    /// Counted so that a pointing can tell whether the script has moved on and whether the lock is still its own.
    int _tasksActed = 0;
    int _locksTaken = 0;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    int _tutorialFunnelProgress = 0;
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<ITutorialRectsProvider> _rectsProvider;
};

} // namespace Morvik
