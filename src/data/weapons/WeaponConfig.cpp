/*
 * Builds a weapon's table entry, taking over the passed price pointer and bonus list by move; the
 * offer-only mark starts false and is set afterwards through SetAsOfferOnly.
 */
#include "data/weapons/WeaponConfig.h"

namespace ServerData
{

CWeaponConfig::CWeaponConfig(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, std::optional<int> tier, bool isPremium,
                             std::shared_ptr<IValueEntity> price, std::vector<std::shared_ptr<IBonusValue>> bonuses)
    : _id(id),
      _valueEntity(valueEntity),
      _rarity(rarity),
      _tier(tier),
      _isPremium(isPremium),
      _price(std::move(price)),
      _bonuses(std::move(bonuses))
{
}

} // namespace ServerData
