#pragma once

// Small pieces that every screen test needs: where the content is, the game's token and a mission's mode to put in
// the current game mode.

#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/cancellation/CtsProvider.h"
#include "data/campaign/CampaignIds.h"
#include "game/messages/modes/GameModeData.h"
#include "support/ContentFolder.h"
#include "support/SpriteFiles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace GameTestSupport
{

using TestSupport::ContentFolder;

/// Every icon of content/icons in the atlas, named as the game's atlases name them: icons in folders of their own
/// carry the folder in their name.
inline void AddIconSprites(Platform::CSpriteAtlas& atlas, const std::string& content)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content + "/icons"))
    {
        if (entry.path().extension() == ".svg")
        {
            auto name = std::filesystem::relative(entry.path(), content).replace_extension().generic_string();
            TestSupport::AddSpriteFile(atlas, name, entry.path().string(), Platform::vec4(0));
        }
    }
}

/// What a gameplay mode of the first campaign mission holds, played as a mission of the type: its chapter, its id and
/// a script without events, as every mode the game makes has one. The mode owns the mission's config.
Morvik::CGamePlayMode::SData MissionModeData(ServerData::EMissionType type = ServerData::EMissionType::Normal);

} // namespace GameTestSupport
