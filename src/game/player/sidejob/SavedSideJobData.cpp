/*
 * Maps the saved side job, its clients and its career boosts to JSON and back. Each type lists its
 * keys next to pointers to its fields, and ToJson and FromJson both use the list of SFields, so
 * the two directions stay in step. Changing a key means values stored under the old one are no
 * longer found.
 */
#include "game/player/sidejob/SavedSideJobData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using SaveJson::SMember;

auto CSavedSideJobClientData::SavedMembers()
{
    using Self = CSavedSideJobClientData;
    // The -1 matches the field's own initial value: a missing mission index reads as no mission,
    // not as mission 0.
    return std::tuple{SMember{"_difficulty", &Self::_difficulty},   SMember{"_state", &Self::_state},
                      SMember{"_missionType", &Self::_missionType}, SMember{"_missionIndex", &Self::_missionIndex, -1},
                      SMember{"_avatarIndex", &Self::_avatarIndex}, SMember{"_nameIndex", &Self::_nameIndex}};
}

// Being a member lets this function form pointers to the private fields.
auto CSavedCareerBoostData::SavedMembers()
{
    using Self = CSavedCareerBoostData;
    return std::tuple{SMember{"_id", &Self::_id}, SMember{"_targetPerk", &Self::_targetPerk}, SMember{"_value", &Self::_value}};
}

// Its deduced return type requires this definition to precede ToJson and FromJson.
auto CSavedSideJobData::SFields::SavedMembers()
{
    using Self = SFields;
    // A missing background reads as none, not as the first one.
    return std::tuple{SMember{"_clients", &Self::Clients},
                      SMember{"_careerBoosts", &Self::CareerBoosts},
                      SMember{"_usedMapBackgroundIndices", &Self::UsedMapBackgroundIndices},
                      SMember{"_surviveMapBackgroundIndex", &Self::SurviveMapBackgroundIndex, -1},
                      SMember{"_targetMapBackgroundIndex", &Self::TargetMapBackgroundIndex, -1},
                      SMember{"_clientsGenerationTime", &Self::ClientsGenerationTime},
                      SMember{"_nextTargetMissionIndex", &Self::NextTargetMissionIndex},
                      SMember{"_nextSurviveMissionIndex", &Self::NextSurviveMissionIndex},
                      SMember{"_nextCareerRewardIndex", &Self::NextCareerRewardIndex},
                      SMember{"_usedAvatarIndices", &Self::UsedAvatarIndices},
                      SMember{"_usedNameIndices", &Self::UsedNameIndices},
                      SMember{"_isClientsSeen", &Self::IsClientsSeen}};
}

CJson CSavedSideJobData::ToJson() const
{
    return SaveJson::WriteMembers(_fields, SFields::SavedMembers());
}

CSavedSideJobData CSavedSideJobData::FromJson(const CJson& json)
{
    // The fields are read into a plain SFields first and then moved into the object through its
    // explicit constructor.
    return CSavedSideJobData(SaveJson::ReadMembers<SFields>(json, SFields::SavedMembers()));
}

} // namespace Morvik
