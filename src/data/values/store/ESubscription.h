#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A subscription the player can hold.
enum class ESubscription : int
{
    None = 0,
    Premium = 1,
};

ENUM_NAMES(ESubscription, None, Premium)

/// A price variant of a subscription (the name is spelled so everywhere, the server included).
enum class ESubscripionVariant : int
{
    None = 0,
    VariantA = 1,
    VariantB = 2,
    VariantC = 3,
    VariantD = 4,
};

ENUM_NAMES(ESubscripionVariant, None, VariantA, VariantB, VariantC, VariantD)

} // namespace ServerData
