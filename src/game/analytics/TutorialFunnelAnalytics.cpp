/*
 * Turns each tutorial step signal into one "TutorialFunnel" event.
 */
#include "game/analytics/TutorialFunnelAnalytics.h"

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/messages/tutorial/TutorialSignals.h"

namespace Morvik
{

void CTutorialFunnelAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CTutorialFunnelAnalytics::OnTutorialStep);
}

void CTutorialFunnelAnalytics::OnTutorialStep(const CTutorialFunnelAnalyticsSignal& signal)
{
    // The parameter set is a member reused between events, so it is emptied first; otherwise
    // entries of the previous step would still be in it when the new ones are inserted.
    _parameters.Clear();
    _parameters.Insert("Type", Platform::EnumName(signal.TutorialType));
    _parameters.Insert("Step", std::int64_t{signal.StepNumber});
    _parameters.Insert("StepName", signal.StepName);
    _analytics.SendData("TutorialFunnel", _parameters);
}

} // namespace Morvik
