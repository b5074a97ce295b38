#include "game/tutorial/processes/BlacklistEventTutorialProcess.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"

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
    AddSequence()
        .AddTask<CTutorialCommentatorHiddenSignal>([this] { TargetHandOnTrayIcon(); })
        // The event's menu has opened from the icon, its own opening played out.
        .AddTask<OrvaneEngine::CMenuOpenEndSignal>([this] { OpenExplanationMenu(); })
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { OpenRewardDialog(); })
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { FinishTutorial(); });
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
