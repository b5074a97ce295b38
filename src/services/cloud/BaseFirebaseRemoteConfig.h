#pragma once

#include "platform/core/EnumNames.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Task.h"
#include "services/cloud/RemoteConfigValue.h"

#include <cstdint>
#include <string_view>
#include <vector>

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

private:
    Platform::COrderedMap<std::int64_t, SRemoteConfigValue> _values;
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

    // PENDING: needs the cloud suite's remote-configuration client; until then nothing is fetched,
    // the fetch hooks are not called and every key keeps its default.
    Platform::CTask<> TryFetchAsync(float /*timeoutInSecs*/) { return Platform::CompletedTask(); }
    // PENDING: activation of fetched values waits for the same client.
    Platform::CTask<> TryActivateFetchedDataAsync() { return Platform::CompletedTask(); }

protected:
    CBaseFirebaseRemoteConfig() = default;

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
    Detail::CRemoteConfigCache _cache;
};

} // namespace Tessaro
