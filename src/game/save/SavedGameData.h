#pragma once

#include "game/player/UserData.h"
#include "game/save/SavedSprites.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The whole content of the save file: the player and the pictures kept with it.
struct CSavedGameData
{
    static constexpr int CurrentSaveVersion = 4;

    /// 0 for a file without the key.
    int SaveVersion = CurrentSaveVersion;
    /// None for a save without a player (one of an older version, or one made before the player existed).
    std::optional<SUserData> UserData;
    CSavedSprites SpritesData;

    /// Keys in the order of the format, so the same data always gives the same text.
    Platform::CJson ToJson() const;
    /// Missing members read as their defaults. Throws for a holding or a value entity of a type the save never
    /// writes, and for a root that is not an object.
    static CSavedGameData FromJson(const Platform::CJson& json);
};

/// The player block of the save file alone (the user record of the format).
Platform::CJson SavedUserDataToJson(const SUserData& data);
SUserData SavedUserDataFromJson(const Platform::CJson& json);

} // namespace Morvik
