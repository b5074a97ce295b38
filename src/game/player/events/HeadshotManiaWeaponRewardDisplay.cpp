/*
 * Fills a picture and a name from the weapon that the event handler offers as the reward, when the
 * component is initialized. Inject has to come first, because Refresh uses all three services
 * without checking them. Each early return leaves both widgets untouched.
 */
#include "game/player/events/HeadshotManiaWeaponRewardDisplay.h"

#include "platform/content/Template.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "data/weapons/WeaponConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/User.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotManiaWeaponRewardDisplay);

void CHeadshotManiaWeaponRewardDisplay::Inject(CHeadshotManiaEventHandler& eventHandler, CUser& user,
                                               const OrvaneEngine::ITranslation& translation)
{
    _eventHandler = &eventHandler;
    _user = &user;
    _translation = &translation;
}

void CHeadshotManiaWeaponRewardDisplay::Refresh()
{
    const ServerData::CWeaponConfig* weapon = _eventHandler->TryGetRewardWeaponConfig();
    if (!weapon || _user->Weapons().IsOwnedAtCurrentTier(weapon->Id()))
    {
        return;
    }
    const CWeaponResourceConfig* look = _user->Weapons().GetWeaponConfigModel(weapon->Id());
    if (!look)
    {
        return;
    }
    // An empty icon name skips the atlas lookup. When no sprite is found the old image stays,
    // while the name below is still set.
    if (auto sprite = look->Icon.empty() ? nullptr : Platform::CUiSystem::Current().Sprites().Find(look->Icon))
    {
        _weaponImage->SetSprite(std::move(sprite));
    }
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, look));
}

} // namespace Morvik
