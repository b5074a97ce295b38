/*
 * Answers lookups in the client's resource config tables, lists the league ranks and resolves
 * sprite names against the UI atlases. The pointer getters pass on what the table's Find gives, so
 * their callers must handle an id without an entry, while the character model lookup throws
 * instead. The config headers are included here because the class header only declares those
 * types.
 */
#include "game/config/ResourceConfigs.h"

#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ModelResourceConfigs.h"
#include "game/config/PerkCardResourceConfig.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/modes/SceneConfig.h"

#include <algorithm>

namespace Morvik
{

const std::vector<ServerData::ELeagueRankId>& CLeagueResourceConfig::GetAllRanks()
{
    // Filled on the first call and left unchanged afterwards, so callers may keep the returned
    // reference.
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
        // Sorts by the enum's numeric value, so the order from lowest to highest league rests on
        // how the ranks are numbered.
        std::ranges::sort(ranks);
    }
    return ranks;
}

// The special members are defaulted here, not in the header, because creating, copying or
// destroying the tables needs the complete config types.
CResourceConfigs::CResourceConfigs() = default;
CResourceConfigs::~CResourceConfigs() = default;
CResourceConfigs::CResourceConfigs(const CResourceConfigs&) = default;
CResourceConfigs::CResourceConfigs(CResourceConfigs&&) noexcept = default;
CResourceConfigs& CResourceConfigs::operator=(const CResourceConfigs&) = default;
CResourceConfigs& CResourceConfigs::operator=(CResourceConfigs&&) noexcept = default;

const CWeaponResourceConfig* CResourceConfigs::GetWeaponConfig(ServerData::EWeaponId id) const
{
    return Weapons.Find(id);
}

const CWeaponPartResourceConfig* CResourceConfigs::GetWeaponPartConfig(ServerData::EWeaponPartType type) const
{
    return WeaponsParts.Find(type);
}

const CSceneConfig* CResourceConfigs::GetSceneConfig(ESceneId id) const
{
    return Scenes.Find(id);
}

const CValueEntityResourceConfig* CResourceConfigs::GetEntityConfig(ServerData::EValueEntity id) const
{
    return Entities.Find(id);
}

const CGameModeConfig* CResourceConfigs::GetGameModeConfig(EGameMode id) const
{
    return GameModes.Find(id);
}

const CMissionResourceConfig* CResourceConfigs::GetMissionConfig(ServerData::EMissionId id) const
{
    return Missions.Find(id);
}

const CWeaponStatResourceConfig* CResourceConfigs::GetWeaponStatConfig(ServerData::EWeaponStatId id) const
{
    return WeaponsStats.Find(id);
}

const CLeagueResourceConfig* CResourceConfigs::GetLeagueConfig(ServerData::ELeagueRankId id) const
{
    return LeagueRanks.Find(id);
}

const CCharacterModelConfig& CResourceConfigs::GetCharacterModelConfig(ServerData::ECharacterModelId id) const
{
    // At throws where Find would give nothing, which lets this getter return a reference.
    return CharacterModels.At(id);
}

std::shared_ptr<const Platform::CSprite> LoadSpriteOrDefault(const std::string& sprite)
{
    // An empty name means no picture was authored, so it returns before the atlas search and logs
    // no error.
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
