/*
 * Numbers the reasons a mission can fail for; a new one must be added to the ENUM_NAMES list as
 * well.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// Why a mission failed.
enum class EMissionFailedType : int
{
    None = 0,
    Died = 1,
    PrisonersEscaped = 2,
    AllyEliminated = 3,
    TargetEscaped = 4,
    WrongTargetKilled = 5,
};
ENUM_NAMES(EMissionFailedType, None, Died, PrisonersEscaped, AllyEliminated, TargetEscaped, WrongTargetKilled)

} // namespace Morvik
