#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// Marks a part of a menu that the floating tooltip keeps clear of as it does of the menu's buttons: what the player
/// reads as the menu opens, such as the rewards a pop-up promises and the table whose rows climb under them.
class CTooltipKeepClear final : public Platform::CComponent
{
};

} // namespace Morvik
