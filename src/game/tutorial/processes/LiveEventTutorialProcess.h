#pragma once

#include "game/tutorial/processes/BaseLiveEventTutorialProcess.h"

namespace Morvik
{

/// The holiday event's first meeting on the map: the spotter, the hand on the live-event icon, then, as the event's
/// tab opens, the event's explanation and after it the exclusive reward it plays for.
class CLiveEventTutorialProcess final : public CBaseLiveEventTutorialProcess
{
public:
    static constexpr const char* Commentator = "Tutorial.LiveEvent.Commentator";

    ServerData::ETutorialType Type() const override;

protected:
    ServerData::ELiveEvent EventKind() const override { return ServerData::ELiveEvent::ChristmasEvent; }
    const char* CommentatorKey() const override { return Commentator; }
    void QueueScript() override;

private:
    void OpenExplanationMenu();
    void OpenExclusivePopUpRewardMenu();
};

} // namespace Morvik
