#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// The kind of a kill-camera shot.
enum class EBulletTimeType : int
{
    None = 0,
    /// A kill of an enemy character (a won roll or a scripted waypoint).
    General = 1,
    /// The shot sets off an explosive object, or hits a scripted vehicle about to die.
    ExplosiveObject = 2,
    /// The blast of an explosive bullet whose victims won a roll.
    ExplosiveBullet = 3,
    Drone = 4,
    /// The shot cuts a hostage's rope.
    HostageRescue = 5,
};
ENUM_NAMES(EBulletTimeType, None, General, ExplosiveObject, ExplosiveBullet, Drone, HostageRescue)

} // namespace Morvik
