#include "game/tutorial/BaseTutorialProcess.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/values/ETutorialType.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/shell/startup/IPresentationGate.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

CBaseTutorialProcess::CBaseTutorialProcess() = default;

CBaseTutorialProcess::~CBaseTutorialProcess()
{
    if (_eventSystem && _currentLockInput && _isLockAdded)
    {
        _eventSystem->RemoveInputLocker(*_currentLockInput);
    }
}

void CBaseTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                  ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                  OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _rectsProvider = &rectsProvider;
    _presentationGate = presentationGate;
    _tutorialManager = &tutorialManager;
    _eventSystem = &eventSystem;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CBaseTutorialProcess::Initialize()
{
    _sequencesManager = std::make_unique<CTutorialSequencesManager>([this] { OnSequenceStarted(); },
                                                                    [this](bool isSkipped) { OnSequenceCompleted(isSkipped); });
    RefreshState();
    QueueScript();
}

void CBaseTutorialProcess::RefreshState()
{
    SetState(_user->Progress().Tutorial().IsComplete(Type(), 1) ? ETutorialStateId::Finished : ETutorialStateId::NotStarted);
}

bool CBaseTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal*)
{
    if (IsMainMenuTutorial() && _presentationGate && _presentationGate->IsPriorityPopupPending())
    {
        return false;
    }
    return State() == ETutorialStateId::NotStarted;
}

void CBaseTutorialProcess::Start()
{
    _cancellationTokenSource = _ctsProvider->GetNewLinkedCts();
    // The first task's wait begins inside this call, while the state is still NotStarted.
    _sequencesManager->StartProcess(_cancellationTokenSource->Token());
    SetState(ETutorialStateId::Running);
    SendTutorialFunnel(StartStepName);
}

bool CBaseTutorialProcess::TryCancelProgress(const OrvaneEngine::IEventBusSignal* signal)
{
    if (!CanCancel(signal))
    {
        return false;
    }
    Cancel();
    return true;
}

bool CBaseTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    if (!signal)
    {
        return false;
    }
    if (const auto* loadStarted = dynamic_cast<const CGameModeLoadStartedSignal*>(signal))
    {
        return loadStarted->GameMode && loadStarted->GameMode->Id() == EGameMode::None;
    }
    if (dynamic_cast<const CTutorialsUpdatedSignal*>(signal))
    {
        return State() == ETutorialStateId::Running;
    }
    return false;
}

void CBaseTutorialProcess::Cancel()
{
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    SetState(ETutorialStateId::NotStarted);
    // The interrupted sequence is gone and the ones behind it half-used: the next start begins the script again.
    _sequencesManager->Clear();
    QueueScript();
    // A cancelled tutorial leaves no lock and no pointer behind it.
    UnlockInput();
    HideTutorialViewElements();
    _eventBus->Send(CTutorialCanceledSignal(Type()));
}

void CBaseTutorialProcess::FinishTutorial()
{
    if (State() == ETutorialStateId::Finished)
    {
        return;
    }
    SetState(ETutorialStateId::Finished);
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
    }
    _tutorialManager->SetFinishedProgress();
    HideTutorialViewElements();
    UnlockInput();
}

ITutorialSequence& CBaseTutorialProcess::AddSequence(std::function<bool()> skipCondition)
{
    auto sequence = std::make_unique<CTutorialSequence>(
        *_eventBus,
        [this]
        {
            ++_tasksActed;
            OnTaskStarted();
        },
        [this] { OnTaskCompleted(); }, std::move(skipCondition));
    ITutorialSequence& added = *sequence;
    _sequencesManager->AddSequence(std::move(sequence));
    return added;
}

void CBaseTutorialProcess::LockInput(const std::vector<Platform::CRectTransform*>& allowed)
{
    LockInput(true, allowed);
}

