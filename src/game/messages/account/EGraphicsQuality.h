#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The graphics level the player picked, as the settings keep it and the debug build may force it.
enum class EGraphicsQuality : int
{
    Low = 0,
    Medium = 1,
    High = 2,
    Ultra = 3,
};
ENUM_NAMES(EGraphicsQuality, Low, Medium, High, Ultra)

} // namespace Morvik
