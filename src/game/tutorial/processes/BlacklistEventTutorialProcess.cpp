#include "game/tutorial/processes/BlacklistEventTutorialProcess.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/tutorial/processes/MenuConditions.h"

namespace Morvik
{

ServerData::ETutorialType CBlacklistEventTutorialProcess::Type() const
{
    return ServerData::ETutorialType::BlacklistEvent;
}

void CBlacklistEventTutorialProcess::Initialize()
{
    EventBus().Subscribe<CBlacklistTutorialTrayIconOfflineSignal>(*this, [this](const CBlacklistTutorialTrayIconOfflineSignal&)
                                                                  { OnTrayIconClickedOffline(); });
    CBaseLiveEventTutorialProcess::Initialize();
}

void CBlacklistEventTutorialProcess::QueueScript()
{
    using OrvaneEngine::CMenuCloseStartSignal;
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { TargetHandOnTrayIcon(); })
        // The event's menu has opened from the icon, its own opening played out.
        .AddTask<OrvaneEngine::CMenuOpenEndSignal>(ForMenus<OrvaneEngine::CMenuOpenEndSignal>({EMenuId::BlacklistEventMenu}),
                                                   [this] { OpenExplanationMenu(); })
        .AddTask<CMenuCloseStartSignal>(ForMenus<CMenuCloseStartSignal>({EMenuId::ExplanationMenu}), [this] { OpenRewardDialog(); })
        // The tier dialog's closing ends the run; so does the event menu's, should the dialog not have come.
        .AddTask<CMenuCloseStartSignal>(
            ForMenus<CMenuCloseStartSignal>({EMenuId::BlacklistEventRewardDialogMenu, EMenuId::BlacklistEventMenu}),
            [this] { FinishTutorial(); });
}

bool CBlacklistEventTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    // Ended, the event stays on the map for its last claims, but the hand would lead into contracts that count nothing
    // and a track that can grow no more.
    if (const auto* ended = dynamic_cast<const CLiveEventEndedSignal*>(signal))
    {
        return State() == ETutorialStateId::Running && ended->LiveEvent && ended->LiveEvent->EventId() == EventKind();
    }
    return CBaseLiveEventTutorialProcess::CanCancel(signal);
}

void CBlacklistEventTutorialProcess::OpenExplanationMenu()
{
    SendTutorialFunnel("Open Explanation Menu");
    UnlockInput();
    HideTutorialViewElements();
    EventBus().Send(COpenExplanationMenuSignal(EHintType::LiveEventBlacklist));
}

void CBlacklistEventTutorialProcess::OpenRewardDialog()
{
    SendTutorialFunnel("Open Reward Dialog");
    EventBus().Send(COpenMenuSignal(EMenuId::BlacklistEventRewardDialogMenu, false));
}

void CBlacklistEventTutorialProcess::OnTrayIconClickedOffline()
{
    if (State() != ETutorialStateId::Running)
    {
        return;
    }
    SendTutorialFunnel("Tray Icon Clicked Offline");
    FinishAfterOfflineTooltipAsync(CT()).Forget();
}

Platform::CTask<> CBlacklistEventTutorialProcess::FinishAfterOfflineTooltipAsync(Platform::CCancellationToken token)
{
    // Nothing takes a touch while the tooltip is read.
    UnlockInput();
    LockInput(true, {});
    HideTutorialViewElements();
    co_await Platform::Delay(OfflineFinishDelayInSeconds);
    // A run called off meanwhile (the event ended) has already let go of everything.
    if (token.IsCancellationRequested())
    {
        co_return;
    }
    FinishTutorial();
}

} // namespace Morvik
