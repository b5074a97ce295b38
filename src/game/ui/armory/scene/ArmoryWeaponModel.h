#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/configs/SerializableDictionary.h"
#include "data/weapons/EWeaponPartType.h"

namespace Platform
{
class CObject;
}

namespace Morvik
{

/// The root of a weapon's model in the armory viewer: where each of its parts sits, for the part cameras, the
/// upgrade effects and the ammunition shown beside it.
class CArmoryWeaponModel final : public Platform::CComponent
{
public:
    /// The anchor of the part, or an empty reference (with an error logged) when the model has none for it.
    Platform::CRef<Platform::CObject> GetPartTransform(ServerData::EWeaponPartType partType) const;

private:
    OrvaneEngine::CSerializableDictionary<ServerData::EWeaponPartType, Platform::CRef<Platform::CObject>> _partsMap;

    AUTHORED_FIELDS(CArmoryWeaponModel, _partsMap)
};

} // namespace Morvik
