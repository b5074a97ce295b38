/*
 * Describes the saved towns as tables of keys and member pointers, which SaveJson uses for both
 * writing and reading.
 */
#include "game/player/diorama/SavedDioramaData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using SaveJson::SMember;

auto CSavedDioramaTownProgressData::SavedMembers()
{
    using Self = CSavedDioramaTownProgressData;
    return std::tuple{SMember{"_townId", &Self::_townId}, SMember{"_claimedRewards", &Self::_claimedRewards},
                      SMember{"_invested", &Self::_invested}};
}

// Has a deduced return type, so it must be defined before ToJson and FromJson below.
auto CSavedDioramaData::SavedMembers()
{
    return std::tuple{SMember{"_towns", &CSavedDioramaData::_towns}};
}

CJson CSavedDioramaData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedDioramaData CSavedDioramaData::FromJson(const CJson& json)
{
    // Uses the same table as ToJson, so both directions share the "_towns" key.
    return SaveJson::ReadMembers<CSavedDioramaData>(json, SavedMembers());
}

} // namespace Morvik
