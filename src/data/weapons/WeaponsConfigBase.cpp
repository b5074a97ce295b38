/*
 * Stores the weapon configs and answers lookups by id, by value entity and by tier. The four named
 * adding methods differ only in the tier, premium and offer flags they set, and all end in the
 * private AddWeapon, which checks for duplicates, stores the config and enters it in both maps.
 * Lookups by key go through the maps; tier lookups scan the deque, so table order decides their
 * result. Returned references and pointers point into this table and must not outlive it.
 */
#include "data/weapons/WeaponsConfigBase.h"

#include "platform/core/text/Format.h"

#include <stdexcept>

namespace ServerData
{

namespace
{

template <class Key>
const CWeaponConfig& FindWeaponOrThrow(const std::unordered_map<Key, const CWeaponConfig*>& map, Key key)
{
    auto found = map.find(key);
    if (found == map.end())
    {
        // The message names the missing key, whether it is a weapon id or a value entity.
        throw std::out_of_range(Platform::Format("The given key '{0}' was not present in the dictionary.", Platform::EnumName(key)));
    }
    return *found->second;
}

} // namespace

const CWeaponConfig& CWeaponsConfigBase::GetWeaponConfig(EWeaponId id) const
{
    return FindWeaponOrThrow(_byId, id);
}

const CWeaponConfig& CWeaponsConfigBase::GetWeaponConfig(EValueEntity valueEntity) const
{
    return FindWeaponOrThrow(_byValueEntity, valueEntity);
}

const CWeaponConfig* CWeaponsConfigBase::TryGetWeaponConfig(EValueEntity valueEntity) const
{
    auto found = _byValueEntity.find(valueEntity);
    return found == _byValueEntity.end() ? nullptr : found->second;
}

std::vector<const CWeaponConfig*> CWeaponsConfigBase::GetTierWeapons(int tier) const
{
    std::vector<const CWeaponConfig*> weapons;
    for (const auto& weapon : _weapons)
    {
        // A weapon added without a tier holds nullopt, which equals no number, so it never
        // matches.
        if (weapon.Tier() == tier)
        {
            weapons.push_back(&weapon);
        }
    }
    return weapons;
}

// Stops at the first match in table order. The tier is not clamped, so one beyond the table gives
// null.
const CWeaponConfig* CWeaponsConfigBase::GetPremiumTierWeapon(int tier) const
{
    for (const auto& weapon : _weapons)
    {
        if (weapon.Tier() == tier && weapon.IsPremium())
        {
            return &weapon;
        }
    }
    return nullptr;
}

int CWeaponsConfigBase::GetNextTiers(EWeaponId id) const
{
    // Kept in a local because tiers points into it; calling Find on the temporary would leave that
    // pointer dangling.
    const auto map = WeaponNextTiersMap();
    const int* tiers = map.Find(id);
    return tiers ? *tiers : 1;
}

void CWeaponsConfigBase::AddWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, int tier,
                                   std::shared_ptr<IValueEntity> price, CWeaponBonuses bonuses)
{
    AddWeapon(CWeaponConfig(id, valueEntity, rarity, tier, false, std::move(price), std::move(bonuses)));
}

void CWeaponsConfigBase::AddPremiumWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, int tier,
                                          std::shared_ptr<IValueEntity> price, CWeaponBonuses bonuses)
{
    AddWeapon(CWeaponConfig(id, valueEntity, rarity, tier, true, std::move(price), std::move(bonuses)));
}

void CWeaponsConfigBase::AddDynamicWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity, std::shared_ptr<IValueEntity> price,
                                          CWeaponBonuses bonuses)
{
    AddWeapon(CWeaponConfig(id, valueEntity, rarity, std::nullopt, false, std::move(price), std::move(bonuses)));
}

void CWeaponsConfigBase::AddDynamicOfferWeapon(EWeaponId id, EValueEntity valueEntity, EWeaponRarity rarity,
                                               std::shared_ptr<IValueEntity> price, CWeaponBonuses bonuses)
{
    // The flag is set through the returned reference, so it lands on the stored config that both
    // maps point to.
    AddWeapon(CWeaponConfig(id, valueEntity, rarity, std::nullopt, false, std::move(price), std::move(bonuses))).SetAsOfferOnly();
}

CWeaponConfig& CWeaponsConfigBase::AddWeapon(CWeaponConfig config)
{
    // Checked before anything is stored, so that a duplicate leaves no half-added weapon behind.
    if (_byValueEntity.contains(config.ValueEntity()))
    {
        throw std::invalid_argument(
            Platform::Format("Weapon value entity {0} is already in the table.", Platform::EnumName(config.ValueEntity())));
    }
    if (_byId.contains(config.Id()))
    {
        throw std::invalid_argument(Platform::Format("Weapon {0} is already in the table.", Platform::EnumName(config.Id())));
    }
    // The move leaves config without dependable contents, so the keys below are read from stored.
    auto& stored = _weapons.emplace_back(std::move(config));
    _byValueEntity.emplace(stored.ValueEntity(), &stored);
    _byId.emplace(stored.Id(), &stored);
    return stored;
}

} // namespace ServerData
