/*
 * Finds the rotator on its own object if none is authored, then resets that rotator's view each
 * time a part other than its own is selected.
 */
#include "game/ui/armory/scene/ArmoryCameraWeaponPart.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/ui/armory/scene/ArmoryCameraRotator.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryCameraWeaponPart);

void CArmoryCameraWeaponPart::Initialize()
{
    if (!_rotator)
    {
        _rotator = Object().RequireComponent<CArmoryCameraRotator>();
    }
    _eventBus->Subscribe(this, &CArmoryCameraWeaponPart::OnWeaponPartSelected);
}

void CArmoryCameraWeaponPart::OnWeaponPartSelected(const CArmoryWeaponPartSelectedSignal& signal)
{
    // Choosing this camera's own part changes nothing here.
    if (signal.Type != _targetPart)
    {
        _rotator->ResetView();
    }
}

} // namespace Morvik
