/*
 * Saves and loads the profile values inherited from CUserInfoValues, with one member list serving
 * both directions.
 */
#include "game/player/info/SavedUserInfoData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// Must stay defined above its callers, because its return type is deduced. A field added to the
// base class is not saved until it is listed here.
auto CSavedUserInfoData::SavedMembers()
{
    // This key lacks the unit that the field's name carries: the value is in seconds, while the
    // time zone offset below is in milliseconds.
    return std::tuple{SaveJson::SMember{"_saveCreatedAt", &CSavedUserInfoData::_saveCreatedAtSec},
                      SaveJson::SMember{"_storeVersion", &CSavedUserInfoData::_storeVersion},
                      SaveJson::SMember{"_nickName", &CSavedUserInfoData::_nickName},
                      SaveJson::SMember{"_country", &CSavedUserInfoData::_country},
                      SaveJson::SMember{"_timeZoneOffsetInMs", &CSavedUserInfoData::_timeZoneOffsetInMs},
                      SaveJson::SMember{"_privacyConsent", &CSavedUserInfoData::_privacyConsent},
                      SaveJson::SMember{"_avatarIcon", &CSavedUserInfoData::_avatarIcon}};
}

Platform::CJson CSavedUserInfoData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedUserInfoData CSavedUserInfoData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedUserInfoData>(json, SavedMembers());
}

} // namespace Morvik
