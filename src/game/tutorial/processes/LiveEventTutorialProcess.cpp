#include "game/tutorial/processes/LiveEventTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"

namespace Morvik
{

ServerData::ETutorialType CLiveEventTutorialProcess::Type() const
{
    return ServerData::ETutorialType::LiveEventTutorial;
}

void CLiveEventTutorialProcess::QueueScript()
{
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { TargetHandOnTrayIcon(); })
        // The event's tab starts opening from the icon: the explanation comes over it.
        .AddTask<OrvaneEngine::CMenuOpenStartSignal>([this] { OpenExplanationMenu(); })
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { OpenExclusivePopUpRewardMenu(); })
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { FinishTutorial(); });
}

void CLiveEventTutorialProcess::OpenExplanationMenu()
{
    UnlockInput();
    HideTutorialViewElements();
    EventBus().Send(COpenExplanationMenuSignal(EHintType::LiveEventChristmas));
}

void CLiveEventTutorialProcess::OpenExclusivePopUpRewardMenu()
{
    EventBus().Send(COpenMenuSignal(EMenuId::LiveEventExclusiveRewardMenu, false));
}

} // namespace Morvik
