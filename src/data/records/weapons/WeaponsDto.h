/*
 * Gathers the owned weapons, the equipped one and the try-gun offers already shown into one wire
 * record. IWeaponsData is the read-only side of it, and CWeaponsDto adds accessors that keep the
 * concrete weapon class. The equipped weapon is stored as an id and a tier, not as a reference
 * into the array.
 */
#pragma once

#include "data/records/weapons/WeaponDto.h"

namespace ServerData
{

/// The player's weapons as the player model reads them.
class IWeaponsData
{
public:
    virtual ~IWeaponsData() = default;
    virtual CViewArray<IWeapon> Weapons() const = 0;
    /// Weapons whose try-gun offer the player has already been shown.
    virtual const CNullableArray<EWeaponId>& ShownTryGunOffersForChapter() const = 0;
    virtual EWeaponId EquippedWeaponId() const = 0;
    virtual int EquippedWeaponTier() const = 0;
};

/// The weapons the player owns and the one equipped.
class CWeaponsDto final : public IWeaponsData
{
public:
    CWeaponsDto() = default;
    // The shown offers are the second parameter but the last member. The initializers follow the
    // order of the members, which is the order in which C++ runs them.
    CWeaponsDto(CNullableArray<CWeaponDto> weaponsDto, CNullableArray<EWeaponId> shownTryGunOffersForChapterDto, EWeaponId equippedWeaponId,
                int equippedWeaponTier)
        : _weaponsDto(std::move(weaponsDto)),
          _equippedWeaponId(equippedWeaponId),
          _equippedWeaponTier(equippedWeaponTier),
          _shownTryGunOffersForChapterDto(std::move(shownTryGunOffersForChapterDto))
    {
    }

    const CNullableArray<CWeaponDto>& WeaponsDto() const { return _weaponsDto; }
    const CNullableArray<EWeaponId>& ShownTryGunOffersForChapterDto() const { return _shownTryGunOffersForChapterDto; }
    CViewArray<IWeapon> Weapons() const override { return _weaponsDto; }
    // Returns the same array as ShownTryGunOffersForChapterDto; ids need no conversion to an
    // interface.
    const CNullableArray<EWeaponId>& ShownTryGunOffersForChapter() const override { return _shownTryGunOffersForChapterDto; }
    EWeaponId EquippedWeaponId() const override { return _equippedWeaponId; }
    int EquippedWeaponTier() const override { return _equippedWeaponTier; }

private:
    CNullableArray<CWeaponDto> _weaponsDto;
    // Id and tier are not checked against the owned weapons here.
    EWeaponId _equippedWeaponId{};
    int _equippedWeaponTier = 0;
    CNullableArray<EWeaponId> _shownTryGunOffersForChapterDto;

    WIRE_FIELDS_COMPILED_ONCE(CWeaponsDto, _weaponsDto, _equippedWeaponId, _equippedWeaponTier, _shownTryGunOffersForChapterDto)
};

} // namespace ServerData
