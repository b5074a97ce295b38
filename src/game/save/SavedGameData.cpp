/*
 * Converts the whole save to and from JSON: the version, the optional player and the pictures. The
 * player block is handed to CSavedUserData, which stands between the game's record and the format
 * in both directions. Pictures are written here member by member, with their bytes as an array of
 * numbers.
 */
#include "game/save/SavedGameData.h"

#include "game/player/SaveJson.h"
#include "game/save/SavedUserData.h"

#include <stdexcept>

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CJson SavedUserDataToJson(const SUserData& data)
{
    return CSavedUserData(data).ToJson();
}

SUserData SavedUserDataFromJson(const CJson& json)
{
    return CSavedUserData::FromJson(json).ToUserData();
}

CJson CSavedGameData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("SaveVersion", SaveVersion);
    // Without a player the key is left out, and FromJson uses its absence to leave UserData empty.
    if (UserData)
    {
        json.Set("UserData", SavedUserDataToJson(*UserData));
    }
    CJson sprites = CJson::MakeObject();
    sprites.Set("Sprites", J::ArrayOf(SpritesData.Sprites,
                                      [](const CSavedSprite& sprite)
                                      {
                                          CJson item = CJson::MakeObject();
                                          item.Set("Type", static_cast<int>(sprite.Type));
                                          item.Set("TextureWidth", sprite.TextureWidth);
                                          item.Set("TextureHeight", sprite.TextureHeight);
                                          item.Set("TextureData",
                                                   J::ArrayOf(sprite.TextureData, [](std::uint8_t byte) { return CJson(int(byte)); }));
                                          return item;
                                      }));
    json.Set("SpritesData", std::move(sprites));
    return json;
}

CSavedGameData CSavedGameData::FromJson(const CJson& json)
{
    if (!json.IsObject())
    {
        // Thrown rather than defaulted, so that a damaged file is not taken for an empty save.
        throw std::invalid_argument("the saved game is not a JSON object");
    }
    CSavedGameData data;
    // Overwrites the member's default of 4: a file without the key gets 0, which the version
    // handler treats as too old.
    data.SaveVersion = J::Int(json, "SaveVersion");
    if (J::Has(json, "UserData"))
    {
        data.UserData = SavedUserDataFromJson(J::Object(json, "UserData"));
    }
    for (const auto& item : J::Array(J::Object(json, "SpritesData"), "Sprites"))
    {
        CSavedSprite sprite;
        sprite.Type = J::Enum<EPersistentSpriteType>(item, "Type");
        sprite.TextureWidth = J::Int(item, "TextureWidth");
        sprite.TextureHeight = J::Int(item, "TextureHeight");
        for (const auto& byte : J::Array(item, "TextureData"))
        {
            // A non-integer element becomes 0 instead of being skipped, so the bytes after it keep
            // their positions. Larger numbers keep their low eight bits: 300 becomes 44.
            sprite.TextureData.push_back(static_cast<std::uint8_t>(byte.IsInteger() ? byte.AsInt() : 0));
        }
        data.SpritesData.Sprites.push_back(std::move(sprite));
    }
    return data;
}

} // namespace Morvik
