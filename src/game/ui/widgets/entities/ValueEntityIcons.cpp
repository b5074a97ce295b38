#include "game/ui/widgets/entities/ValueEntityIcons.h"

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

    const auto avatar = [&configs](EValueEntity id, const char* icon, int iconId)
    { configs.PlayerAvatars.push_back(CPlayerAvatarsConfig{id, std::string("icons/") + icon, iconId}); };
    avatar(EValueEntity::Avatar_BlackList, "avatar_blacklist", 1);
    avatar(EValueEntity::Avatar_KeyChest, "avatar_keychest", 2);
    avatar(EValueEntity::Avatar_KeyDrone, "avatar_keydrone", 3);
}

} // namespace Morvik
