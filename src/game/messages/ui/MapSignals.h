#pragma once

#include "engine/events/EventBusSignal.h"
#include "data/campaign/CampaignIds.h"

namespace Morvik
{

/// The kind of mission chosen on the map: the campaign's next mission, the defend mission or a duel.
struct COnMissionTypeChangedSignal final : OrvaneEngine::IEventBusSignal
{
    COnMissionTypeChangedSignal(ServerData::EMissionType missionType, bool isCampaignMission)
        : MissionType(missionType), IsCampaignMission(isCampaignMission)
    {
    }

    ServerData::EMissionType MissionType;
    /// A normal or boss mission of the campaign.
    bool IsCampaignMission;
};

/// Asks the map tab to count its button's badge again (a purchase may have changed it).
struct CMapTabContentRefreshMarkersTask
{
};

} // namespace Morvik
