#pragma once

#include "platform/core/text/EnumNames.h"

namespace Morvik
{

/// Which feature the explanation menu explains. The numbers are stable: layouts name hints by them.
enum class EHintType : int
{
    None = 0,
    HeadshotMania = 1,
    LiveEventChristmas = 2,
    LiveEventBlacklist = 3,
    CrossPromo = 4,
};
ENUM_NAMES(EHintType, None, HeadshotMania, LiveEventChristmas, LiveEventBlacklist, CrossPromo)

} // namespace Morvik
