/*
 * Saves and loads the time of the last energy generation through one member list, so that both
 * directions use the same key for the same field.
 */
#include "game/player/holdings/SavedEnergyData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

auto CSavedEnergyData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_lastTimeGeneratedInSeconds", &CSavedEnergyData::_lastTimeGeneratedInSeconds}};
}

Platform::CJson CSavedEnergyData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedEnergyData CSavedEnergyData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedEnergyData>(json, SavedMembers());
}

} // namespace Morvik
