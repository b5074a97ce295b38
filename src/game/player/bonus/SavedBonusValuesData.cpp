/*
 * Maps the saved bonus classes to JSON through tables that pair a key with a member pointer.
 * ToJson and FromJson share the same table, so writing and reading cannot drift apart.
 */
#include "game/player/bonus/SavedBonusValuesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using SaveJson::SMember;

// The return type is deduced, so each table has to be defined above the code that uses it.
auto CSavedBonusValue::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedBonusValue::_id}};
}

// The id's key here is _bonusValueId, unlike the _id of the other two bonus classes; stored data
// depends on these exact strings.
auto CSavedCountBonusValue::SavedMembers()
{
    return std::tuple{SMember{"_bonusValueId", &CSavedCountBonusValue::_bonusValueId}, SMember{"_count", &CSavedCountBonusValue::_count}};
}

auto CSavedPercentBonusValue::SavedMembers()
{
    return std::tuple{SMember{"_id", &CSavedPercentBonusValue::_id}, SMember{"_percent", &CSavedPercentBonusValue::_percent}};
}

auto CSavedBonusValuesData::SavedMembers()
{
    return std::tuple{SMember{"_bonusValues", &CSavedBonusValuesData::_bonusValues},
                      SMember{"_countBonusValues", &CSavedBonusValuesData::_countBonusValues},
                      SMember{"_percentBonusValues", &CSavedBonusValuesData::_percentBonusValues}};
}

Platform::CJson CSavedBonusValuesData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedBonusValuesData CSavedBonusValuesData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedBonusValuesData>(json, SavedMembers());
}

} // namespace Morvik
