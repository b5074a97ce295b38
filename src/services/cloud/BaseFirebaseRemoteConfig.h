#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/build/Platform.h"
#include "services/cloud/RemoteConfigService.h"
#include "services/cloud/RemoteConfigValue.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Tessaro
{

namespace Detail
{

/// The key-agnostic cache behind every typed remote configuration: one record per registered key.
class CRemoteConfigCache final
{
public:
    /// Throws std::invalid_argument when the key is registered already.
    void Add(std::int64_t key, std::string_view keyName, std::string_view stringKey, std::string_view defaultText);
    const SRemoteConfigValue* Find(std::int64_t key) const;
    std::vector<SRemoteConfigValue> Values() const;
    /// The first registered key, in registration order, whose record carries the remote name.
    std::optional<std::int64_t> KeyOf(std::string_view stringKey) const;
    void Replace(std::int64_t key, SRemoteConfigValue value);

private:
    Platform::COrderedMap<std::int64_t, SRemoteConfigValue> _values;
};

/// Fetching and activation, which know no key type: a fetch under a time limit that goes on past it, and the
/// activation that takes the service's active values into the cache.
class CRemoteConfigFetcher final : public Platform::CLifetimeOwner
{
public:
    using CFinished = std::function<void(ERemoteConfigFetchStatus status, std::int64_t durationInMs)>;

    Platform::CTask<> FetchAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration, CFinished onFetchFinished);
    Platform::CTask<> TryFetchAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration, float timeoutInSecs,
                                    CFinished onFetchFinished, CFinished onTryFetchFinished);
    Platform::CTask<> TryActivateAsync(IRemoteConfigService& service, CRemoteConfigCache& cache, bool successfulFetchOnly);
    void Validate(const IRemoteConfigService& service, const CRemoteConfigCache& cache) const;

    std::optional<ERemoteConfigFetchStatus> LastFetchStatus() const { return _lastFetchStatus; }

private:
    Platform::CTask<> FetchAndMarkAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration, CFinished onFetchFinished,
                                        std::shared_ptr<bool> done);

    std::optional<ERemoteConfigFetchStatus> _lastFetchStatus;
};

} // namespace Detail

/// A typed, always-answering remote configuration: every registered key reads its compiled-in default
/// until fetched values are activated, so a read never waits and never fails for a registered key.
template <class TKey>
class CBaseFirebaseRemoteConfig
{
public:
    virtual ~CBaseFirebaseRemoteConfig() = default;

    /// A copy of the key's current record; throws std::out_of_range for a key that was never registered.
    SRemoteConfigValue GetValue(TKey key) const
    {
        if (const auto* value = _cache.Find(static_cast<std::int64_t>(key)))
        {
            return *value;
        }
        throw std::out_of_range("Undefined remote config key for " + Platform::EnumName(key));
    }

    std::vector<SRemoteConfigValue> CachedValues() const { return _cache.Values(); }

    /// Fetches, waiting at most the limit (scaled time); a fetch past the limit still ends and reports later.
    Platform::CTask<> TryFetchAsync(float timeoutInSecs)
    {
        return _fetcher.TryFetchAsync(
            _service, GetCacheExpiration(), timeoutInSecs, [this](ERemoteConfigFetchStatus status, std::int64_t ms)
            { OnFetchFinished(status, ms); }, [this](ERemoteConfigFetchStatus status, std::int64_t ms) { OnTryFetchFinished(status, ms); });
    }
    /// Fetches with no limit; a failure is logged and never thrown.
    Platform::CTask<> FetchAsync()
    {
        return _fetcher.FetchAsync(_service, GetCacheExpiration(),
                                   [this](ERemoteConfigFetchStatus status, std::int64_t ms) { OnFetchFinished(status, ms); });
    }
    /// Takes what the service fetched into the cache.
    Platform::CTask<> TryActivateFetchedDataAsync() { return _fetcher.TryActivateAsync(_service, _cache, SuccessfulFetchOnly()); }
    /// Warns of every remote name that no key carries.
    void ValidateRemoteConfig() const { _fetcher.Validate(_service, _cache); }
    /// How old fetched values may be before the service fetches anew.
    static std::chrono::seconds GetCacheExpiration()
    {
        return OrvaneEngine::CPlatform::IsEditor ? std::chrono::seconds(0) : std::chrono::hours(12);
    }

protected:
    explicit CBaseFirebaseRemoteConfig(IRemoteConfigService& service) : _service(service) {}

    /// Registers a key with the text of its default; a key registered twice throws std::invalid_argument.
    void AddKey(TKey key, std::string_view stringKey, std::string_view defaultText)
    {
        _cache.Add(static_cast<std::int64_t>(key), Platform::EnumName(key), stringKey, defaultText);
    }

    /// Whether fetched values are activated only after a successful fetch.
    virtual bool SuccessfulFetchOnly() const { return true; }
    /// Called when a fetch ends, also when nobody waits for it any more.
    virtual void OnFetchFinished(ERemoteConfigFetchStatus /*status*/, std::int64_t /*durationInMs*/) {}
    /// Called when the bounded wait of TryFetchAsync ends, on time or at its limit.
    virtual void OnTryFetchFinished(ERemoteConfigFetchStatus /*status*/, std::int64_t /*durationInMs*/) {}

private:
    IRemoteConfigService& _service;
    Detail::CRemoteConfigCache _cache;
    Detail::CRemoteConfigFetcher _fetcher;
};

} // namespace Tessaro
