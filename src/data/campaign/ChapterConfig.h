#pragma once

#include "platform/core/OrderedMap.h"
#include "data/campaign/ChapterMissionsConfig.h"

#include <array>
#include <memory>
#include <vector>

namespace ServerData
{

/// One chapter of a play mode: its chapter variant sets (keys 0, 1, 2 ... in the order added; set 0 always exists)
/// and at most one environment set per location.
class CChapterConfig
{
public:
    using CMissionSets = Platform::COrderedMap<int, std::unique_ptr<CChapterMissionsConfig>>;
    using CEnvironmentSets = Platform::COrderedMap<EMissionLocationId, std::unique_ptr<CChapterMissionsConfig>>;

    virtual ~CChapterConfig();
    CChapterConfig(const CChapterConfig&) = delete;
    CChapterConfig& operator=(const CChapterConfig&) = delete;

    EChapterId ChapterId() const { return _chapterId; }
    /// The weapon tier whose part upgrades the chapter's missions expect.
    int UseWeaponTier() const { return _useWeaponTier; }
    /// The 1-based position of the chapter in its campaign.
    int Tier() const { return _tier; }

    /// The chapter variant set of that key; a key that is not configured gives set 0.
    const CChapterMissionsConfig& GetChapterMissionsConfig(int variantIndex) const;
    CChapterMissionsConfig& GetChapterMissionsConfig(int variantIndex);

    std::vector<const CMissionConfig*> GetMissions(EMissionType type, int variantIndex) const;
    const std::vector<const CMissionConfig*>& GetCampaignMissions(int variantIndex) const;
    int GetCampaignMissionsCount(int variantIndex) const;
    const CMissionConfig* GetLastMission(int variantIndex) const;

    template <class T>
    const T* GetMission(EMissionType type, int missionIndex, int variantIndex) const
    {
        return GetChapterMissionsConfig(variantIndex).GetMission<T>(type, missionIndex);
    }

    /// The environment set of a location, or null.
    const CChapterMissionsConfig* TryGetEnvironmentMissionsConfig(EMissionLocationId locationId) const;

    int GetVariantCount() const { return static_cast<int>(_missions.Size()); }
    bool HasEnvironmentVariants() const { return !_environmentMissions.Empty(); }
    const CMissionSets& Missions() const { return _missions; }
    const CEnvironmentSets& EnvironmentMissions() const { return _environmentMissions; }

    /// The mission types of a campaign chapter, in the order callers go through them.
    static std::array<EMissionType, 3> GetMissionTypes();

    /// Adds a chapter variant set under the next key.
    CChapterMissionsConfig& AddChapterVariant(EMissionLocationId locationId);
    /// Adds the environment set of a location; a second one for the same location throws std::invalid_argument.
    CChapterMissionsConfig& AddEnvironmentVariant(EMissionLocationId locationId);

    /// Lets every set sort its campaign missions; called once when the table is built.
    void OnMissionsAdded();

protected:
    CChapterConfig(EChapterId chapterId, EMissionLocationId locationId, int useWeaponTier, int tier);

private:
    EChapterId _chapterId;
    int _useWeaponTier;
    int _tier;
    CMissionSets _missions;
    CEnvironmentSets _environmentMissions;
};

/// A chapter of the campaign.
class CCampaignChapterConfig final : public CChapterConfig
{
public:
    CCampaignChapterConfig(EChapterId chapterId, EMissionLocationId locationId, int useWeaponTier, int tier)
        : CChapterConfig(chapterId, locationId, useWeaponTier, tier)
    {
    }
};

} // namespace ServerData
