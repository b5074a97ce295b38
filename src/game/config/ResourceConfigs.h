#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CSprite;
} // namespace Platform

namespace ServerData
{
enum class ECharacterModelId : int;
enum class ELeagueRankId : int;
enum class ELiveEvent : int;
enum class EMissionId : std::int32_t;
enum class EMissionLocationId : std::int32_t;
enum class EMissionPoster : std::int32_t;
enum class EPerkId : int;
enum class EPlayStyleId : int;
enum class EValueEntity : int;
enum class EVehicleId : std::int32_t;
enum class EWeaponId : int;
enum class EWeaponPartType : int;
enum class EWeaponRarity : int;
enum class EWeaponStatId : int;
} // namespace ServerData

namespace Morvik
{

enum class ECountryFlagIcon : int;
enum class EGameMode : int;
enum class ESceneId : int;
struct CCharacterModelConfig;
struct CCountryFlagConfig;
struct CCrossPromoRewardIconConfig;
struct CEntityRewardVisualConfig;
struct CGameModeConfig;
struct CLeagueResourceConfig;
struct CLiveEventConfig;
struct CMissionLocationConfig;
struct CMissionPosterConfig;
struct CMissionResourceConfig;
struct CPerkCardData;
struct CPlayStyleResourceConfig;
struct CPlayerAvatarsConfig;
struct CSceneConfig;
struct CValueEntityResourceConfig;
struct CVehicleModelConfig;
struct CWeaponPartResourceConfig;
struct CWeaponRarityConfig;
struct CWeaponResourceConfig;
struct CWeaponStatResourceConfig;

/// The side-job board's pictures (atlas sprites): the map grounds behind its jobs and the clients' faces, and how
/// many client names the language file holds.
struct CSideJobClientsVisualConfig
{
    int ClientNamesCount = 16;
    std::vector<std::string> MapBackgrounds;
    std::vector<std::string> ClientAvatars;

    int MapBackgroundCount() const { return static_cast<int>(MapBackgrounds.size()); }
    int ClientAvatarCount() const { return static_cast<int>(ClientAvatars.size()); }

    AUTHORED_FIELDS(CSideJobClientsVisualConfig, ClientNamesCount, MapBackgrounds, ClientAvatars)
};

/// The two icons of an advert offer (atlas sprites): the advert's, and the skip-it's that spares it.
struct CVisualAdsConfig
{
    const std::string& AdsIcon() const { return _adsIcon; }
    const std::string& SkipAdsIcon() const { return _skipAdsIcon; }

private:
    std::string _adsIcon;
    std::string _skipAdsIcon;

    AUTHORED_FIELDS(CVisualAdsConfig, _adsIcon, _skipAdsIcon)
};

/// The client resource configs by id. Unlike the balance tables, a missing id answers nothing.
/// Each kind of config has its own header, which a source that reads that kind includes; this one only names them,
/// so that the many sources that pass the configs along or ask for one kind do not parse every kind.
class CResourceConfigs
{
public:
    Platform::COrderedMap<ServerData::EWeaponId, CWeaponResourceConfig> Weapons;
    Platform::COrderedMap<ESceneId, CSceneConfig> Scenes;
    Platform::COrderedMap<EGameMode, CGameModeConfig> GameModes;
    Platform::COrderedMap<ServerData::EMissionId, CMissionResourceConfig> Missions;
    CSideJobClientsVisualConfig SideJobClientsVisual;
    CVisualAdsConfig VisualAds;
    Platform::COrderedMap<ServerData::ECharacterModelId, CCharacterModelConfig> CharacterModels;
    Platform::COrderedMap<ServerData::EVehicleId, CVehicleModelConfig> VehicleModels;
    Platform::COrderedMap<ServerData::EPlayStyleId, CPlayStyleResourceConfig> PlayStyles;
    Platform::COrderedMap<ServerData::EWeaponPartType, CWeaponPartResourceConfig> WeaponsParts;
    /// Icons of the value entities.
    Platform::COrderedMap<ServerData::EValueEntity, CValueEntityResourceConfig> Entities;
    /// The colours of each entity's reward card.
    Platform::COrderedMap<ServerData::EValueEntity, CEntityRewardVisualConfig> RewardsVisual;
    /// The live events' icons and pool templates.
    Platform::COrderedMap<ServerData::ELiveEvent, CLiveEventConfig> LiveEvents;
    Platform::COrderedMap<ServerData::EWeaponStatId, CWeaponStatResourceConfig> WeaponsStats;
    Platform::COrderedMap<ServerData::EWeaponRarity, CWeaponRarityConfig> WeaponRarity;
    Platform::COrderedMap<ServerData::ELeagueRankId, CLeagueResourceConfig> LeagueRanks;
    Platform::COrderedMap<ECountryFlagIcon, CCountryFlagConfig> CountryFlags;
    /// The art of each mission location.
    Platform::COrderedMap<ServerData::EMissionLocationId, CMissionLocationConfig> MissionLocations;
    /// The campaign map's mission posters.
    Platform::COrderedMap<ServerData::EMissionPoster, CMissionPosterConfig> MissionPosters;
    /// The cross-promotion's own reward icons.
    Platform::COrderedMap<ServerData::EValueEntity, CCrossPromoRewardIconConfig> CrossPromoRewardIcons;
    /// The perk cards' looks, one entry for each perk a card, a reward panel or a boost shows.
    Platform::COrderedMap<ServerData::EPerkId, CPerkCardData> PerkCards;
    /// The profile avatars, in the order the profile lists them.
    std::vector<CPlayerAvatarsConfig> PlayerAvatars;

    CResourceConfigs();
    ~CResourceConfigs();
    CResourceConfigs(const CResourceConfigs&);
    CResourceConfigs(CResourceConfigs&&) noexcept;
    CResourceConfigs& operator=(const CResourceConfigs&);
    CResourceConfigs& operator=(CResourceConfigs&&) noexcept;

    const CWeaponResourceConfig* GetWeaponConfig(ServerData::EWeaponId id) const;
    const CWeaponPartResourceConfig* GetWeaponPartConfig(ServerData::EWeaponPartType type) const;
    const CSceneConfig* GetSceneConfig(ESceneId id) const;
    const CValueEntityResourceConfig* GetEntityConfig(ServerData::EValueEntity id) const;
    const CGameModeConfig* GetGameModeConfig(EGameMode id) const;
    const CMissionResourceConfig* GetMissionConfig(ServerData::EMissionId id) const;
    const CWeaponStatResourceConfig* GetWeaponStatConfig(ServerData::EWeaponStatId id) const;
    const CLeagueResourceConfig* GetLeagueConfig(ServerData::ELeagueRankId id) const;
    /// Throws std::out_of_range for a model kind without a config.
    const CCharacterModelConfig& GetCharacterModelConfig(ServerData::ECharacterModelId id) const;
};

/// The sprite of an atlas name; nothing for an empty name or one the atlases lack (which is logged).
std::shared_ptr<const Platform::CSprite> LoadSpriteOrDefault(const std::string& sprite);

} // namespace Morvik
