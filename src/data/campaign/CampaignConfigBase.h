#pragma once

#include "platform/core/OrderedMap.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModeConfig.h"

#include <array>
#include <memory>
#include <vector>

namespace ServerData
{

/// The campaign: its chapters in tier order and its tutorial missions, with the look-ups the player's progress uses.
class CCampaignConfigBase : public CPlayModeConfig
{
public:
    using CChapterList = std::vector<std::unique_ptr<CCampaignChapterConfig>>;
    using CChapterMap = Platform::COrderedMap<EChapterId, CCampaignChapterConfig*>;
    using CMissionList = std::vector<std::unique_ptr<CMissionConfig>>;

    /// The locations a player may choose for the campaign, in slot order.
    static constexpr std::array<EMissionLocationId, 5> ChoosableLocations{EMissionLocationId::Iraq, EMissionLocationId::Afghanistan,
                                                                          EMissionLocationId::Siberia, EMissionLocationId::SouthAmerica,
                                                                          EMissionLocationId::Europe};

    EPlayModeId Id() const override { return EPlayModeId::Campaign; }

    /// Takes over the builder's collections.
    void Init(CChapterList chapters, CChapterMap chaptersMap, CMissionList tutorialMissions);

    const std::vector<const CCampaignChapterConfig*>& Chapters() const { return _chapterView; }
    /// The chapter of an id, or null when it is not configured.
    const CCampaignChapterConfig* GetChapter(EChapterId chapterId) const;
    /// The chapter of a 1-based tier, or null past the last chapter; a tier below 1 throws std::out_of_range.
    const CCampaignChapterConfig* TryGetChapterByTier(int tier) const;
    /// The next chapter id in enumeration order, skipping None; None after Chapter30, after None and after an unknown value.
    static EChapterId GetNextChapterId(EChapterId chapterId);
    const CCampaignChapterConfig* GetNextChapter(EChapterId chapterId) const;
    /// The tutorial mission at that index; an index out of range gives the first.
    const CMissionConfig& GetTutorialMission(int index) const;
    const std::vector<const CMissionConfig*>& GetAllTutorialMissions() const { return _tutorialView; }

private:
    CChapterList _chapters;
    CChapterMap _chaptersMap;
    CMissionList _tutorialMissions;
    std::vector<const CCampaignChapterConfig*> _chapterView;
    std::vector<const CMissionConfig*> _tutorialView;
};

} // namespace ServerData
