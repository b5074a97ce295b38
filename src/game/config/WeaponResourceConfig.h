#pragma once

#include "platform/content/Fields.h"
#include "engine/bundles/BundleLink.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"
#include "data/weapons/EWeaponRarity.h"
#include "data/weapons/EWeaponStatId.h"
#include "game/config/ValueEntityResourceConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CMaterial;
} // namespace Platform

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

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

/// The rifle's name in the player's language; empty without a look. A name missing from the texts shows its raw key,
/// as the game's other texts asked for by key in code do, so that the fault is seen on screen rather than hidden.
std::string WeaponDisplayName(const OrvaneEngine::ITranslation& translation, const CWeaponResourceConfig* look);

/// What shows one weapon stat: its icon and the glyph that stands for it inside a text (atlas sprites).
struct CWeaponStatResourceConfig
{
    ServerData::EWeaponStatId Id = ServerData::EWeaponStatId::None;
    std::string Icon;
    std::string TextSprite;

    std::string GetTextIcon() const { return TextIconOf(TextSprite); }

    /// The text keys of a stat's name and description, by the stat's number ("Weapon.Stat.Name.5" is the reload).
    static std::string NameKey(ServerData::EWeaponStatId id) { return "Weapon.Stat.Name." + std::to_string(static_cast<int>(id)); }
    static std::string DescriptionKey(ServerData::EWeaponStatId id)
    {
        return "Weapon.Stat.Description." + std::to_string(static_cast<int>(id));
    }

    AUTHORED_FIELDS(CWeaponStatResourceConfig, Id, Icon, TextSprite)
};

/// The background of a weapon's card in its rarity's colour (an atlas sprite).
struct CWeaponRarityConfig
{
    ServerData::EWeaponRarity Id = ServerData::EWeaponRarity::None;
    std::string CardBackground;

    AUTHORED_FIELDS(CWeaponRarityConfig, Id, CardBackground)
};

/// What shows one part of a weapon in the armory: its icon, a sprite of the UI atlas.
struct CWeaponPartResourceConfig
{
    ServerData::EWeaponPartType Type = ServerData::EWeaponPartType::None;
    std::string Icon;
};

} // namespace Morvik
