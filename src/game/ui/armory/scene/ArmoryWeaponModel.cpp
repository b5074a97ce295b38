/*
 * Finds the anchor of a weapon part on its model; a missing one is logged with the model's name
 * and returned empty, so callers must test it.
 */
#include "game/ui/armory/scene/ArmoryWeaponModel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryWeaponModel);

Platform::CRef<Platform::CObject> CArmoryWeaponModel::GetPartTransform(ServerData::EWeaponPartType partType) const
{
    auto anchor = _partsMap.GetOrDefault(partType);
    if (!anchor)
    {
        Platform::LogError("Cannot find part {} on model {}", Platform::EnumName(partType), Object().Name());
    }
    return anchor;
}

} // namespace Morvik
