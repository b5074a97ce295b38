/*
 * Keeps a chapter's mission sets in two maps, one by variant key and one by location, and passes
 * mission queries on to the variant set they name. The sets are filled first; OnMissionsAdded then
 * has to run before callers rely on mission order, for example through GetLastMission. The maps
 * own the sets, so the references and pointers handed out last no longer than the chapter.
 */
#include "data/campaign/ChapterConfig.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

CChapterConfig::CChapterConfig(EChapterId chapterId, EMissionLocationId locationId, int useWeaponTier, int tier)
    : _chapterId(chapterId), _useWeaponTier(useWeaponTier), _tier(tier)
{
    // Creates set 0, which the fallback in both GetChapterMissionsConfig overloads dereferences
    // without a check.
    AddChapterVariant(locationId);
}

CChapterConfig::~CChapterConfig() = default;

const CChapterMissionsConfig& CChapterConfig::GetChapterMissionsConfig(int variantIndex) const
{
    const auto* set = _missions.Find(variantIndex);
    return set != nullptr ? **set : *_missions.AtIndex(0).second;
}

CChapterMissionsConfig& CChapterConfig::GetChapterMissionsConfig(int variantIndex)
{
    auto* set = _missions.Find(variantIndex);
    return set != nullptr ? **set : *_missions.AtIndex(0).second;
}

// The list is built anew for the caller, unlike GetCampaignMissions, which refers to the set's own
// vector.
std::vector<const CMissionConfig*> CChapterConfig::GetMissions(EMissionType type, int variantIndex) const
{
    return GetChapterMissionsConfig(variantIndex).GetMissions(type);
}

const std::vector<const CMissionConfig*>& CChapterConfig::GetCampaignMissions(int variantIndex) const
{
    return GetChapterMissionsConfig(variantIndex).GetCampaignMissions();
}

int CChapterConfig::GetCampaignMissionsCount(int variantIndex) const
{
    return GetChapterMissionsConfig(variantIndex).GetCampaignMissionsCount();
}

// Null when the set has no campaign missions.
const CMissionConfig* CChapterConfig::GetLastMission(int variantIndex) const
{
    return GetChapterMissionsConfig(variantIndex).GetLastMission();
}

const CChapterMissionsConfig* CChapterConfig::TryGetEnvironmentMissionsConfig(EMissionLocationId locationId) const
{
    const auto* set = _environmentMissions.Find(locationId);
    return set != nullptr ? set->get() : nullptr;
}

std::array<EMissionType, 3> CChapterConfig::GetMissionTypes()
{
    return {EMissionType::Normal, EMissionType::Bosses, EMissionType::Grinding};
}

CChapterMissionsConfig& CChapterConfig::AddChapterVariant(EMissionLocationId locationId)
{
    // The size works as the next key because sets are never removed: with keys 0 and 1 present,
    // the new one is 2.
    int key = static_cast<int>(_missions.Size());
    _missions.Insert(key, std::make_unique<CChapterMissionsConfig>(locationId));
    return *_missions.At(key);
}

CChapterMissionsConfig& CChapterConfig::AddEnvironmentVariant(EMissionLocationId locationId)
{
    if (!_environmentMissions.TryAdd(locationId, std::make_unique<CChapterMissionsConfig>(locationId)))
    {
        throw std::invalid_argument(Platform::Format("Chapter {0} already has an environment set for {1}.", Platform::EnumName(_chapterId),
                                                     Platform::EnumName(locationId)));
    }
    return *_environmentMissions.At(locationId);
}

void CChapterConfig::OnMissionsAdded()
{
    for (auto& [key, set] : _missions)
    {
        set->OnMissionsAdded();
    }
    // Environment sets need the same sorting, since a chapter can be played with either kind.
    for (auto& [location, set] : _environmentMissions)
    {
        set->OnMissionsAdded();
    }
}

} // namespace ServerData
