/*
 * Counts pinches in a mission and, on the second, freezes the game behind a commentator's advice.
 * CanBeStarted does the counting, the start of a mission resets it, and Start freezes the game.
 * The queued script then waits for a menu to finish closing, which unfreezes the game and finishes
 * the tutorial.
 */
#include "game/tutorial/processes/OneFingerRecommendedTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void COneFingerRecommendedTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                                  ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                                  OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                                  IGameModeManager& gameModeManager)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _gameModeManager = &gameModeManager;
}

ServerData::ETutorialType COneFingerRecommendedTutorialProcess::Type() const
{
    return ServerData::ETutorialType::OneFingerRecommended;
}

void COneFingerRecommendedTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    EventBus().Subscribe(this, &COneFingerRecommendedTutorialProcess::OnMissionStart);
}

void COneFingerRecommendedTutorialProcess::QueueScript()
{
    AddSequence().AddTask<OrvaneEngine::CMenuCloseEndSignal>([this] { OnMenuCloseEndSignal(); });
}

void COneFingerRecommendedTutorialProcess::OnMissionStart(const CMissionStartSignal&)
{
    if (State() != ETutorialStateId::Finished)
    {
        // A first pinch in one mission and another in the next do not add up to two. Once the
        // tutorial is finished the count no longer matters.
        _countDoubleTouches = 0;
    }
}

bool COneFingerRecommendedTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    // These tests come before the count, so a pinch outside gameplay, or one that the base
    // refuses, is not counted. Past them the call changes state: the first pinch takes the count
    // from 0 to 1 and is refused, the second takes it to 2 and starts the tutorial. Asking twice
    // about one pinch would count it twice.
    if (!CBaseTutorialProcess::CanBeStarted(signal) || !dynamic_cast<const CPinchStartSignal*>(signal) ||
        !_gameModeManager->IsGameModeActive(EGameMode::GamePlay))
    {
        return false;
    }
    // The first pinch of a mission may be a slip; the second one is a habit worth a word.
    return ++_countDoubleTouches > 1;
}

void COneFingerRecommendedTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    SendTutorialFunnel(ShowDialogStep);
    EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Small, "Tutorial.OneFingerRecommended", true, 2.0f, false));
    EventBus().Send(CSetFreezeStateSignal(true));
}

void COneFingerRecommendedTutorialProcess::OnMenuCloseEndSignal()
{
    // Undoes the freeze that Start set; finishing without it would leave the mission standing
    // still.
    EventBus().Send(CSetFreezeStateSignal(false));
    FinishTutorial();
}

} // namespace Morvik
