/*
 * Decides whether the internet can be reached by asking the platform first and then sending up to
 * two requests in sequence. CheckForInternetConnection runs the test that needs no request,
 * HasInternetConnection orders the probes and turns exceptions into false, and both probe helpers
 * end in CheckStatus, which compares status codes.
 */
#include "engine/network/InternetReachabilityChecker.h"

#include "platform/device/Device.h"
#include "platform/net/HttpClient.h"

namespace OrvaneEngine
{

using namespace Platform;

CInternetReachabilityChecker::CInternetReachabilityChecker(CHttpClient& client, const SInternetProbeSettings& settings)
    : _client(client), _settings(settings)
{
}

bool CInternetReachabilityChecker::IsInternetReachable() const
{
    return CDevice::NetworkReachability() != ENetworkReachability::NotReachable;
}

CTask<bool> CInternetReachabilityChecker::CheckForInternetConnection(CCancellationToken token)
{
    if (!IsInternetReachable())
    {
        co_return false;
    }
    co_return co_await HasInternetConnection(token);
}

CTask<bool> CInternetReachabilityChecker::HasInternetConnection(CCancellationToken token)
{
    try
    {
        // A wrong or absent answer moves on to the fallback, but an exception skips it, because
        // both probes share one try block.
        if (co_await CheckStatus204(_settings.ConnectivityCheckUrl, token))
        {
            co_return true;
        }
        co_return co_await CheckStatus200(_settings.FallbackPageUrl, token);
    }
    catch (...)
    {
        // Cancellation included: the answer is simply no, and nothing waits after this.
        co_return false;
    }
}

CTask<bool> CInternetReachabilityChecker::CheckStatus204(std::string address, CCancellationToken token)
{
    co_return co_await CheckStatus(std::move(address), 204, token);
}

CTask<bool> CInternetReachabilityChecker::CheckStatus200(std::string address, CCancellationToken token)
{
    co_return co_await CheckStatus(std::move(address), 200, token);
}

CTask<bool> CInternetReachabilityChecker::CheckStatus(std::string address, int expectedStatus, CCancellationToken token)
{
    // The limit applies to each request, so with the default of 10 seconds a check that needs both
    // probes can take about 20.
    auto response = co_await _client.Send({.Url = std::move(address), .TimeoutSeconds = _timeout}, token);
    co_return response.HasResponse() && response.Status == expectedStatus;
}

} // namespace OrvaneEngine
