#pragma once

#include "data/net/ClientEndPoints.h"
#include "engine/network/InternetReachabilityChecker.h"

namespace Platform
{
class CContainer;
}

namespace Morvik
{

/// What the server client takes from the running program.
struct SServerClientSettings
{
    /// The hosts of the built-in endpoint table.
    ServerData::SServerHosts Hosts;
    /// The reachability probe; the game points it at its own server's HTTP side, so it answers without the internet.
    OrvaneEngine::SInternetProbeSettings Probe;
};

/// Project container: the transport and its cipher and packer, the endpoint and its built-in table, the assigned
/// instance, the internet check, the connection status, the server client with its hit builder, the connection
/// handler, the device record, the local clock and the debug deletion. The container must already hold the HTTP
/// client, the cipher (ServerData::ITcpCrypter), the crash reporter, the server config, the user provider, the server
/// time, the advertising-id provider, the tracking-consent handler, the sign-in and the text resources.
void InstallServerClient(Platform::CContainer& container, const SServerClientSettings& settings);

} // namespace Morvik
