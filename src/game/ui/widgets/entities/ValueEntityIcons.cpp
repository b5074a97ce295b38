#include "game/ui/widgets/entities/ValueEntityIcons.h"

#include "data/records/user/EAvatarIcon.h"

#include "game/shell/ResourceConfigs.h"
#include "platform/ui/Color.h"

#include <string>

namespace Morvik
{

using ServerData::EValueEntity;

void FillValueEntityResourceConfigs(CResourceConfigs& configs)
{
    // One colour per entity: the card is a dark shade of it, the count's plate darker still.
    const auto entity = [&configs](EValueEntity id, const char* icon, const char* card, const char* count)
    {
        CValueEntityResourceConfig config;
        config.Id = id;
        config.SmallIcon = std::string("icons/") + icon;
        config.MediumIcon = config.SmallIcon;
        config.RewardIcon = config.SmallIcon;
        config.CardColor = *Platform::ParseHexColor(card);
        config.CountColor = *Platform::ParseHexColor(count);
        configs.Entities.Insert(id, config);
    };
    entity(EValueEntity::SoftCurrency, "soft_cash", "#1F4A2C", "#10261A");
    entity(EValueEntity::HardCurrency, "hard_gold", "#5A3E0C", "#2E2006");
    entity(EValueEntity::Energy, "energy", "#173F66", "#0B2036");
    entity(EValueEntity::Star, "star", "#5A4A0C", "#2E2606");
    entity(EValueEntity::SkipIts, "skip_it", "#2E3A48", "#161D26");
    entity(EValueEntity::EventPoint, "event_point", "#3E2A66", "#201536");
    entity(EValueEntity::Signal, "signal", "#144A46", "#0A2624");
    entity(EValueEntity::CareerXp, "career_xp", "#1B3B66", "#0D1E36");
    entity(EValueEntity::BuildCurrency, "build_currency", "#38414B", "#1C2126");
    entity(EValueEntity::NoAds, "no_ads", "#5A1F22", "#2E1012");
    entity(EValueEntity::PremiumSubscription, "hard_gold", "#5A3E0C", "#2E2006");
    entity(EValueEntity::Advertisement, "ad", "#173F66", "#0B2036");
    entity(EValueEntity::Avatar_BlackList, "avatar_blacklist", "#5A1F22", "#2E1012");
    entity(EValueEntity::Avatar_KeyChest, "avatar_keychest", "#5A3E0C", "#2E2006");
    entity(EValueEntity::Avatar_KeyDrone, "avatar_keydrone", "#173F66", "#0B2036");

    // Each profile avatar by its icon; those unlocked by a value entity show only once the player owns it.
    const auto avatar = [&configs](EValueEntity unlock, const char* icon, ServerData::EAvatarIcon iconId)
    { configs.PlayerAvatars.push_back(CPlayerAvatarsConfig{unlock, std::string("icons/") + icon, static_cast<int>(iconId)}); };
    using ServerData::EAvatarIcon;
    avatar(EValueEntity::Avatar_BlackList, "avatar_blacklist", EAvatarIcon::BlackListAvatar);
    avatar(EValueEntity::Avatar_KeyChest, "avatar_keychest", EAvatarIcon::KeyChestAvatar);
    avatar(EValueEntity::Avatar_KeyDrone, "avatar_keydrone", EAvatarIcon::KeyDroneAvatar);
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
