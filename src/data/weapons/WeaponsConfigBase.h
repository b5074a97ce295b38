#pragma once

#include "platform/core/OrderedMap.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponTierConfig.h"

#include <deque>
#include <unordered_map>

namespace ServerData
{

using CWeaponBonuses = std::vector<std::shared_ptr<IBonusValue>>;

/// The weapons table: every weapon the player can own, looked up by weapon id or by its value entity, and the
/// parts tables of the tiers.
class CWeaponsConfigBase
{
public:
    virtual ~CWeaponsConfigBase() = default;
    CWeaponsConfigBase(const CWeaponsConfigBase&) = delete;
    CWeaponsConfigBase& operator=(const CWeaponsConfigBase&) = delete;

    /// Every weapon in table order.
    const std::deque<CWeaponConfig>& Weapons() const { return _weapons; }
    int Count() const { return static_cast<int>(_weapons.size()); }
    const CWeaponTierConfig& Tiers() const { return _tiers; }

    /// Throw std::out_of_range for a weapon the table does not have.
    const CWeaponConfig& GetWeaponConfig(EWeaponId id) const;
    const CWeaponConfig& GetWeaponConfig(EValueEntity valueEntity) const;
    /// The weapon of a value entity, or nothing.
    const CWeaponConfig* TryGetWeaponConfig(EValueEntity valueEntity) const;

    /// The weapons of a campaign tier in table order; tiers are not clamped.
    std::vector<const CWeaponConfig*> GetTierWeapons(int tier) const;
    /// The premium weapon of a campaign tier, or nothing.
    const CWeaponConfig* GetPremiumTierWeapon(int tier) const;
    /// For how many tiers, counting the current one, a weapon without a tier is given.
    int GetNextTiers(EWeaponId id) const;

protected:
    CWeaponsConfigBase() = default;

    virtual Platform::COrderedMap<EWeaponId, int> WeaponNextTiersMap() const = 0;

    void AddWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, int tier, std::shared_ptr<IValueEntity> price,
                   CWeaponBonuses bonuses);
    void AddPremiumWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, int tier, std::shared_ptr<IValueEntity> price,
                          CWeaponBonuses bonuses);
    void AddDynamicWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, std::shared_ptr<IValueEntity> price,
                          CWeaponBonuses bonuses);
    void AddDynamicOfferWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, std::shared_ptr<IValueEntity> price,
                               CWeaponBonuses bonuses);

private:
    /// Throws std::invalid_argument for an id or value entity already in the table, leaving the table as it was.
    CWeaponConfig& AddWeapon(CWeaponConfig config);

    CWeaponTierConfig _tiers;
    // A deque keeps the configs in place as the table grows, so the maps can point into it.
    std::deque<CWeaponConfig> _weapons;
    std::unordered_map<EWeaponId, const CWeaponConfig*> _byId;
    std::unordered_map<EValueEntity, const CWeaponConfig*> _byValueEntity;
};

} // namespace ServerData
