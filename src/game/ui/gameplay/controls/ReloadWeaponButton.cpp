/*
 * Links a button to the ammo count through the event bus: ammo updates set its visibility and
 * label, and a tap sends a reload request. Setup must run first, as it supplies the bus.
 */
#include "game/ui/gameplay/controls/ReloadWeaponButton.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CReloadWeaponButton);

void CReloadWeaponButton::Setup(OrvaneEngine::IEventBus& eventBus)
{
    _eventBus = &eventBus;
    _button->SetAction([this] { RequestReloadWeapon(); });
    // Ends with this component.
    _eventBus->Subscribe(this, &CReloadWeaponButton::UpdateAmmoStat);
}

void CReloadWeaponButton::UpdateAmmoStat(const CUpdateAmmoSignal& signal)
{
    // With 3 of 5 rounds the button shows 3/5; at 5 of 5 it hides.
    _button->Object().SetActive(signal.CurrentAmmo < signal.MaxAmmo);
    _amountText->SetValue(Format("{0}/{1}", signal.CurrentAmmo, signal.MaxAmmo));
}

void CReloadWeaponButton::RequestReloadWeapon()
{
    _eventBus->Send(CReloadSignal{});
}

} // namespace Morvik
