#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "services/cloud/RemoteDatabase.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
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
/// of names to texts (YAML or JSON). With a store file, the values of each successful fetch are kept there and read
/// back at the next start, so a start without network activates what was fetched last rather than the defaults.
class CLocalRemoteConfigService final : public IRemoteConfigService, public Platform::CLifetimeOwner
{
public:
    /// Without a store file, fetched values live as long as the service.
    CLocalRemoteConfigService(Platform::CHttpClient& httpClient, const SCloudSettings& settings, std::filesystem::path storeFile = {});

    Platform::CTask<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    ERemoteConfigFetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
    Platform::CTask<> ActivateAsync() override;
    std::vector<std::string> ActiveKeys() const override;
    std::string GetValue(std::string_view key) const override;
    const Platform::COrderedMap<std::string, std::string>& AllValues() const override { return _active; }

    /// The map of names to texts in a served document; throws std::runtime_error for anything but a flat map.
    static Platform::COrderedMap<std::string, std::string> Parse(std::string_view text);

    static constexpr double FetchLimitInSecs = 10;
    /// The store file's name in the game's data folder.
    static constexpr std::string_view StoreFileName = "fetched-remote-config.json";

private:
    void ReadStore();
    void WriteStore(std::int64_t fetchedAtMs) const;

    Platform::CHttpClient& _httpClient;
    SCloudSettings _settings;
    std::filesystem::path _storeFile;
    Platform::COrderedMap<std::string, std::string> _fetched;
    Platform::COrderedMap<std::string, std::string> _active;
    ERemoteConfigFetchStatus _lastFetchStatus = ERemoteConfigFetchStatus::Pending;
    std::optional<std::int64_t> _lastSuccessMs;
};

} // namespace Tessaro