void CBaseTutorialProcess::LockInput(bool blockBackButton, const std::vector<Platform::CRectTransform*>& allowed)
{
    auto objects = std::make_shared<CInputLock::CAllowedObjects>();
    for (auto* rect : allowed)
    {
        if (rect)
        {
            objects->emplace_back(&rect->Object());
        }
    }
    if (_currentLockInput && _isLockAdded)
    {
        // Each lock is paired with its own unlock; one still held is released before its object is replaced, as
        // the event system must never hold a lock that no longer exists.
        _eventSystem->RemoveInputLocker(*_currentLockInput);
    }
    _currentLockInput = std::make_unique<CInputLock>(Platform::Format("TutorialProcess_{0}", Platform::EnumName(Type())),
                                                     EInputLockLayer::Tutorial, std::move(objects), blockBackButton);
    _eventSystem->AddInputLocker(*_currentLockInput);
    _isLockAdded = true;
    ++_locksTaken;
}

void CBaseTutorialProcess::UnlockInput()
{
    if (_currentLockInput && _isLockAdded)
    {
        _eventSystem->RemoveInputLocker(*_currentLockInput);
        _isLockAdded = false;
    }
}

bool CBaseTutorialProcess::HasInputLock() const
{
    return _currentLockInput && _isLockAdded;
}

void CBaseTutorialProcess::HideTutorialViewElements()
{
    _eventBus->Send(CHideTutorialHandSignal{});
    _eventBus->Send(CHideTutorialHighlightSignal{});
}

void CBaseTutorialProcess::ShowPointers(OrvaneEngine::IEventBus& eventBus, Platform::CRectTransform& rect,
                                        const STutorialPointers& pointers)
{
    eventBus.Send(CShowTutorialHighlightSignal(rect, ETutorialHighlightRectType::Rectangle)
                      .SetSizeOffset(pointers.HighlightSizeOffset.x, pointers.HighlightSizeOffset.y)
                      .SetAnchoredOffset(pointers.HighlightOffset.x, pointers.HighlightOffset.y));
    eventBus.Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(rect))
                      .SetAnchoredOffset(pointers.HandOffset.x, pointers.HandOffset.y)
                      .SetClockwiseHandRotation(pointers.HandRotation));
}

Platform::CTask<> CBaseTutorialProcess::PointAtPressable(ETutorialRect id, Platform::vec2 highlightSizeOffset, Platform::vec2 handOffset)
{
    return PointAtPressable(id, STutorialPointers{.HighlightSizeOffset = highlightSizeOffset, .HandOffset = handOffset});
}

Platform::CTask<> CBaseTutorialProcess::PointAtPressable(ETutorialRect id, STutorialPointers pointers)
{
    const auto token = CT();
    const int step = _tasksActed;
    // The pointing belongs to the step that asked for it: it ends with the run, and once the script has acted again
    // (the control's screen opened by whatever way) it no longer points, waits or holds anything.
    auto over = [this, token, step]
    { return token.IsCancellationRequested() || State() != ETutorialStateId::Running || _tasksActed != step; };
    // A screen registers its controls when it is made, often before it shows them; a hidden icon takes no touch, so a
    // lock onto it would leave nothing to press.
    auto pressable = [this, id]
    {
        auto* rect = _rectsProvider->GetRect(id);
        return rect && rect->Object().ActiveInHierarchy() && Platform::CCanvasGroup::AllowsInteraction(rect->Object());
    };
    while (true)
    {
        co_await Platform::Until([&over, &pressable] { return over() || pressable(); });
        if (over())
        {
            co_return;
        }
        Platform::CRectTransform& rect = *_rectsProvider->GetRect(id);
        LockInput(true, {&rect});
        const int lock = _locksTaken;
        ShowPointers(*_eventBus, rect, pointers);
        // Held while the control can take the touch. One that hides or stops answering under the hand would leave
        // the player nothing to press: the lock and the pointers go until it is back. A lock the script has since
        // replaced or released is its own business.
        auto ours = [this, lock] { return _locksTaken == lock && HasInputLock(); };
        co_await Platform::Until([&over, &pressable, &ours] { return over() || !ours() || !pressable(); });
        if (over() || !ours())
        {
            co_return;
        }
        UnlockInput();
        HideTutorialViewElements();
    }
}

void CBaseTutorialProcess::SendTutorialFunnel(const std::string& stepName)
{
    ++_tutorialFunnelProgress;
    _eventBus->Send(CTutorialFunnelAnalyticsSignal(Type(), stepName, _tutorialFunnelProgress));
}

Platform::CCancellationToken CBaseTutorialProcess::CT() const
{
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : Platform::CCancellationToken::None();
}

} // namespace Morvik
