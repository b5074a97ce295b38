/*
 * Plays a burst on a weapon part that was upgraded by itself. A loaded signal moves the effects to
 * the anchors of the model the provider holds, and an upgraded signal later plays the one for its
 * part.
 */
#include "game/ui/armory/scene/ArmoryWeaponUpgradedVfx.h"

#include "platform/content/Template.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/ui/armory/scene/ArmoryWeaponModel.h"
#include "game/ui/armory/scene/ArmoryWeaponProvider.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryWeaponUpgradedVfx);

void CArmoryWeaponUpgradedVfx::Initialize()
{
    _eventBus->Subscribe(this, &CArmoryWeaponUpgradedVfx::OnWeaponUpgraded);
    _eventBus->Subscribe(this, &CArmoryWeaponUpgradedVfx::OnWeaponLoaded);
    using ServerData::EWeaponPartType;
    // The authored entries are copied into a plain map that the handlers can walk and search. Each
    // of these six parts needs an effect assigned, as both handlers use it without a test.
    for (EWeaponPartType part : {EWeaponPartType::Body, EWeaponPartType::Ammo, EWeaponPartType::Stock, EWeaponPartType::Scope,
                                 EWeaponPartType::Barrel, EWeaponPartType::Magazine})
    {
        _upgradedVfxMap[part] = _upgradedVfx.Get(part);
    }
}

void CArmoryWeaponUpgradedVfx::OnWeaponLoaded(const CArmoryWeaponLoadedSignal&)
{
    // The provider also answers "loaded" for a weapon whose model is still on its way or failed to come; the
    // effects stay where they are until a model stands there.
    const CArmoryWeaponModel* model = _weaponProvider->TargetModel();
    if (!model)
    {
        return;
    }
    for (const auto& [part, effect] : _upgradedVfxMap)
    {
        if (const auto anchor = model->GetPartTransform(part))
        {
            // The position is copied once, so an effect does not follow an anchor that moves
            // afterwards. Without an anchor it keeps its former place.
            effect->Transform().SetPosition(anchor->Transform().Position());
        }
    }
}

void CArmoryWeaponUpgradedVfx::OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal)
{
    // An upgrade of several parts at once plays no burst.
    if (!signal.IsSinglePartUpgraded)
    {
        return;
    }
    if (const auto found = _upgradedVfxMap.find(signal.PartType); found != _upgradedVfxMap.end())
    {
        found->second->Play();
    }
}

} // namespace Morvik
