/*
 * Assembles the campaign step by step through chained calls. Three pointers say where the next
 * call lands: the current chapter, the current set and the mission added last. Adding or selecting
 * a chapter, or adding a variant of one, moves the current set; campaign and grinding missions
 * then go into that set, and Build hands everything over to a CCampaignConfigBase. The chapter
 * list owns the chapters, and the map only points to them.
 */
#include "data/campaign/CampaignConfigBuilder.h"

#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

CCampaignConfigBuilder& CCampaignConfigBuilder::AddChapter(EChapterId chapterId, EMissionLocationId locationId)
{
    int tier = static_cast<int>(_chapters.size()) + 1;
    auto chapter = std::make_unique<CCampaignChapterConfig>(chapterId, locationId, tier, tier);
    // Registered before the list grows, so a duplicate id throws with the list unchanged and the
    // new chapter is freed. The map's pointer survives the move into the list, since only the
    // unique_ptr moves.
    if (!_chaptersMap.TryAdd(chapterId, chapter.get()))
    {
        throw std::invalid_argument(Platform::Format("Chapter {0} is added twice.", Platform::EnumName(chapterId)));
    }
    _currentChapter = _chapters.emplace_back(std::move(chapter)).get();
    // A new chapter starts at its own set, index 0; each AddChapterVariant then counts one
    // further, so the second variant added uses index 2.
    _chapterVariantIndex = 0;
    SelectSet(_currentChapter->GetChapterMissionsConfig(0));
    return *this;
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddChapterVariant(EMissionLocationId locationId)
{
    CurrentChapter().AddChapterVariant(locationId);
    ++_chapterVariantIndex;
    SelectSet(CurrentChapter().GetChapterMissionsConfig(_chapterVariantIndex));
    return *this;
}

CCampaignConfigBuilder& CCampaignConfigBuilder::SelectChapter(EChapterId chapterId)
{
    auto* const* chapter = _chaptersMap.Find(chapterId);
    if (chapter == nullptr)
    {
        throw std::out_of_range(Platform::Format("Chapter {0} is not added.", Platform::EnumName(chapterId)));
    }
    _currentChapter = *chapter;
    SelectSet(_currentChapter->GetChapterMissionsConfig(0));
    return *this;
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddEnvironmentVariant(EMissionLocationId locationId)
{
    SelectSet(CurrentChapter().AddEnvironmentVariant(locationId));
    return *this;
}

template <class TMission>
CCampaignConfigBuilder& CCampaignConfigBuilder::AddMission(EMissionType type, SMissionsIndexing& indexing, EMissionId id,
                                                           EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster)
{
    auto& set = CurrentSet();
    std::unique_ptr<CMissionConfig> mission;
    // Normal and grinding missions share CMissionConfig and are told apart by the type passed in;
    // a class of its own, such as the boss mission, is built without one.
    if constexpr (std::is_same_v<TMission, CMissionConfig>)
    {
        mission = std::make_unique<CMissionConfig>(CurrentChapter(), set, indexing.LocalIndex, indexing.GlobalIndex, id, type, variantId,
                                                   icon, poster);
    }
    else
    {
        mission = std::make_unique<TMission>(CurrentChapter(), set, indexing.LocalIndex, indexing.GlobalIndex, id, variantId, icon, poster);
    }
    // The mission has taken its indices by now, so the next one on the same counters gets the
    // following pair.
    indexing.Add();
    _currentMission = &set.AddMission(type, std::move(mission));
    return *this;
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddNormalMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon,
                                                                 EMissionPoster poster)
{
    return AddMission<CMissionConfig>(EMissionType::Normal, _campaignIndexing, id, variantId, icon, poster);
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddBossMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon,
                                                               EMissionPoster poster)
{
    return AddMission<CBossMissionConfig>(EMissionType::Bosses, _campaignIndexing, id, variantId, icon, poster);
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddGrindingMission(EMissionId id, EMissionVariant variantId, EMissionIcon icon,
                                                                   EMissionPoster poster)
{
    // Grinding missions count on their own indexing, so they take no numbers from the campaign
    // missions.
    return AddMission<CMissionConfig>(EMissionType::Grinding, _grindingIndexing, id, variantId, icon, poster);
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddCampaignVariant(EMissionId id, EMissionVariant variantId, EMissionIcon icon,
                                                                   EMissionPoster poster)
{
    // The target is the mission added last by any of the Add calls, tutorial ones included, which
    // is why variants must come right after their mission.
    if (_currentMission == nullptr)
    {
        throw std::logic_error("A campaign variant needs a mission added before it.");
    }
    _currentMission->AddMissionVariant(id, variantId, icon, poster);
    return *this;
}

CCampaignConfigBuilder& CCampaignConfigBuilder::AddTutorialMission(EMissionId id, EMissionVariant variantId)
{
    if (_chapters.empty())
    {
        throw std::logic_error("A tutorial mission needs a chapter added before it.");
    }
    auto& chapter = *_chapters.front();
    // Tutorial missions take the first chapter's sets in turn, for want of one, set 0.
    const auto& set = chapter.GetChapterMissionsConfig(static_cast<int>(_tutorialMissions.size()));
    // The -1 indices keep it out of both counters, and it is stored in the tutorial list, not in
    // the set it refers to.
    auto& mission = _tutorialMissions.emplace_back(std::make_unique<CMissionConfig>(chapter, set, -1, -1, id, EMissionType::Normal,
                                                                                    variantId, EMissionIcon::None, EMissionPoster::None));
    _currentMission = mission.get();
    return *this;
}

void CCampaignConfigBuilder::Build(CCampaignConfigBase& config)
{
    for (auto& chapter : _chapters)
    {
        chapter->OnMissionsAdded();
    }
    config.Init(std::move(_chapters), std::move(_chaptersMap), std::move(_tutorialMissions));
    // The chapters now belong to the config, so a further attempt to add a mission throws
    // std::logic_error instead of changing them.
    _currentChapter = nullptr;
    _currentSet = nullptr;
    _currentMission = nullptr;
}

CChapterConfig& CCampaignConfigBuilder::CurrentChapter()
{
    if (_currentChapter == nullptr)
    {
        throw std::logic_error("The campaign builder has no chapter yet.");
    }
    return *_currentChapter;
}

CChapterMissionsConfig& CCampaignConfigBuilder::CurrentSet()
{
    if (_currentSet == nullptr)
    {
        throw std::logic_error("The campaign builder has no mission set yet.");
    }
    return *_currentSet;
}

void CCampaignConfigBuilder::SelectSet(CChapterMissionsConfig& set)
{
    // Both local counts restart with the set, so mission positions are counted for each set on its
    // own.
    _currentSet = &set;
    _campaignIndexing.ResetLocal();
    _grindingIndexing.ResetLocal();
}

} // namespace ServerData
