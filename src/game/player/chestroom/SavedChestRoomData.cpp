/*
 * Writes and reads the room's saved state through one shared member list, so both directions use
 * the same keys.
 */
#include "game/player/chestroom/SavedChestRoomData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

// The return type is deduced, so this definition has to stay above the two functions that call it.
auto CSavedChestRoomData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_collectedKeysCount", &CSavedChestRoomData::_collectedKeysCount},
                      SaveJson::SMember{"_hasUnclaimedBestPrize", &CSavedChestRoomData::_hasUnclaimedBestPrize}};
}

Platform::CJson CSavedChestRoomData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedChestRoomData CSavedChestRoomData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedChestRoomData>(json, SavedMembers());
}

} // namespace Morvik
