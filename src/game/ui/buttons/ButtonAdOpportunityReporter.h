#pragma once

#include "game/ui/widgets/UiVisibilityProbe.h"

namespace Morvik
{

class CRewardedAdOpportunityAggregator;

/// Counts an advert button as a rewarded-advert opportunity in every frame it is on screen; its owner calls
/// Refresh once a frame.
class CButtonAdOpportunityReporter final
{
public:
    CButtonAdOpportunityReporter(CRewardedAdOpportunityAggregator& opportunityAggregator, Platform::CObject& buttonObject)
        : _opportunityAggregator(opportunityAggregator), _visibilityProbe(buttonObject)
    {
    }

    void Refresh();

private:
    CRewardedAdOpportunityAggregator& _opportunityAggregator;
    CUiVisibilityProbe _visibilityProbe;
};

} // namespace Morvik
