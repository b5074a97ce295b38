#include "services/cloud/RemoteDatabase.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace Tessaro
{

Platform::CTask<> CLocalRemoteDatabase::InitializeAsync()
{
    _initialized = true;
    co_return;
}

Platform::CTask<std::string> CLocalRemoteDatabase::TryGetValueAsync(std::vector<std::string> paths)
{
    co_await InitializeAsync();
    std::string joined;
    for (const auto& segment : paths)
    {
        joined += "/" + segment;
    }
    if (paths.size() != 2 || paths[0] != "ServerConfig" || _settings.BaseUrl.empty())
    {
        Platform::LogError("Remote database: no value at {}", joined);
        co_return std::string();
    }
    Platform::SHttpRequest request;
    request.Url = _settings.BaseUrl + "/endpoint";
    request.TimeoutSeconds = ReadLimitInSecs;
    Platform::SHttpResponse response = co_await _httpClient.Send(std::move(request));
    if (!response.IsSuccess())
    {
        Platform::LogError("Remote database: reading {} failed: {}", joined,
                           response.HasResponse() ? std::to_string(response.Status) : response.Error);
        co_return std::string();
    }
    co_return response.Body;
}

} // namespace Tessaro
