/*
 * Reports one offered advert per Refresh call while the probe finds the button visible.
 */
#include "game/ui/buttons/ButtonAdOpportunityReporter.h"

#include "game/shell/RewardedAdOpportunityAggregator.h"

namespace Morvik
{

void CButtonAdOpportunityReporter::Refresh()
{
    if (_visibilityProbe.IsVisible())
    {
        _opportunityAggregator.ReportOffered();
    }
}

} // namespace Morvik
