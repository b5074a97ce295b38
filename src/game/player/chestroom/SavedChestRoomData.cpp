#include "game/player/chestroom/SavedChestRoomData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

Platform::CJson CSavedChestRoomData::ToJson() const
{
    Platform::CJson json = Platform::CJson::MakeObject();
    json.Set("_collectedKeysCount", _collectedKeysCount);
    return json;
}

CSavedChestRoomData CSavedChestRoomData::FromJson(const Platform::CJson& json)
{
    return CSavedChestRoomData(SaveJson::Int(json, "_collectedKeysCount"));
}

} // namespace Morvik
