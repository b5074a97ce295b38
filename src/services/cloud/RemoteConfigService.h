#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "services/cloud/RemoteDatabase.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class CHttpClient;
}

namespace Tessaro
{

/// The remote-configuration service's last fetch result.
enum class ERemoteConfigFetchStatus
{
    Success = 0,
    Failure = 1,
    Pending = 2
};
ENUM_NAMES(ERemoteConfigFetchStatus, Success, Failure, Pending)

/// The cloud suite's remote configuration: fetched values wait until they are activated; reads see the active ones.
class IRemoteConfigService
{
public:
    virtual ~IRemoteConfigService() = default;

    /// Fetches unless a fetch younger than the expiration succeeded; throws when it fails.
    virtual Platform::CTask<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    /// Pending until a fetch ends.
    virtual ERemoteConfigFetchStatus LastFetchStatus() const = 0;
    /// Makes the last fetched values the active ones.
    virtual Platform::CTask<> ActivateAsync() = 0;
    /// The names of the active values, in the order the service keeps them.
    virtual std::vector<std::string> ActiveKeys() const = 0;
    /// The active value's text; empty for a name the service does not hold.
    virtual std::string GetValue(std::string_view key) const = 0;
    /// Every active name with its text.
    virtual const Platform::COrderedMap<std::string, std::string>& AllValues() const = 0;
};

/// The remote configuration's local backend: the game server's HTTP side serves it as "/remote-config", a flat map
/// of names to texts (YAML or JSON).
class CLocalRemoteConfigService final : public IRemoteConfigService, public Platform::CLifetimeOwner
{
public:
    CLocalRemoteConfigService(Platform::CHttpClient& httpClient, const SCloudSettings& settings)
        : _httpClient(httpClient), _settings(settings)
    {
    }

    Platform::CTask<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    ERemoteConfigFetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
    Platform::CTask<> ActivateAsync() override;
    std::vector<std::string> ActiveKeys() const override;
    std::string GetValue(std::string_view key) const override;
    const Platform::COrderedMap<std::string, std::string>& AllValues() const override { return _active; }

    /// The map of names to texts in a served document; throws std::runtime_error for anything but a flat map.
    static Platform::COrderedMap<std::string, std::string> Parse(std::string_view text);

    static constexpr double FetchLimitInSecs = 10;

private:
    Platform::CHttpClient& _httpClient;
    SCloudSettings _settings;
    Platform::COrderedMap<std::string, std::string> _fetched;
    Platform::COrderedMap<std::string, std::string> _active;
    ERemoteConfigFetchStatus _lastFetchStatus = ERemoteConfigFetchStatus::Pending;
    std::optional<std::int64_t> _lastSuccessMs;
};

} // namespace Tessaro
