/*
 * Builds a mission around its first level script, takes further alternatives in call order, and
 * answers variant lookups and the chapter's weapon tier.
 */
#include "data/campaign/MissionConfig.h"

#include "data/campaign/ChapterConfig.h"

namespace ServerData
{

CMissionConfig::CMissionConfig(const CChapterConfig& parentChapter, const CChapterMissionsConfig& parentSet, int index, int globalIndex,
                               EMissionId id, EMissionType type, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster)
    : _parentChapter(parentChapter),
      _type(type),
      _index(index),
      _globalIndex(globalIndex),
      _requirementWeaponProvider(parentSet, *this, type, index, parentChapter.UseWeaponTier())
{
    // The list therefore holds at least one entry from construction on, which GetMissionId needs
    // for its fallback to entry 0.
    AddMissionVariant(id, variantId, icon, poster);
}

void CMissionConfig::AddMissionVariant(EMissionId id, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster)
{
    _missionIds.emplace_back(id, variantId, icon, poster);
}

const CMissionId& CMissionConfig::GetMissionId(int index) const
{
    // With 3 variants, index 2 gives the third, while 3 and -1 both give the first.
    bool inRange = index >= 0 && index < VariantCount();
    return _missionIds[inRange ? static_cast<std::size_t>(index) : 0];
}

int CMissionConfig::UseWeaponTier() const
{
    return _parentChapter.UseWeaponTier();
}

} // namespace ServerData
