/*
 * Resolves a sprite name from several sources in order: the cross-promotion's own icon table
 * first, then a lookup chosen by the reward's dynamic type. Once a type matches, its lookup is
 * final, and a miss there gives an empty string.
 */
#include "game/crosspromo/CrossPromoRewardSpriteResolver.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"

namespace Morvik
{

std::string CCrossPromoRewardSpriteResolver::ResolveOrDefault(const ServerData::IValueEntity* reward) const
{
    if (!reward)
    {
        return {};
    }
    // An entry whose icon is empty counts as no entry, so the reward falls through to the type
    // checks below.
    if (const auto* own = _resourceConfigs.CrossPromoRewardIcons.Find(reward->Id()); own && !own->Icon.empty())
    {
        return own->Icon;
    }
    if (dynamic_cast<const ServerData::CConsumableValueEntity*>(reward))
    {
        const auto* entity = _resourceConfigs.GetEntityConfig(reward->Id());
        return entity ? entity->GetIconBySize(EValueEntityIconSize::Medium) : std::string();
    }
    if (dynamic_cast<const ServerData::CTagValueEntity*>(reward))
    {
        const auto* weapon = _weaponsConfig.TryGetWeaponConfig(reward->Id());
        const auto* visual = weapon ? _resourceConfigs.GetWeaponConfig(weapon->Id()) : nullptr;
        return visual ? visual->Icon : std::string();
    }
    return {};
}

} // namespace Morvik
