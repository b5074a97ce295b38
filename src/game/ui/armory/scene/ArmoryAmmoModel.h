#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// Marks the root of a cartridge's model in the armory viewer, the one that stands at the weapon's ammunition anchor.
class CArmoryAmmoModel final : public Platform::CComponent
{
};

} // namespace Morvik
