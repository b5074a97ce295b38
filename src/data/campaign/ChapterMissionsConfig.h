#pragma once

#include "data/campaign/CampaignIds.h"

#include <memory>
#include <vector>

namespace ServerData
{

class CMissionConfig;

/// The missions of a chapter as played in one chapter variant or one location: the campaign missions (normal and
/// boss, in Index order once the table is built) and the grinding missions, kept apart.
class CChapterMissionsConfig final
{
public:
    explicit CChapterMissionsConfig(EMissionLocationId locationId);
    ~CChapterMissionsConfig();
    CChapterMissionsConfig(const CChapterMissionsConfig&) = delete;
    CChapterMissionsConfig& operator=(const CChapterMissionsConfig&) = delete;

    EMissionLocationId LocationId() const { return _locationId; }

    /// Grinding missions go to the grinding list, every other type to the campaign list.
    CMissionConfig& AddMission(EMissionType type, std::unique_ptr<CMissionConfig> mission);

    /// Grinding: the grinding list; None: nothing; any other type: the campaign missions of exactly that type.
    std::vector<const CMissionConfig*> GetMissions(EMissionType type) const;
    const std::vector<const CMissionConfig*>& GetCampaignMissions() const { return _campaignMissions; }
    int GetCampaignMissionsCount() const { return static_cast<int>(_campaignMissions.size()); }
    const CMissionConfig* GetLastMission() const;

    /// The mission of that type and index as T, or null when there is none or it is of another class.
    template <class T>
    const T* GetMission(EMissionType type, int missionIndex) const
    {
        return dynamic_cast<const T*>(FindMission(type, missionIndex));
    }

    /// Puts the campaign missions in Index order; called once when the table is built.
    void OnMissionsAdded();

private:
    const CMissionConfig* FindMission(EMissionType type, int missionIndex) const;

    EMissionLocationId _locationId;
    std::vector<std::unique_ptr<CMissionConfig>> _owned;
    std::vector<const CMissionConfig*> _campaignMissions;
    std::vector<const CMissionConfig*> _grindingMissions;
};

} // namespace ServerData
