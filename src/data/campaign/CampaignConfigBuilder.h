#pragma once

#include "data/campaign/CampaignConfigBase.h"

namespace ServerData
{

/// A running count of missions: the global index never goes back, the local one restarts with every set.
struct SMissionsIndexing
{
    int GlobalIndex = 0;
    int LocalIndex = 0;

    void Add()
    {
        ++GlobalIndex;
        ++LocalIndex;
    }
    void ResetLocal() { LocalIndex = 0; }
};

/// Writes a campaign table as one chain of calls: chapters, their sets and the missions of each set, numbered as
/// they are added. Each call works on the chapter, set or mission made or selected last.
class CCampaignConfigBuilder final
{
public:
    CCampaignConfigBuilder& AddChapter(EChapterId chapterId, EMissionLocationId locationId);
    CCampaignConfigBuilder& AddChapterVariant(EMissionLocationId locationId);
    /// Goes back to an added chapter and its set 0; an id not added throws std::out_of_range.
    CCampaignConfigBuilder& SelectChapter(EChapterId chapterId);
    CCampaignConfigBuilder& AddEnvironmentVariant(EMissionLocationId locationId);

    CCampaignConfigBuilder& AddNormalMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon = EMissionIcon::None,
                                             EMissionPoster poster = EMissionPoster::None);
    CCampaignConfigBuilder& AddBossMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon = EMissionIcon::None,
                                           EMissionPoster poster = EMissionPoster::None);
    CCampaignConfigBuilder& AddGrindingMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon = EMissionIcon::None,
                                               EMissionPoster poster = EMissionPoster::None);
    /// Another alternative of the mission added last.
    CCampaignConfigBuilder& AddCampaignVariant(EMissionId id, EMissionVariant variantId, EMissionIcon icon = EMissionIcon::None,
                                               EMissionPoster poster = EMissionPoster::None);
    /// A tutorial mission: it belongs to the first chapter but to none of its sets.
    CCampaignConfigBuilder& AddTutorialMission(EMissionId id, EMissionVariant variantId);

    /// Sorts every set and hands the collections to the config.
    void Build(CCampaignConfigBase& config);

private:
    CChapterConfig& CurrentChapter();
    CChapterMissionsConfig& CurrentSet();
    void SelectSet(CChapterMissionsConfig& set);
    template <class TMission>
    CCampaignConfigBuilder& AddMission(EMissionType type, SMissionsIndexing& indexing, EMissionId id, EMissionVariant variantId,
                                       EMissionIcon icon, EMissionPoster poster);

    CCampaignConfigBase::CChapterList _chapters;
    CCampaignConfigBase::CChapterMap _chaptersMap;
    CCampaignConfigBase::CMissionList _tutorialMissions;
    CCampaignChapterConfig* _currentChapter = nullptr;
    CChapterMissionsConfig* _currentSet = nullptr;
    CMissionConfig* _currentMission = nullptr;
    SMissionsIndexing _campaignIndexing;
    SMissionsIndexing _grindingIndexing;
    int _chapterVariantIndex = 0;
};

} // namespace ServerData
