#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// The hit zones of a character; a headshot is a hit on Head.
enum class EBodyPart : int
{
    None = 0,
    Head = 1,
    UpperBody = 2,
    LeftUpperArm = 3,
    LeftLowerArm = 4,
    RightUpperArm = 5,
    RightLowerArm = 6,
    LowerBody = 7,
    LeftUpperLeg = 8,
    LeftLowerLeg = 9,
    RightUpperLeg = 10,
    RightLowerLeg = 11,
    LeftHand = 12,
    RightHand = 13,
    LeftFoot = 14,
    RightFoot = 15,
    LeftToe = 16,
    RightToe = 17,
};
ENUM_NAMES(EBodyPart, None, Head, UpperBody, LeftUpperArm, LeftLowerArm, RightUpperArm, RightLowerArm, LowerBody, LeftUpperLeg,
           LeftLowerLeg, RightUpperLeg, RightLowerLeg, LeftHand, RightHand, LeftFoot, RightFoot, LeftToe, RightToe)

} // namespace ServerData
