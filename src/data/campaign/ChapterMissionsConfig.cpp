/*
 * Owns the missions of one set and keeps two lists of plain pointers to them, one for grinding and
 * one for the rest. Lookups read only these lists; FindMission goes through GetMissions, so both
 * follow the same type rules.
 */
#include "data/campaign/ChapterMissionsConfig.h"

#include "data/campaign/MissionConfig.h"

#include <algorithm>

namespace ServerData
{

CChapterMissionsConfig::CChapterMissionsConfig(EMissionLocationId locationId) : _locationId(locationId) {}

// Defined here, where CMissionConfig is complete, because the header only declares it and the
// owning pointers must delete it.
CChapterMissionsConfig::~CChapterMissionsConfig() = default;

CMissionConfig& CChapterMissionsConfig::AddMission(EMissionType type, std::unique_ptr<CMissionConfig> mission)
{
    // The lists point to the mission objects, not into _owned, so they stay valid when that vector
    // grows.
    auto& added = *_owned.emplace_back(std::move(mission));
    (type == EMissionType::Grinding ? _grindingMissions : _campaignMissions).push_back(&added);
    return added;
}

std::vector<const CMissionConfig*> CChapterMissionsConfig::GetMissions(EMissionType type) const
{
    if (type == EMissionType::Grinding)
    {
        return _grindingMissions;
    }
    std::vector<const CMissionConfig*> missions;
    if (type == EMissionType::None)
    {
        return missions;
    }
    std::ranges::copy_if(_campaignMissions, std::back_inserter(missions),
                         [type](const CMissionConfig* mission) { return mission->Type() == type; });
    return missions;
}

const CMissionConfig* CChapterMissionsConfig::GetLastMission() const
{
    // Before OnMissionsAdded has run, this is the campaign mission added last, not necessarily the
    // one with the highest index.
    return _campaignMissions.empty() ? nullptr : _campaignMissions.back();
}

const CMissionConfig* CChapterMissionsConfig::FindMission(EMissionType type, int missionIndex) const
{
    for (const auto* mission : GetMissions(type))
    {
        if (mission->Index() == missionIndex)
        {
            return mission;
        }
    }
    return nullptr;
}

void CChapterMissionsConfig::OnMissionsAdded()
{
    // Indices are unique within a set, so the order of equal keys does not arise.
    std::ranges::sort(_campaignMissions, {}, &CMissionConfig::Index);
}

} // namespace ServerData
