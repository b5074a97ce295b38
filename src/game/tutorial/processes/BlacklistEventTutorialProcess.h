#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "game/tutorial/processes/BaseLiveEventTutorialProcess.h"

namespace Morvik
{

/// The blacklist event's first meeting on the map: its own commentator, the hand on the live-event icon, then, once
/// the event's menu has opened, its explanation and after it the main reward's tier dialog. The blacklist's contracts
/// count nothing until this is done. Offline the icon can only say so: that tap ends the run once its tooltip has
/// been read. The event's end calls the run off: its last days are only for claiming what was won.
class CBlacklistEventTutorialProcess final : public CBaseLiveEventTutorialProcess
{
public:
    static constexpr const char* Commentator = "Tutorial.BlacklistEvent.Commentator";
    static constexpr float OfflineFinishDelayInSeconds = 2.0f;

    ServerData::ETutorialType Type() const override;
    void Initialize() override;

protected:
    ServerData::ELiveEvent EventKind() const override { return ServerData::ELiveEvent::BlacklistEvent; }
    const char* CommentatorKey() const override { return Commentator; }
    bool UsesBlacklistCharacter() const override { return true; }
    void QueueScript() override;
    bool CanCancel(const OrvaneEngine::IEventBusSignal* signal) override;

private:
    void OpenExplanationMenu();
    void OpenRewardDialog();
    void OnTrayIconClickedOffline();
    Platform::CTask<> FinishAfterOfflineTooltipAsync(Platform::CCancellationToken token);
};

} // namespace Morvik
