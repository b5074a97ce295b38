/*
 * Sends only steps above the last one sent, which starts from the preferences or from 0, so a new
 * funnel's first step must be at least 1.
 */
#include "engine/analytics/AnalyticsFunnel.h"

#include "engine/services/PlayerPrefs.h"

namespace OrvaneEngine::Analytics
{

// _currentValue reads the member _eventKey, which is declared before it and therefore already set.
CBaseAnalyticsFunnel::CBaseAnalyticsFunnel(std::string eventKey, IAnalytics& analytics)
    : _analytics(analytics),
      _eventKey(std::move(eventKey)),
      _currentValue(std::make_shared<const SFunnelStepInt>(CPlayerPrefs::GetInt(_eventKey, 0)))
{
}

void CBaseAnalyticsFunnel::Send(std::shared_ptr<const IFunnelStep> step)
{
    if (step->Step() <= _currentValue->Step())
    {
        return;
    }
    CAnalyticsParameters parameters;
    parameters.Insert("StepName", step->StepName());
    parameters.Insert("Step", std::int64_t{step->Step()});
    _analytics.SendData(_eventKey, parameters);
    // Kept in memory only: the preferences reach the disk on their own save.
    CPlayerPrefs::SetInt(_eventKey, step->Step());
    // Comes last because the move empties step.
    _currentValue = std::move(step);
}

void CStrictAnalyticsFunnel::Send(std::shared_ptr<const IFunnelStep> step)
{
    // After step 3, step 4 passes and step 5 is dropped.
    if (step->Step() == CurrentValue().Step() + 1)
    {
        CBaseAnalyticsFunnel::Send(std::move(step));
    }
}

} // namespace OrvaneEngine::Analytics
