#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/text/EnumNames.h"

#include <memory>

namespace Platform
{
class CSprite;
}

namespace ServerData
{
class CTagValueEntity;
class CWeaponConfig;
class CWeaponsConfigBase;
class IValueEntity;
enum class EValueEntity : int;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
struct CPlayerAvatarsConfig;

/// The three kinds of picture a chest room reward comes with.
enum class EChestRoomRewardIcon
{
    Currency = 0,
    Weapon = 1,
    Avatar = 2,
};
ENUM_NAMES(EChestRoomRewardIcon, Currency, Weapon, Avatar)

/// Tells which kind of picture a chest room reward has and finds it: a currency's reward icon, a rifle's icon, or
/// the picture of the avatar that a tag unlocks.
class CChestRoomRewardIconProvider final
{
public:
    CChestRoomRewardIconProvider(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig);

    /// A tag of a rifle of the table is a weapon, any other tag an avatar, and everything else (none included) a currency.
    EChestRoomRewardIcon GetRewardIcon(const std::shared_ptr<ServerData::IValueEntity>& reward) const;
    /// The reward's picture, or none when the configs have none for it.
    std::shared_ptr<const Platform::CSprite> GetRewardSpriteOrDefault(const std::shared_ptr<ServerData::IValueEntity>& reward) const;
    std::shared_ptr<const Platform::CSprite> GetTagRewardSpriteOrDefault(const ServerData::CTagValueEntity& tag) const;
    std::shared_ptr<const Platform::CSprite> GetEntitySpriteOrDefault(const ServerData::IValueEntity& entity) const;
    std::shared_ptr<const Platform::CSprite> GetWeaponSprite(const ServerData::CWeaponConfig& weapon) const;
    std::shared_ptr<const Platform::CSprite> GetAvatarSpriteOrDefault(const ServerData::CTagValueEntity& tag) const;
    /// The first avatar of the profile's list that the tag unlocks, or none.
    const CPlayerAvatarsConfig* GetAvatarConfigOrDefault(ServerData::EValueEntity unlockEntity) const;

private:
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
};

} // namespace Morvik
