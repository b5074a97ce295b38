/*
 * Scripts the live event's introduction as a chain in which each menu's signal leads to the next
 * step. The hidden commentator brings the hand, the opening contracts menu brings the explanation,
 * and the explanation's closing brings the exclusive reward. The last step accepts the closing of
 * either the reward or the contracts menu, whichever comes first.
 */
#include "game/tutorial/processes/LiveEventTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/tutorial/processes/MenuConditions.h"

namespace Morvik
{

ServerData::ETutorialType CLiveEventTutorialProcess::Type() const
{
    return ServerData::ETutorialType::LiveEventTutorial;
}

void CLiveEventTutorialProcess::QueueScript()
{
    using OrvaneEngine::CMenuCloseStartSignal;
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { TargetHandOnTrayIcon(); })
        // The event's tab starts opening from the icon: the explanation comes over it.
        .AddTask<OrvaneEngine::CMenuOpenStartSignal>(ForMenus<OrvaneEngine::CMenuOpenStartSignal>({EMenuId::ContractsMenu}),
                                                     [this] { OpenExplanationMenu(); })
        .AddTask<CMenuCloseStartSignal>(ForMenus<CMenuCloseStartSignal>({EMenuId::ExplanationMenu}),
                                        [this] { OpenExclusivePopUpRewardMenu(); })
        // The reward's closing ends the run; so does the tab's, should the reward not have come.
        .AddTask<CMenuCloseStartSignal>(ForMenus<CMenuCloseStartSignal>({EMenuId::LiveEventExclusiveRewardMenu, EMenuId::ContractsMenu}),
                                        [this] { FinishTutorial(); });
}

// The lock and the pointers belong to the icon step, so both go before the explanation is
// requested; the player must be able to close it, as that closing is what moves the script on.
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
