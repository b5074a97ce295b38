/*
 * Sorts a chest room reward into a kind of picture and finds that picture in the UI system's
 * sprite atlas. The reward's dynamic type decides first: a tag goes to the weapons table and, if
 * unknown there, to the avatar list, while a consumable goes to the entity configs. Each path ends
 * in a config entry that names a sprite, and a missing entry or an empty name gives null rather
 * than an error. Nothing is cached here, so every call repeats its casts and lookups.
 */
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"

#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"

namespace Morvik
{

using namespace Platform;

namespace ChestRoomIconsDetail
{

std::shared_ptr<const CSprite> FindAtlasSprite(const std::string& name)
{
    return name.empty() ? nullptr : CUiSystem::Current().Sprites().Find(name);
}

} // namespace ChestRoomIconsDetail

CChestRoomRewardIconProvider::CChestRoomRewardIconProvider(const CResourceConfigs& resourceConfigs,
                                                           const ServerData::CWeaponsConfigBase& weaponsConfig)
    : _resourceConfigs(resourceConfigs), _weaponsConfig(weaponsConfig)
{
}

EChestRoomRewardIcon CChestRoomRewardIconProvider::GetRewardIcon(const std::shared_ptr<ServerData::IValueEntity>& reward) const
{
    // Casting a null pointer gives null, so a missing reward takes the Currency branch below
    // instead of crashing.
    auto tag = std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward);
    if (!tag)
    {
        return EChestRoomRewardIcon::Currency;
    }
    // Avatar is the remainder, not the result of a lookup: a tag that no avatar entry names is
    // still reported as Avatar, while its sprite comes back null.
    return _weaponsConfig->TryGetWeaponConfig(tag->Id()) ? EChestRoomRewardIcon::Weapon : EChestRoomRewardIcon::Avatar;
}

std::shared_ptr<const CSprite>
CChestRoomRewardIconProvider::GetRewardSpriteOrDefault(const std::shared_ptr<ServerData::IValueEntity>& reward) const
{
    if (auto tag = std::dynamic_pointer_cast<ServerData::CTagValueEntity>(reward))
    {
        return GetTagRewardSpriteOrDefault(*tag);
    }
    if (auto countable = std::dynamic_pointer_cast<ServerData::CConsumableValueEntity>(reward))
    {
        return GetEntitySpriteOrDefault(*countable);
    }
    // Reached by a null reward and by types that are neither tag nor consumable, although
    // GetRewardIcon reports those as Currency.
    return nullptr;
}

std::shared_ptr<const CSprite> CChestRoomRewardIconProvider::GetTagRewardSpriteOrDefault(const ServerData::CTagValueEntity& tag) const
{
    // The weapons table is asked before the avatars, as in GetRewardIcon, so that the kind and the
    // picture agree for the same tag.
    if (const auto* weapon = _weaponsConfig->TryGetWeaponConfig(tag.Id()))
    {
        return GetWeaponSprite(*weapon);
    }
    return GetAvatarSpriteOrDefault(tag);
}

std::shared_ptr<const CSprite> CChestRoomRewardIconProvider::GetEntitySpriteOrDefault(const ServerData::IValueEntity& entity) const
{
    const auto* config = _resourceConfigs->Entities.Find(entity.Id());
    return config ? ChestRoomIconsDetail::FindAtlasSprite(config->RewardIcon) : nullptr;
}

std::shared_ptr<const CSprite> CChestRoomRewardIconProvider::GetWeaponSprite(const ServerData::CWeaponConfig& weapon) const
{
    const auto* config = _resourceConfigs->Weapons.Find(weapon.Id());
    return config ? ChestRoomIconsDetail::FindAtlasSprite(config->Icon) : nullptr;
}

std::shared_ptr<const CSprite> CChestRoomRewardIconProvider::GetAvatarSpriteOrDefault(const ServerData::CTagValueEntity& tag) const
{
    const auto* avatar = GetAvatarConfigOrDefault(tag.Id());
    return avatar ? ChestRoomIconsDetail::FindAtlasSprite(avatar->AvatarSprite) : nullptr;
}

const CPlayerAvatarsConfig* CChestRoomRewardIconProvider::GetAvatarConfigOrDefault(ServerData::EValueEntity unlockEntity) const
{
    // The loop binds by reference because the address of the element is returned; a copy would be
    // gone by the time the caller used it. The result stays valid only as long as the config's
    // list does.
    for (const auto& avatar : _resourceConfigs->PlayerAvatars)
    {
        if (avatar.UnlockValueEntity == unlockEntity)
        {
            return &avatar;
        }
    }
    return nullptr;
}

} // namespace Morvik
