#pragma once

namespace ServerData
{
class SExponentialInflationVariant;
}

namespace Morvik
{

class IRemoteConfig;

/// The economy variant the remote configuration chooses. Throws std::out_of_range "AB Variant {0} not found in
/// ExponentialInflationVariants" when the remote value names none.
const ServerData::SExponentialInflationVariant& RemoteEconomyVariant(const IRemoteConfig& remoteConfig);

} // namespace Morvik
