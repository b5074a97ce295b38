#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionId.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/missions/MissionScriptIds.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "engine/bundles/BundleLink.h"
#include "game/modes/GameModeData.h"
#include "game/modes/SceneConfig.h"
#include "game/shell/RemoteConfigKeys.h"
#include "game/shell/ValueEntityResourceConfig.h"
#include "platform/content/Fields.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    /// The cartridge's armory model; an empty link for a weapon without an ammo config.
    OrvaneEngine::CBundleLink ArmoryAmmoPrefab() const { return Ammo ? Ammo->ArmoryAmmoPrefab : OrvaneEngine::CBundleLink(); }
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

/// How many pictures and names the side-job board can show.
struct CSideJobClientsVisualConfig
{
    int MapBackgroundCount = 1;
    int ClientAvatarCount = 1;
    int ClientNamesCount = 1;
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
// PENDING: the other resource configs (live events, audio, sprites ...) are to come with the shell.
class CResourceConfigs
{
public:
    Platform::COrderedMap<ServerData::EWeaponId, CWeaponResourceConfig> Weapons;
    Platform::COrderedMap<ESceneId, CSceneConfig> Scenes;
    Platform::COrderedMap<EGameMode, CGameModeConfig> GameModes;
    Platform::COrderedMap<ServerData::EMissionId, CMissionResourceConfig> Missions;
    CSideJobClientsVisualConfig SideJobClientsVisual;
    Platform::COrderedMap<ServerData::ECharacterModelId, CCharacterModelConfig> CharacterModels;
    Platform::COrderedMap<ServerData::EVehicleId, CVehicleModelConfig> VehicleModels;
    Platform::COrderedMap<ServerData::EPlayStyleId, CPlayStyleResourceConfig> PlayStyles;
    Platform::COrderedMap<ServerData::EWeaponPartType, CWeaponPartResourceConfig> WeaponsParts;
    /// Icons and colours of the value entities.
    Platform::COrderedMap<ServerData::EValueEntity, CValueEntityResourceConfig> Entities;
    /// The live events' currency icons, by event id.
    Platform::COrderedMap<int, CLiveEventConfig> LiveEvents;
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
    /// Throws std::out_of_range for a model kind without a config.
    const CCharacterModelConfig& GetCharacterModelConfig(ServerData::ECharacterModelId id) const { return CharacterModels.At(id); }
    /// Throws std::out_of_range for a vehicle kind without a config.
    const CVehicleModelConfig& GetVehicleModelConfig(ServerData::EVehicleId id) const { return VehicleModels.At(id); }
};

} // namespace Morvik
