/*
 * Writes and reads the saved identification through one shared member list, so both directions use
 * the same keys.
 */
#include "game/player/info/SavedIdentificationData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// The return type is deduced from the body, so this definition must stay above ToJson and
// FromJson, which call it.
auto CSavedIdentificationData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_publicId", &CSavedIdentificationData::_publicId},
                      SaveJson::SMember{"_publicIdShort", &CSavedIdentificationData::_publicIdShort},
                      SaveJson::SMember{"_facebookUserId", &CSavedIdentificationData::_facebookUserId}};
}

Platform::CJson CSavedIdentificationData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedIdentificationData CSavedIdentificationData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedIdentificationData>(json, SavedMembers());
}

} // namespace Morvik
