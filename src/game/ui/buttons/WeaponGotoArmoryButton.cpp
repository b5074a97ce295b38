/*
 * On a click, looks the stored weapon id up in the weapons table, sends the entry found there on
 * the event bus and then runs the task that refreshes the map tab's markers. An id the table lacks
 * is logged and nothing is sent.
 */
#include "game/ui/buttons/WeaponGotoArmoryButton.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/ui/MapSignals.h"
#include "game/ui/goto/GoToSignals.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CWeaponGotoArmoryButton);

void CWeaponGotoArmoryButton::Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::IEventBus& eventBus)
{
    _weaponsConfig = &weaponsConfig;
    _eventBus = &eventBus;
}

void CWeaponGotoArmoryButton::ProcessOnClick()
{
    // None is the initial value, so this catches a button that was never given a weapon.
    if (_weaponId == ServerData::EWeaponId::None)
    {
        Platform::LogError("WeaponId is None! Cannot go to Armory.");
        return;
    }
    const auto& weapons = _weaponsConfig->Weapons();
    const auto found = std::ranges::find_if(weapons, [this](const auto& weapon) { return weapon.Id() == _weaponId; });
    if (found == weapons.end())
    {
        Platform::LogError("Cannot go to the armory: no weapon {} in the weapons table", Platform::EnumName(_weaponId));
        return;
    }
    _eventBus->Send(CGoToArmoryToShowWeaponSignal(*found));
    _eventBus->ProcessTask(CMapTabContentRefreshMarkersTask{});
}

} // namespace Morvik
