#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The rifle's animation states, as its animator graph names them (IdlePhone is the graph's "PhoneIdle").
enum class EGunAnimatorState : int
{
    None = 0,
    Idle = 1,
    Shoot = 2,
    Reload = 3,
    QuickReload = 4,
    Zoom = 5,
    Unzoom = 6,
    Aim = 7,
    ShowPhone = 8,
    HidePhone = 9,
    IdlePhone = 10,
};
ENUM_NAMES(EGunAnimatorState, None, Idle, Shoot, Reload, QuickReload, Zoom, Unzoom, Aim, ShowPhone, HidePhone, IdlePhone)

} // namespace Morvik
