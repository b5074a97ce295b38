/*
 * The reward is looked up afresh on each repaint: from the live event's instance to the user's
 * data for it, to the weapon drawn there, to that weapon's client config. Repaint then takes the
 * picture and the name from that config. Inject must come first, and the base class's Initialize
 * must have supplied the live event for a weapon to be found.
 */
#include "game/ui/liveevents/LiveEventChristmasExclusiveContext.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"

namespace Morvik
{

REGISTER_COMPONENT(CLiveEventChristmasExclusiveContext);

void CLiveEventChristmasExclusiveContext::Inject(const CResourceConfigs& resourceConfigs,
                                                 const ServerData::CWeaponsConfigBase& weaponsConfig, CUser& user,
                                                 OrvaneEngine::ITranslation& translation)
{
    SetResourceConfigs(resourceConfigs);
    _weaponsConfig = &weaponsConfig;
    _user = &user;
    _translation = &translation;
}

ServerData::ELiveEvent CLiveEventChristmasExclusiveContext::Id() const
{
    return ServerData::ELiveEvent::ChristmasEvent;
}

const CWeaponResourceConfig* CLiveEventChristmasExclusiveContext::GetWeaponConfig() const
{
    if (!LiveEvent())
    {
        return nullptr;
    }
    // The data is looked up by event instance, so two runs of the same event can hold different
    // weapons. Being get-or-create, the lookup may add an entry for the user even though this
    // method is const.
    const auto data = _user->LiveEvents().GetOrCreateEventDataByInstanceId(LiveEvent()->InstanceId());
    const auto* weapon = data->GetWeaponRewardConfigOrDefault(*_weaponsConfig);
    return weapon ? ResourceConfigs().GetWeaponConfig(weapon->Id()) : nullptr;
}

void CLiveEventChristmasExclusiveContext::Repaint()
{
    const auto* weapon = GetWeaponConfig();
    if (!weapon)
    {
        Platform::LogError("Cannot find weapon config for live event {0} exclusive reward", Platform::EnumName(Id()));
        // The earlier sprite name, picture and text stay as they were.
        return;
    }
    _weaponSprite = weapon->PopUpPreviewIcon;
    _weaponImage->SetSprite(LoadSpriteOrDefault(_weaponSprite));
    if (_weaponNameText)
    {
        _weaponNameText->SetValue(WeaponDisplayName(*_translation, weapon));
    }
}

} // namespace Morvik
