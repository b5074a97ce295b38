/*
 * Holds the built campaign and answers look-ups by chapter id, tier and tutorial index. Init takes
 * over the owning lists and must run before the look-ups can find anything. It also fills two
 * views of plain const pointers, which are what callers see and which are good only while this
 * object keeps its lists.
 */
#include "data/campaign/CampaignConfigBase.h"

#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

void CCampaignConfigBase::Init(CChapterList chapters, CChapterMap chaptersMap, CMissionList tutorialMissions)
{
    _chapters = std::move(chapters);
    _chaptersMap = std::move(chaptersMap);
    _tutorialMissions = std::move(tutorialMissions);
    // Built after the moves, from the lists this object now owns. Moving a unique_ptr leaves its
    // object in place, so the map's raw pointers remain valid too.
    _chapterView.assign(_chapters.size(), nullptr);
    std::ranges::transform(_chapters, _chapterView.begin(), [](const auto& chapter) { return chapter.get(); });
    _tutorialView.assign(_tutorialMissions.size(), nullptr);
    std::ranges::transform(_tutorialMissions, _tutorialView.begin(), [](const auto& mission) { return mission.get(); });
}

const CCampaignChapterConfig* CCampaignConfigBase::GetChapter(EChapterId chapterId) const
{
    auto* const* chapter = _chaptersMap.Find(chapterId);
    return chapter != nullptr ? *chapter : nullptr;
}

const CCampaignChapterConfig* CCampaignConfigBase::TryGetChapterByTier(int tier) const
{
    if (tier < 1)
    {
        throw std::out_of_range(Platform::Format("Chapter tier {0} is below 1.", tier));
    }
    // Relies on the list being in tier order: tier 1 is position 0.
    auto position = static_cast<std::size_t>(tier - 1);
    return position < _chapterView.size() ? _chapterView[position] : nullptr;
}

EChapterId CCampaignConfigBase::GetNextChapterId(EChapterId chapterId)
{
    if (chapterId == EChapterId::None || !Platform::EnumIsDefined(chapterId))
    {
        return EChapterId::None;
    }
    // Searches for the smallest value above the given one, so the entries need be neither sorted
    // nor free of gaps.
    std::optional<EChapterId> next;
    for (const auto& entry : Platform::EnumEntries<EChapterId>())
    {
        if (entry.Value > chapterId && entry.Value != EChapterId::None && (!next || entry.Value < *next))
        {
            next = entry.Value;
        }
    }
    return next.value_or(EChapterId::None);
}

const CCampaignChapterConfig* CCampaignConfigBase::GetNextChapter(EChapterId chapterId) const
{
    auto next = GetNextChapterId(chapterId);
    return next == EChapterId::None ? nullptr : GetChapter(next);
}

const CMissionConfig& CCampaignConfigBase::GetTutorialMission(int index) const
{
    if (_tutorialView.empty())
    {
        throw std::out_of_range("The campaign has no tutorial mission.");
    }
    bool inRange = index >= 0 && static_cast<std::size_t>(index) < _tutorialView.size();
    return *_tutorialView[inRange ? static_cast<std::size_t>(index) : 0];
}

} // namespace ServerData
