#include "game/config/ResourceConfigs.h"

#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"

#include <algorithm>

namespace Morvik
{

const std::vector<ServerData::ELeagueRankId>& CLeagueResourceConfig::GetAllRanks()
{
    static std::vector<ServerData::ELeagueRankId> ranks;
    if (ranks.empty())
    {
        for (const auto& entry : Platform::EnumEntries<ServerData::ELeagueRankId>())
        {
            if (entry.Value != ServerData::ELeagueRankId::None)
            {
                ranks.push_back(entry.Value);
            }
        }
        std::ranges::sort(ranks);
    }
    return ranks;
}

std::shared_ptr<const Platform::CSprite> LoadSpriteOrDefault(const std::string& sprite)
{
    if (sprite.empty())
    {
        return nullptr;
    }
    auto found = Platform::CUiSystem::Current().Sprites().Find(sprite);
    if (!found)
    {
        Platform::LogError("The sprite {} is not among the atlases", sprite);
    }
    return found;
}

} // namespace Morvik
