#pragma once

#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/Color.h"
#include "engine/bundles/BundleLink.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionId.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/missions/MissionScriptIds.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"
#include "game/config/CountryFlagConfig.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/SceneConfig.h"

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Platform
{
class CMaterial;
class CSprite;
} // namespace Platform

namespace Morvik
{

/// The cartridge a weapon fires, as the armory shows it beside the weapon; several weapons share one.
struct CWeaponAmmoConfig
{
    /// The cartridge's armory model (a template with CArmoryAmmoModel on its root).
    OrvaneEngine::CBundleLink ArmoryAmmoPrefab;
};

/// One arm of the remote test of the rifle camera's zoomed view: the "weapon_zoom_variant" that picks it and the
/// field of view it gives.
struct SWeaponZoomABTest
{
    int Variant = 0;
    float Value = 0;
};

/// What shows and handles a weapon in the scene: its models, icons, name and handling values.
struct CWeaponResourceConfig
{
    ServerData::EWeaponId Id = ServerData::EWeaponId::None;
    /// The text key of its name.
    std::string DisplayName;
    /// Its icon, a sprite of the weapons atlas; empty while it has none.
    std::string Icon;
    /// The larger picture of the pop-ups that offer it.
    std::string PopUpPreviewIcon;
    /// The rifle in the player's hands in a mission.
    OrvaneEngine::CBundleLink GameplayWeaponPrefab;
    /// The rifle in the armory viewer (a template with CArmoryWeaponModel on its root).
    OrvaneEngine::CBundleLink ArmoryWeaponPrefab;
    std::shared_ptr<const CWeaponAmmoConfig> Ammo;
    /// Seconds between two shots.
    float ShootCooldown = 1.0f;
    /// The push a bullet of it gives to what it hits.
    float RagdollForce = 30.0f;
    /// Fields of view of the player's and the rifle's cameras, zoomed in and out.
    float ZoomIn = 10.0f;
    float ZoomOut = 60.0f;
    float ZoomInWeapon = 30.0f;
    float ZoomOutWeapon = 50.0f;
    /// The remote test's zoomed views of the rifle camera; a variant without an entry keeps ZoomInWeapon.
    std::vector<SWeaponZoomABTest> ZoomInWeaponAbTest;
    /// The scope lens's look, and the one the remote test of new scopes gives it; either may be absent.
    std::shared_ptr<Platform::CMaterial> ScopeMaterial;
    std::shared_ptr<Platform::CMaterial> AbScopeMaterial;
    /// The cartridge's armory model; an empty link for a weapon without an ammo config.
    OrvaneEngine::CBundleLink ArmoryAmmoPrefab() const { return Ammo ? Ammo->ArmoryAmmoPrefab : OrvaneEngine::CBundleLink(); }
    /// The test's lens while new scopes are on and the weapon has one, else its usual lens.
    const std::shared_ptr<Platform::CMaterial>& GetScopeMaterial(bool newScopesEnabled) const
    {
        return newScopesEnabled && AbScopeMaterial ? AbScopeMaterial : ScopeMaterial;
    }
    /// The bundled content it needs: the gameplay rifle, then the armory rifle (its icons are atlas sprites).
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const { return {&GameplayWeaponPrefab, &ArmoryWeaponPrefab}; }
};

/// What shows one weapon stat: its icon and the glyph that stands for it inside a text (atlas sprites).
struct CWeaponStatResourceConfig
{
    ServerData::EWeaponStatId Id = ServerData::EWeaponStatId::None;
    std::string Icon;
    std::string TextSprite;

    std::string GetTextIcon() const { return TextIconOf(TextSprite); }

    AUTHORED_FIELDS(CWeaponStatResourceConfig, Id, Icon, TextSprite)
};

/// The background of a weapon's card in its rarity's colour (an atlas sprite).
struct CWeaponRarityConfig
{
    ServerData::EWeaponRarity Id = ServerData::EWeaponRarity::None;
    std::string CardBackground;

    AUTHORED_FIELDS(CWeaponRarityConfig, Id, CardBackground)
};

/// How a league looks: its badge (an atlas sprite), its colour, and the colours of its name and of the strip
/// behind its title.
struct CLeagueResourceConfig
{
    ServerData::ELeagueRankId Id = ServerData::ELeagueRankId::None;
    std::string Icon;
    Platform::SColor Color = Platform::SColor::White();
    Platform::SColor NameColor = Platform::SColor::White();
    Platform::SColor TitleBgColor = Platform::SColor::White();

