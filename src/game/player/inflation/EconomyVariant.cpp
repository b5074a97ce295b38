/*
 * Looks up the economy variant whose id the remote configuration gives, afresh at every call, and
 * throws for an unknown id instead of falling back to a default.
 */
#include "game/player/inflation/EconomyVariant.h"

#include "platform/core/text/Format.h"
#include "data/values/economy/ExponentialInflationABTest.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"

#include <stdexcept>

namespace Morvik
{

const ServerData::SExponentialInflationVariant& RemoteEconomyVariant(const IRemoteConfig& remoteConfig)
{
    const int variantId = remoteConfig.GetValue(ERemoteConfigKey::EconomyScalingVariant).IntValue;
    // Find gives null for an unknown id, so the test has to precede the dereference.
    const auto* variant = ServerData::CExponentialInflationABTest::EconomyScalingVariants().Find(variantId);
    if (!variant)
    {
        throw std::out_of_range(Platform::Format("AB Variant {0} not found in ExponentialInflationVariants", variantId));
    }
    return *variant;
}

} // namespace Morvik
