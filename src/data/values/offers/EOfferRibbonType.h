#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// The ribbon across an offer card.
enum class EOfferRibbonType : int
{
    None = 0,
    BestValue = 1,
    Forever = 2,
    MostPopular = 4,
    OneTimeOnly = 5,
};

ENUM_NAMES(EOfferRibbonType, None, BestValue, Forever, MostPopular, OneTimeOnly)

} // namespace ServerData