    /// Every league from the lowest to the highest; the same list on every call.
    static const std::vector<ServerData::ELeagueRankId>& GetAllRanks();

    AUTHORED_FIELDS(CLeagueResourceConfig, Id, Icon, Color, NameColor, TitleBgColor)
};

/// What shows one part of a weapon in the armory: its icon, a sprite of the UI atlas.
struct CWeaponPartResourceConfig
{
    ServerData::EWeaponPartType Type = ServerData::EWeaponPartType::None;
    std::string Icon;
};

/// What shows one kind of character model: its template in the content bundles, the shots of its shooting
/// animation and the picture of a target to eliminate.
struct CCharacterModelConfig
{
    ServerData::ECharacterModelId Id = ServerData::ECharacterModelId::None;
    OrvaneEngine::CBundleLink ModelLink;
    /// Shots the shooting animation fires per pass.
    int ShootAnimationCount = 1;
    std::string TargetEliminationTexture;
};

/// What shows one kind of vehicle or drone: its template in the content bundles.
struct CVehicleModelConfig
{
    ServerData::EVehicleId Id = ServerData::EVehicleId::None;
    OrvaneEngine::CBundleLink ModelLink;
};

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

/// What shows one play style: its badge and its name.
struct CPlayStyleResourceConfig
{
    ServerData::EPlayStyleId Id{};
    /// The badge's sprite.
    std::string Badge;
    std::string NameKey;
};

/// The art of one mission location: the map's ground under its chapters, its logo and typeface, and the logo of
/// the chapter-selection card. Sprites are named by their atlas path; an empty one is not shown.
struct CMissionLocationConfig
{
    ServerData::EMissionLocationId Id = ServerData::EMissionLocationId::None;
    std::string ChapterSelectionLogo;
    std::string Background;
    std::string Typeface;
    std::string Logo;

    AUTHORED_FIELDS(CMissionLocationConfig, Id, ChapterSelectionLogo, Background, Typeface, Logo)
};

/// The picture a campaign mission's poster shows beside its step on the map.
struct CMissionPosterConfig
{
    ServerData::EMissionPoster Id = ServerData::EMissionPoster::None;
    std::string Sprite;

    AUTHORED_FIELDS(CMissionPosterConfig, Id, Sprite)
};

/// The icon a cross-promotion shows for a reward, in place of the reward's usual icon.
struct CCrossPromoRewardIconConfig
{
    ServerData::EValueEntity Id = ServerData::EValueEntity::None;
    std::string Icon;

    AUTHORED_FIELDS(CCrossPromoRewardIconConfig, Id, Icon)
};

/// The client resource configs by id. Unlike the balance tables, a missing id answers nothing.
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
    /// The profile avatars, in the order the profile lists them.
    std::vector<CPlayerAvatarsConfig> PlayerAvatars;

    const CWeaponResourceConfig* GetWeaponConfig(ServerData::EWeaponId id) const { return Weapons.Find(id); }
    const CWeaponPartResourceConfig* GetWeaponPartConfig(ServerData::EWeaponPartType type) const { return WeaponsParts.Find(type); }
    const CSceneConfig* GetSceneConfig(ESceneId id) const { return Scenes.Find(id); }
    const CValueEntityResourceConfig* GetEntityConfig(ServerData::EValueEntity id) const { return Entities.Find(id); }
    const CGameModeConfig* GetGameModeConfig(EGameMode id) const { return GameModes.Find(id); }
    const CMissionResourceConfig* GetMissionConfig(ServerData::EMissionId id) const { return Missions.Find(id); }
    const CWeaponStatResourceConfig* GetWeaponStatConfig(ServerData::EWeaponStatId id) const { return WeaponsStats.Find(id); }
    const CLeagueResourceConfig* GetLeagueConfig(ServerData::ELeagueRankId id) const { return LeagueRanks.Find(id); }
    /// Throws std::out_of_range for a model kind without a config.
    const CCharacterModelConfig& GetCharacterModelConfig(ServerData::ECharacterModelId id) const { return CharacterModels.At(id); }
};

/// The sprite of an atlas name; nothing for an empty name or one the atlases lack (which is logged).
std::shared_ptr<const Platform::CSprite> LoadSpriteOrDefault(const std::string& sprite);

} // namespace Morvik
