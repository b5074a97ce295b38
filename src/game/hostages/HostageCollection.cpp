#include "game/hostages/HostageCollection.h"

#include "engine/events/EventBus.h"
#include "game/hostages/Hostage.h"
#include "game/messages/GameplayRequests.h"
#include "platform/content/Template.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace Morvik
{

void CHostage::SetupForMission()
{
    _isRescueRunning = false;
    _isFreed = false;
}

void CHostageCollection::Initialize()
{
    _eventBus->AddTaskHandler(this, &CHostageCollection::OnGetHostages);
}

void CHostageCollection::SetupMissionHostages(std::span<const ServerData::EHostageId> hostageIds)
{
    for (CHostage* hostage : Object().GetComponentsInChildren<CHostage>(true))
    {
        if (std::ranges::find(hostageIds, hostage->HostageId()) != hostageIds.end())
        {
            hostage->SetupForMission();
        }
    }
}

std::vector<Platform::CRef<CHostage>> CHostageCollection::GetHostages(ServerData::EHostageId hostageId) const
{
    std::vector<Platform::CRef<CHostage>> hostages;
    for (CHostage* hostage : Object().GetComponentsInChildren<CHostage>(true))
    {
        if (hostage->HostageId() == hostageId)
        {
            hostages.emplace_back(hostage);
        }
    }
    return hostages;
}

CGetHostagesResponse CHostageCollection::OnGetHostages(const CGetHostagesRequest&)
{
    return CGetHostagesResponse(Platform::CRef<CHostageCollection>(this));
}

REGISTER_COMPONENT(CHostage);
REGISTER_COMPONENT(CHostageCollection);

} // namespace Morvik
