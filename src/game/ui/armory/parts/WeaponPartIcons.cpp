/*
 * Registers an icon path for each of six weapon part types, made from the lower-cased enum name:
 * Barrel gives icons/parts/barrel. Renaming an enumerator therefore changes the path that is
 * looked up.
 */
#include "game/ui/armory/parts/WeaponPartIcons.h"

#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"

namespace Morvik
{

void FillWeaponPartResourceConfigs(CResourceConfigs& configs)
{
    using ServerData::EWeaponPartType;
    for (auto type : {EWeaponPartType::Body, EWeaponPartType::Barrel, EWeaponPartType::Ammo, EWeaponPartType::Stock, EWeaponPartType::Scope,
                      EWeaponPartType::Magazine})
    {
        configs.WeaponsParts.Insert(type, {type, Platform::Format("icons/parts/{0}", Platform::ToLower(Platform::EnumName(type)))});
    }
}

} // namespace Morvik
