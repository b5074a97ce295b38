/*
 * Saves and loads the spending amounts inherited from CSpendInfoValues, with one member list
 * serving both directions.
 */
#include "game/player/info/SavedUserSpendData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// The deduced return type requires this definition to come before ToJson and FromJson.
auto CSavedUserSpendData::SavedMembers()
{
    // Each period is stored as its own amount; none is worked out from the total or from another
    // period on loading.
    return std::tuple{SaveJson::SMember{"_total", &CSavedUserSpendData::_total},
                      SaveJson::SMember{"_past7Days", &CSavedUserSpendData::_past7Days},
                      SaveJson::SMember{"_past15Days", &CSavedUserSpendData::_past15Days},
                      SaveJson::SMember{"_past30Days", &CSavedUserSpendData::_past30Days},
                      SaveJson::SMember{"_past60Days", &CSavedUserSpendData::_past60Days},
                      SaveJson::SMember{"_past90Days", &CSavedUserSpendData::_past90Days}};
}

Platform::CJson CSavedUserSpendData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedUserSpendData CSavedUserSpendData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedUserSpendData>(json, SavedMembers());
}

} // namespace Morvik
