#pragma once

#include "data/values/economy/ExponentialInflationVariant.h"

namespace ServerData
{

/// The variants of the economy that the remote configuration chooses between (its key
/// EconomyScalingVariant names the variant in force).
class CExponentialInflationABTest final
{
public:
    CExponentialInflationABTest() = delete;

    /// Variants 0, 1 and 2, filled on first use.
    static const Platform::COrderedMap<int, SExponentialInflationVariant>& EconomyScalingVariants();
    /// Throws std::runtime_error "AB Variant {0} not found in ExponentialInflationVariants" for a key with no variant.
    static const SExponentialInflationVariant& GetVariant(int variant);
};

} // namespace ServerData
