/*
 * Describes an owned weapon and its upgradable parts, each as a read-only interface and a wire
 * class that implements it. A CWeaponDto holds its parts by their concrete class and shows them to
 * readers of IWeapon as IWeaponPart. Neither class has setters, so a changed weapon is built as a
 * new object.
 */
#pragma once

#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

namespace ServerData
{

/// An upgradable part of a weapon.
class IWeaponPart
{
public:
    virtual ~IWeaponPart() = default;
    virtual EWeaponPartType Type() const = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
};

class CWeaponPartDto final : public IWeaponPart
{
public:
    CWeaponPartDto() = default;
    // The level is stored as given and is not compared with maxLevel.
    CWeaponPartDto(EWeaponPartType type, int level, int maxLevel) : _type(type), _level(level), _maxLevel(maxLevel) {}

    EWeaponPartType Type() const override { return _type; }
    int Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }

private:
    // The braces give the enum its zero value, so a default-made part has no indeterminate fields.
    EWeaponPartType _type{};
    int _level = 0;
    int _maxLevel = 0;

    WIRE_FIELDS(CWeaponPartDto, _type, _level, _maxLevel)
};

/// An owned weapon: its tier and the levels of its parts.
class IWeapon
{
public:
    virtual ~IWeapon() = default;
    virtual EWeaponId Id() const = 0;
    virtual CViewArray<IWeaponPart> Parts() const = 0;
    virtual int Tier() const = 0;
};

class CWeaponDto final : public IWeapon
{
public:
    CWeaponDto() = default;
    CWeaponDto(EWeaponId id, int tier, CNullableArray<CWeaponPartDto> partsDto) : _id(id), _tier(tier), _partsDto(std::move(partsDto)) {}

    EWeaponId Id() const override { return _id; }
    int Tier() const override { return _tier; }
    const CNullableArray<CWeaponPartDto>& PartsDto() const { return _partsDto; }
    // The same array as PartsDto, seen through the interface.
    CViewArray<IWeaponPart> Parts() const override { return _partsDto; }

private:
    EWeaponId _id{};
    int _tier = 0;
    CNullableArray<CWeaponPartDto> _partsDto;

    WIRE_FIELDS(CWeaponDto, _id, _tier, _partsDto)
};

} // namespace ServerData
