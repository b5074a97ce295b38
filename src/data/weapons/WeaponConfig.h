#pragma once

#include "data/values/EValueEntity.h"
#include "data/values/IBonusValue.h"
#include "data/values/IValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"

#include <memory>
#include <optional>
#include <vector>

namespace ServerData
{

/// One weapon of the weapons table: what stands for it in rewards and prices, its rarity, the campaign tier
/// it belongs to (none for event and offer weapons), its price and its bonuses.
class CWeaponConfig final
{
public:
    CWeaponConfig(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, std::optional<int> tier, bool isPremium,
                  std::shared_ptr<IValueEntity> price, std::vector<std::shared_ptr<IBonusValue>> bonuses);

    EWeaponId Id() const { return _id; }
    EValueEntity ValueEntity() const { return _valueEntity; }
    EWeaponRarity Rarity() const { return _rarity; }
    std::optional<int> Tier() const { return _tier; }
    const std::shared_ptr<IValueEntity>& Price() const { return _price; }
    /// The tier's premium weapon.
    bool IsPremium() const { return _isPremium; }
    const std::vector<std::shared_ptr<IBonusValue>>& Bonuses() const { return _bonuses; }
    /// Sold only through the weapon's own offer.
    bool IsOfferOnly() const { return _isOfferOnly; }
    void SetAsOfferOnly() { _isOfferOnly = true; }

private:
    EWeaponId _id;
    EValueEntity _valueEntity;
    EWeaponRarity _rarity;
    std::optional<int> _tier;
    bool _isPremium;
    std::shared_ptr<IValueEntity> _price;
    std::vector<std::shared_ptr<IBonusValue>> _bonuses;
    bool _isOfferOnly = false;
};

} // namespace ServerData
