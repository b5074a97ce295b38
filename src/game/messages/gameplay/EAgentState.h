#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// What an agent is doing; each state has one holder that decides when it ends (there is no value 14).
enum class EAgentState : int
{
    None = 0,
    Safe = 1,
    SafeMoving = 2,
    InitialAlert = 3,
    AlertMoving = 4,
    AlertWaiting = 5,
    AlertShooting = 6,
    InitialHurtRagdoll = 7,
    RecoveringHurt = 8,
    Dead = 9,
    Driving = 10,
    Disembarking = 11,
    DriveWait = 12,
    Special = 13,
    RopeClimb = 15,
    RopeClimbEnd = 16,
    Paralysis = 17,
    Mounting = 18,
    Mounted = 19,
    MountedSpecial = 20,
    Parachuting = 21,
    AlertDriveWait = 22,
    MountedSafe = 23,
    ParachutingEnd = 24,
    DriveShooting = 25,
};
ENUM_NAMES(EAgentState, None, Safe, SafeMoving, InitialAlert, AlertMoving, AlertWaiting, AlertShooting, InitialHurtRagdoll, RecoveringHurt,
           Dead, Driving, Disembarking, DriveWait, Special, RopeClimb, RopeClimbEnd, Paralysis, Mounting, Mounted, MountedSpecial,
           Parachuting, AlertDriveWait, MountedSafe, ParachutingEnd, DriveShooting)

/// The posture an agent holds within its state.
enum class EAgentSubState : int
{
    None = 0,
    Normal = 1,
    Crouch = 2,
    Hurt = 3,
};
ENUM_NAMES(EAgentSubState, None, Normal, Crouch, Hurt)

} // namespace Morvik
