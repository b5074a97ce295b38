#include "services/cloud/RemoteConfigService.h"

#include "platform/content/Yaml.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"

#include <stdexcept>

namespace Tessaro
{

Platform::CTask<> CLocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration)
{
    const std::int64_t now = Platform::CDeviceClock::UnixMs();
    if (_lastSuccessMs && now - *_lastSuccessMs < std::chrono::milliseconds(cacheExpiration).count())
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Success;
        co_return;
    }
    _lastFetchStatus = ERemoteConfigFetchStatus::Pending;
    if (_settings.BaseUrl.empty())
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
        throw std::runtime_error("the remote configuration has no address to fetch from");
    }
    Platform::SHttpRequest request;
    request.Url = _settings.BaseUrl + "/remote-config";
    request.TimeoutSeconds = FetchLimitInSecs;
    Platform::SHttpResponse response = co_await _httpClient.Send(std::move(request));
    if (!response.HasResponse())
    {
        // Offline is no fault: the fetch ends as failed and the values fetched last stay.
        Platform::LogWarning("The remote configuration could not be fetched: {}", response.Error);
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
        co_return;
    }
    if (!response.IsSuccess())
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
        throw std::runtime_error("the remote configuration fetch failed: " + std::to_string(response.Status));
    }
    try
    {
        _fetched = Parse(response.Body);
    }
    catch (...)
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
        throw;
    }
    _lastFetchStatus = ERemoteConfigFetchStatus::Success;
    _lastSuccessMs = now;
}

Platform::CTask<> CLocalRemoteConfigService::ActivateAsync()
{
    _active = _fetched;
    co_return;
}

std::vector<std::string> CLocalRemoteConfigService::ActiveKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(_active.Size());
    for (const auto& [key, value] : _active)
    {
        keys.push_back(key);
    }
    return keys;
}

std::string CLocalRemoteConfigService::GetValue(std::string_view key) const
{
    const std::string* value = _active.Find(std::string(key));
    return value ? *value : std::string();
}

Platform::COrderedMap<std::string, std::string> CLocalRemoteConfigService::Parse(std::string_view text)
{
    Platform::COrderedMap<std::string, std::string> values;
    const Platform::CJson document = Platform::ParseYaml(text, "remote-config");
    if (document.IsNull())
    {
        return values;
    }
    if (!document.IsObject())
    {
        throw std::runtime_error("the remote configuration is not a map of names to values");
    }
    for (const auto& [key, value] : document.AsObject())
    {
        if (key == "__line")
        {
            // The reader's mark of where the map starts.
            continue;
        }
        if (value.IsString())
        {
            values.Insert(key, value.AsString());
        }
        else if (value.IsBool())
        {
            values.Insert(key, value.AsBool() ? "true" : "false");
        }
        else if (value.IsInteger())
        {
            values.Insert(key, std::to_string(value.AsInt()));
        }
        else if (value.IsNull())
        {
            values.Insert(key, "");
        }
        else
        {
            // Lists and fractions travel as the text they were written as.
            values.Insert(key, value.Dump());
        }
    }
    return values;
}

} // namespace Tessaro
