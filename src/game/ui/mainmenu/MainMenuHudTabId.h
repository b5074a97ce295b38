#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The tabs of the main menu's bottom bar, left to right. The numbers are stable.
enum class EMainMenuHudTabId : int
{
    None = 0,
    Armoury = 1,
    Perks = 2,
    Map = 3,
    League = 4,
    Store = 5,
};
ENUM_NAMES(EMainMenuHudTabId, None, Armoury, Perks, Map, League, Store)

} // namespace Morvik
