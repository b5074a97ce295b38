#pragma once

namespace Morvik
{

/// Watches the device's network while the game runs, for the connection status.
// PENDING: the connection status reads the reachability probe for now; the device's own network events are to come with the connection
// feature.
class CNetworkConnectionChecker final
{
};

} // namespace Morvik
