/*
 * Converts the completed tutorials to and from JSON; ToJson and FromJson share one member list, so
 * a member added there is both written and read.
 */
#include "game/player/progress/SavedUserProgressData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

auto CSavedTutorialData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_completionsCount", &CSavedTutorialData::_completionsCount},
                      SaveJson::SMember{"_tutorialType", &CSavedTutorialData::_tutorialType}};
}

// ToJson and FromJson need the return type deduced here, so this definition must stay above them.
auto CSavedUserProgressData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_completedTutorialData", &CSavedUserProgressData::_completedTutorialData}};
}

Platform::CJson CSavedUserProgressData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedUserProgressData CSavedUserProgressData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedUserProgressData>(json, SavedMembers());
}

} // namespace Morvik
