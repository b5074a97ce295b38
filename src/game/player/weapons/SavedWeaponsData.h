#pragma once

#include "data/records/weapons/WeaponsDto.h"

#include <optional>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One part of a saved weapon at its upgrade level.
class CSavedWeaponPart final : public ServerData::IWeaponPart
{
public:
    CSavedWeaponPart() = default;
    CSavedWeaponPart(ServerData::EWeaponPartType part, int level, int maxLevel) : _part(part), _level(level), _maxLevel(maxLevel) {}

    ServerData::EWeaponPartType Type() const override { return _part; }
    int Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EWeaponPartType _part{};
    int _level = 0;
    int _maxLevel = 0;
};

/// One owned weapon as the save keeps it.
class CSavedWeapon final : public ServerData::IWeapon
{
public:
    CSavedWeapon() = default;
    CSavedWeapon(ServerData::EWeaponId id, int tier, std::vector<CSavedWeaponPart> parts) : _id(id), _tier(tier), _parts(std::move(parts))
    {
    }

    ServerData::EWeaponId Id() const override { return _id; }
    int Tier() const override { return _tier; }
    ServerData::CViewArray<ServerData::IWeaponPart> Parts() const override { return _parts; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EWeaponId _id{};
    int _tier = 0;
    std::vector<CSavedWeaponPart> _parts;
};

/// The weapons' part of the saved player: the owned weapons in the player's order, the try-gun offers shown in the
/// current chapter and the equipped weapon.
class CSavedWeaponsData final : public ServerData::IWeaponsData
{
public:
    static constexpr const char* MemberName = "_weaponsData";

    CSavedWeaponsData() : _shownTryGunOffersForChapter(std::vector<ServerData::EWeaponId>{}) {}
    CSavedWeaponsData(std::vector<CSavedWeapon> weapons, std::vector<ServerData::EWeaponId> shownTryGunOffersForChapter,
                      ServerData::EWeaponId equippedWeaponId, int equippedWeaponTier)
        : _weapons(std::move(weapons)),
          _shownTryGunOffersForChapter(std::move(shownTryGunOffersForChapter)),
          _equippedWeaponId(equippedWeaponId),
          _equippedWeaponTier(equippedWeaponTier)
    {
    }

    ServerData::CViewArray<ServerData::IWeapon> Weapons() const override { return _weapons; }
    const ServerData::CNullableArray<ServerData::EWeaponId>& ShownTryGunOffersForChapter() const override
    {
        return _shownTryGunOffersForChapter;
    }
    ServerData::EWeaponId EquippedWeaponId() const override { return _equippedWeaponId; }
    int EquippedWeaponTier() const override { return _equippedWeaponTier; }

    Platform::CJson ToJson() const;
    static CSavedWeaponsData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedWeapon> _weapons;
    /// Always a list; nullable only because the view shares the server record's shape.
    ServerData::CNullableArray<ServerData::EWeaponId> _shownTryGunOffersForChapter;
    ServerData::EWeaponId _equippedWeaponId{};
    int _equippedWeaponTier = 0;
};

} // namespace Morvik
