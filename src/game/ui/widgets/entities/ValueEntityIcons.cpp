/*
 * Fills the avatar list of the resource configs with one entry per profile avatar, built by a
 * small local helper. Each entry joins an unlocking value entity, a sprite path and the numeric id
 * of the icon.
 */
#include "game/ui/widgets/entities/ValueEntityIcons.h"

#include "data/records/user/EAvatarIcon.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"

#include <string>

namespace Morvik
{

using ServerData::EValueEntity;

// Entries are appended and nothing is cleared first, so a second call on the same configs would
// double the list.
void FillPlayerAvatarResourceConfigs(CResourceConfigs& configs)
{
    // Each profile avatar by its icon; those unlocked by a value entity show only once the player owns it.
    const auto avatar = [&configs](EValueEntity unlock, const char* icon, ServerData::EAvatarIcon iconId)
    { configs.PlayerAvatars.push_back(CPlayerAvatarsConfig{unlock, std::string("icons/") + icon, static_cast<int>(iconId)}); };
    using ServerData::EAvatarIcon;
    // The helper adds the folder, so this entry's sprite is "icons/avatar_blacklist". Pass names
    // without the prefix.
    avatar(EValueEntity::Avatar_BlackList, "avatar_blacklist", EAvatarIcon::BlackListAvatar);
    avatar(EValueEntity::Avatar_KeyChest, "avatar_keychest", EAvatarIcon::KeyChestAvatar);
    avatar(EValueEntity::Avatar_KeyDrone, "avatar_keydrone", EAvatarIcon::KeyDroneAvatar);
    // From here on no value entity unlocks the avatar. These entries all share None, so a search
    // by unlocking entity can't tell them apart; only the icon id and sprite do.
    avatar(EValueEntity::None, "avatar_veteran_scout", EAvatarIcon::VeteranScoutAvatar);
    avatar(EValueEntity::None, "avatar_jungle_morvik", EAvatarIcon::JungleMorvikAvatar);
    avatar(EValueEntity::None, "avatar_intel_analyst", EAvatarIcon::IntelAnalystAvatar);
    avatar(EValueEntity::None, "avatar_combat_diver", EAvatarIcon::CombatDiverAvatar);
    avatar(EValueEntity::None, "avatar_convoy_guard", EAvatarIcon::ConvoyGuardAvatar);
    avatar(EValueEntity::None, "avatar_combat_medic", EAvatarIcon::CombatMedicAvatar);
    avatar(EValueEntity::None, "avatar_air_force_colonel", EAvatarIcon::AirForceColonelAvatar);
    avatar(EValueEntity::None, "avatar_camel_nomad", EAvatarIcon::CamelNomadAvatar);
    avatar(EValueEntity::None, "avatar_snow_morvik", EAvatarIcon::SnowMorvikAvatar);
    avatar(EValueEntity::None, "avatar_navy_operator", EAvatarIcon::NavyOperatorAvatar);
    avatar(EValueEntity::None, "avatar_soldier_girl", EAvatarIcon::SoldierGirlAvatar);
    avatar(EValueEntity::None, "avatar_checkpoint_cop", EAvatarIcon::CheckpointCopAvatar);
}

} // namespace Morvik
