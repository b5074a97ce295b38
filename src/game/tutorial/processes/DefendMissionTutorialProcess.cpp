/*
 * Leads the player along a chain of signal-driven steps: a commentator's line first, then a hand
 * that moves from one on-screen target to the next. Initialize queues the chain, CanBeStarted
 * picks the signal that opens the run, and Start shows the commentator, whose dismissal sets the
 * sequence going. The pointing steps share PointAt, which takes an input lock on its target; the
 * following pointing step releases that lock before it asks for its own.
 */
#include "game/tutorial/processes/DefendMissionTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

ServerData::ETutorialType CDefendMissionTutorialProcess::Type() const
{
    return ServerData::ETutorialType::DefendMission;
}

void CDefendMissionTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    // Each action runs when its signal arrives, so the order here has to match the order in which
    // the hand leads the player.
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { ShowHandOnMissionButton(); })
        .AddTask<CMainMenuHudTabSwitchedSignal>([this] { TargetOnGpsMarker(); })
        .AddTask<COnMissionTypeChangedSignal>([this] { TargetOnPlayButton(); })
        .AddTask<CMissionPlayButtonClicked>([this] { FinishTutorial(); });
}

bool CDefendMissionTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    // The cast gives null for any other signal, so a run the base class would allow still waits
    // for the shortage menu to open.
    return CBaseTutorialProcess::CanBeStarted(signal) && dynamic_cast<const CNotEnoughCurrenciesMenuOpenedSignal*>(signal) != nullptr;
}

void CDefendMissionTutorialProcess::Start()
{
    CBaseTutorialProcess::Start();
    ShowDialog();
}

void CDefendMissionTutorialProcess::ShowDialog()
{
    SendTutorialFunnel("Show Dialog");
    EventBus().Send(CSetTutorialCommentatorSignal(ETutorialCommentatorType::Small, "Tutorial.DefendMission", true, 0.0f, false));
}

void CDefendMissionTutorialProcess::ShowHandOnMissionButton()
{
    SendTutorialFunnel("Focus on Mission Button");
    PointAt(ETutorialRect::NotEnoughCurrenciesMenuMissionButton, ETutorialHighlightRectType::Rectangle, {120, 80}, {40, -80});
}

void CDefendMissionTutorialProcess::TargetOnGpsMarker()
{
    // Released before the new rect is looked up: if PointAt then finds no marker and returns
    // early, touches are not left tied to the mission button.
    UnlockInput();
    PointAt(ETutorialRect::DefenceMapMarker, ETutorialHighlightRectType::Circle, {40, 40}, {50, -60});
}

void CDefendMissionTutorialProcess::TargetOnPlayButton()
{
    UnlockInput();
    // The numbers reach PointAt as a size offset of 120 by 40 for the highlight and an anchored
    // offset of (205, -50) for the hand, much further sideways than the 40 and 50 used for the
    // earlier targets.
    PointAt(ETutorialRect::MainMenuPlayButton, ETutorialHighlightRectType::Rectangle, {120, 40}, {205, -50});
}

void CDefendMissionTutorialProcess::PointAt(ETutorialRect rect, ETutorialHighlightRectType shape, Platform::vec2 sizeOffset,
                                            Platform::vec2 handOffset)
{
    // The lookup comes before the lock, so a missing rect skips lock, highlight and hand together.
    Platform::CRectTransform* target = RectsProvider().GetRect(rect);
    if (!target)
    {
        return;
    }
    LockInput(true, {target});
    EventBus().Send(CShowTutorialHighlightSignal(*target, shape).SetSizeOffset(sizeOffset.x, sizeOffset.y));
    EventBus().Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(*target)).SetAnchoredOffset(handOffset.x, handOffset.y));
}

} // namespace Morvik
