#include "game/hostages/HostageCollection.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/hostages/Hostage.h"
#include "game/messages/gameplay/GameplayRequests.h"

#include <algorithm>

namespace Morvik
{

void CHostageCollection::Initialize()
{
    _eventBus->AddTaskHandler(this, &CHostageCollection::OnGetHostages);
    // Nobody is held in the scene until a mission that rescues them sets them up: a hostage left standing in a
    // mission without a rescue would fail it to a stray bullet.
    SetupMissionHostages({});
}

void CHostageCollection::SetupMissionHostages(std::span<const ServerData::EHostageId> hostageIds)
{
    for (const Platform::CRef<CHostage>& hostage : _hostages)
    {
        if (hostage)
        {
            hostage->Object().SetActive(std::ranges::find(hostageIds, hostage->HostageId()) != hostageIds.end());
        }
    }
}

std::vector<Platform::CRef<CHostage>> CHostageCollection::GetHostages(ServerData::EHostageId hostageId) const
{
    std::vector<Platform::CRef<CHostage>> hostages;
    for (const Platform::CRef<CHostage>& hostage : _hostages)
    {
        if (hostage && hostage->HostageId() == hostageId)
        {
            hostages.push_back(hostage);
        }
    }
    return hostages;
}

CGetHostagesResponse CHostageCollection::OnGetHostages(const CGetHostagesRequest&)
{
    return CGetHostagesResponse(Platform::CRef<CHostageCollection>(this));
}

REGISTER_COMPONENT(CHostageCollection);

} // namespace Morvik
