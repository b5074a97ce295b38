#include "data/campaign/gameplay/ScopeZoomConfig.h"

namespace ServerData
{

CScopeZoomConfig::CScopeZoomConfig()
{
    // Display multiplier, real multiplier, by level from 1:
    AddZoomOption(1.0f, 1.0f);
    AddZoomOption(2.0f, 2.0f);
    AddZoomOption(3.0f, 3.0f);

    AddTutorialHandMission(EMissionId::AfghanistanHideout01Mission1, EMissionVariant::Variant1);
    AddTutorialHandMission(EMissionId::SiberiaArcticBase01Mission1, EMissionVariant::Variant7);

    Validate();
}

} // namespace ServerData
