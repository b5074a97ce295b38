/*
 * Converts the play style counters to and from JSON, with one member list per class serving both
 * writing and reading so that the two directions use the same keys.
 */
#include "game/player/progress/SavedPlayStylesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// The return type is deduced, so this body must come before its use.
auto CSavedPlayStyleCounter::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_playStyleId", &CSavedPlayStyleCounter::_playStyleId},
                      SaveJson::SMember{"_counter", &CSavedPlayStyleCounter::_counter}};
}

auto CSavedPlayStylesData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_counters", &CSavedPlayStylesData::_counters}};
}

Platform::CJson CSavedPlayStylesData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedPlayStylesData CSavedPlayStylesData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedPlayStylesData>(json, SavedMembers());
}

} // namespace Morvik
