/*
 * Runs hostage rescues for the mission director. Setup collects the hostage ids from the mission's
 * rescue events, has the shared hostage collection prepare them and puts markers on them.
 * StartEvent then takes the hostages of one id as the current group and starts their rescue. From
 * there the freed signal drives the flow: when the whole group is free, the completion event fires
 * and the director can go on. Setup has to come before StartEvent, which finds its hostages
 * through the collection Setup fetched.
 */
#include "game/mission/events/HostageRescueEventController.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/missions/MissionEvent.h"
#include "game/hostages/Hostage.h"
#include "game/hostages/HostageCollection.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/targets/ShowAgent.h"

#include <algorithm>

namespace Morvik
{

void CHostageRescueEventController::Initialize()
{
    _eventBus.Subscribe(this, &CHostageRescueEventController::OnHostageFreed);
}

void CHostageRescueEventController::Setup(std::span<const ServerData::IMissionEvent* const> missionEvents)
{
    // Drops the previous mission's group, so a freed signal that comes before the next rescue
    // starts completes nothing.
    _missionHostages.clear();
    std::vector<ServerData::EHostageId> hostageIds;
    for (const ServerData::IMissionEvent* missionEvent : missionEvents)
    {
        if (const auto* rescue = dynamic_cast<const ServerData::CHostageRescueEvent*>(missionEvent))
        {
            // Two rescue events may name the same id; listing it once keeps its hostages from
            // being given a second marker.
            if (std::ranges::find(hostageIds, rescue->HostageId) == hostageIds.end())
            {
                hostageIds.push_back(rescue->HostageId);
            }
        }
    }
    // Missions without a rescue never ask the bus for the hostage collection.
    if (hostageIds.empty())
    {
        return;
    }
    _hostageCollection = _eventBus.ProcessTask<CGetHostagesRequest, CGetHostagesResponse>().value().HostageCollection;
    _hostageCollection->SetupMissionHostages(hostageIds);
    for (ServerData::EHostageId hostageId : hostageIds)
    {
        ShowMarkers(hostageId);
    }
}

void CHostageRescueEventController::ShowMarkers(ServerData::EHostageId hostageId)
{
    if (!_showAgentProvider || !_cameraController)
    {
        return;
    }
    for (const Platform::CRef<CHostage>& hostage : _hostageCollection->GetHostages(hostageId))
    {
        IShowAgent* marker = _showAgentProvider->Get(ServerData::EShowAgentType::Hostage);
        // Without a marker from the provider this hostage goes unmarked, and the loop still tries
        // the others.
        if (!marker)
        {
            continue;
        }
        try
        {
            hostage->ShowMarker(marker, *_cameraController);
        }
        catch (const std::exception&)
        {
            // A hostage authored without its anchors plays on without a marker.
            Platform::LogCurrentException("hostage marker");
            // The failed hostage won't use the marker, so it goes back to the provider.
            _showAgentProvider->Return(*marker);
        }
    }
}

EMissionEventStartResult CHostageRescueEventController::StartEvent(const ServerData::IMissionEvent& missionEvent, int)
{
    const auto& rescue = dynamic_cast<const ServerData::CHostageRescueEvent&>(missionEvent);
    std::vector<Platform::CRef<CHostage>> hostages;
    if (_hostageCollection)
    {
        hostages = _hostageCollection->GetHostages(rescue.HostageId);
    }
    // Covers both a missing collection and an id without hostages. Skipping lets the mission go
    // on, where waiting would hold it for a rescue that can't finish.
    if (hostages.empty())
    {
        Platform::LogError("Hostage not found: {}", Platform::EnumName(rescue.HostageId));
        return EMissionEventStartResult::Skipped;
    }
    // The group is stored before any rescue starts, so a hostage freed during the loop is checked
    // against the full group.
    _missionHostages = std::move(hostages);
    for (const Platform::CRef<CHostage>& hostage : _missionHostages)
    {
        hostage->StartRescue();
    }
    return EMissionEventStartResult::WaitForCompletion;
}

void CHostageRescueEventController::OnHostageFreed(const CHostageFreedSignal&)
{
    // all_of is true for an empty range, so without this check a freed signal outside a rescue
    // would report completion.
    if (_missionHostages.empty())
    {
        return;
    }
    // A hostage whose reference has gone null counts as freed, or the rescue could never end. With
    // three hostages, one gone and one freed, the event still waits for the third.
    const bool allFreed =
        std::ranges::all_of(_missionHostages, [](const Platform::CRef<CHostage>& hostage) { return !hostage || hostage->IsFreed(); });
    if (allFreed)
    {
        _eventCompleted.Invoke();
    }
}

} // namespace Morvik
