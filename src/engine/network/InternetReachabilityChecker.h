#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <string>

namespace Platform
{
class CHttpClient;
}

namespace OrvaneEngine
{

/// The two addresses that prove a connection. By default public ones; the game points them at its own server's
/// HTTP side, which answers the same way, so the check works on a machine without the internet.
struct SInternetProbeSettings
{
    /// Answers 204 No Content when the connection is real.
    std::string ConnectivityCheckUrl = "https://connectivitycheck.gstatic.com/generate_204";
    /// Answers 200; asked only when the first probe did not answer 204 (a captive portal, a redirect).
    std::string FallbackPageUrl = "https://www.google.com/";
};

/// Answers whether the device can reach the internet now: the platform must report a network, and then one of up to
/// two small requests, made one after the other and each bounded by the time-out, must get its expected answer.
/// The check never throws: a failure of any kind, cancellation included, is a no.
class CInternetReachabilityChecker final : public Platform::CLifetimeOwner
{
public:
    CInternetReachabilityChecker(Platform::CHttpClient& client, const SInternetProbeSettings& settings);

    /// Whether the platform reports any network; makes no request.
    bool IsInternetReachable() const;
    Platform::CTask<bool> CheckForInternetConnection(Platform::CCancellationToken token);
    /// Seconds that each probe may take.
    void SetTimeout(double seconds) { _timeout = seconds; }

private:
    Platform::CTask<bool> HasInternetConnection(Platform::CCancellationToken token);
    Platform::CTask<bool> CheckStatus204(std::string address, Platform::CCancellationToken token);
    Platform::CTask<bool> CheckStatus200(std::string address, Platform::CCancellationToken token);
    Platform::CTask<bool> CheckStatus(std::string address, int expectedStatus, Platform::CCancellationToken token);

    Platform::CHttpClient& _client;
    SInternetProbeSettings _settings;
    double _timeout = 10;
};

} // namespace OrvaneEngine
