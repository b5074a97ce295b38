/*
 * Keeps one record per key and refreshes the records from a remote configuration service in two
 * steps. A fetch leaves its outcome in _lastFetchStatus; activation can be made to depend on that
 * outcome, and then takes the service's active values into the records whose remote names match.
 * Keys without a served value keep the record they had.
 */
#include "services/cloud/BaseFirebaseRemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"

#include <stdexcept>
#include <string>

namespace Tessaro::Detail
{

void CRemoteConfigCache::Add(std::int64_t key, std::string_view keyName, std::string_view stringKey, std::string_view defaultText)
{
    if (!_values.TryAdd(key, SRemoteConfigValue(stringKey, defaultText)))
    {
        throw std::invalid_argument("remote config key " + std::string(keyName) + " is registered twice");
    }
}

// Gives null for an unregistered key, which the typed GetValue turns into std::out_of_range.
const SRemoteConfigValue* CRemoteConfigCache::Find(std::int64_t key) const
{
    return _values.Find(key);
}

std::vector<SRemoteConfigValue> CRemoteConfigCache::Values() const
{
    std::vector<SRemoteConfigValue> values;
    values.reserve(_values.Size());
    for (const auto& [key, value] : _values)
    {
        values.push_back(value);
    }
    return values;
}

} // namespace Tessaro::Detail

namespace Tessaro::Detail
{

std::optional<std::int64_t> CRemoteConfigCache::KeyOf(std::string_view stringKey) const
{
    for (const auto& [key, value] : _values)
    {
        if (value.StringKey == stringKey)
        {
            return key;
        }
    }
    return std::nullopt;
}

void CRemoteConfigCache::Replace(std::int64_t key, SRemoteConfigValue value)
{
    _values.Insert(key, std::move(value));
}

Platform::CTask<> CRemoteConfigFetcher::FetchAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration,
                                                   CFinished onFetchFinished)
{
    // With the status emptied, a wait that ends before this fetch does reports Pending and not the
    // previous outcome.
    _lastFetchStatus.reset();
    const auto start = std::chrono::steady_clock::now();
    try
    {
        co_await service.FetchAsync(cacheExpiration);
        // A fetch can end as failed without throwing, as when the device is offline, so the
        // outcome is asked of the service and not inferred from the normal return.
        _lastFetchStatus = service.LastFetchStatus();
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Cancellation passes through: no status is set and onFetchFinished is not called.
        throw;
    }
    catch (...)
    {
        Platform::LogCurrentException("remote configuration fetch");
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    onFetchFinished(*_lastFetchStatus, elapsed);
}

Platform::CTask<> CRemoteConfigFetcher::TryFetchAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration,
                                                      float timeoutInSecs, CFinished onFetchFinished, CFinished onTryFetchFinished)
{
    const auto start = std::chrono::steady_clock::now();
    // Shared because the fetch may still write the flag after this coroutine has ended.
    auto done = std::make_shared<bool>(false);
    // The fetch is not bound to this wait: one that outlives the limit still sets the status and reports.
    FetchAndMarkAsync(service, cacheExpiration, std::move(onFetchFinished), done).Forget();
    const double limitStart = Platform::CScheduler::Current().Time();
    // With a limit of 5 seconds and a fetch of 8, the wait ends at 5 and reports Pending;
    // onFetchFinished follows at 8. The limit runs on the scheduler's time while the reported
    // duration comes from the steady clock, so the two can differ.
    co_await Platform::Until([done, limitStart, timeoutInSecs]
                             { return *done || Platform::CScheduler::Current().Time() - limitStart >= timeoutInSecs; });
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    onTryFetchFinished(_lastFetchStatus.value_or(ERemoteConfigFetchStatus::Pending), elapsed);
}

Platform::CTask<> CRemoteConfigFetcher::FetchAndMarkAsync(IRemoteConfigService& service, std::chrono::seconds cacheExpiration,
                                                          CFinished onFetchFinished, std::shared_ptr<bool> done)
{
    co_await FetchAsync(service, cacheExpiration, std::move(onFetchFinished));
    *done = true;
}

Platform::CTask<> CRemoteConfigFetcher::TryActivateAsync(IRemoteConfigService& service, CRemoteConfigCache& cache, bool successfulFetchOnly)
{
    // An empty status also differs from Success, so with this flag nothing is activated before the
    // first fetch has ended.
    if (successfulFetchOnly && _lastFetchStatus != ERemoteConfigFetchStatus::Success)
    {
        co_return;
    }
    try
    {
        co_await service.ActivateAsync();
    }
    catch (const Platform::CTaskCancelled&)
    {
        throw;
    }
    catch (...)
    {
        Platform::LogCurrentException("remote configuration activation");
        co_return;
    }
    const std::vector<std::string> names = service.ActiveKeys();
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        // Names that no key carries are skipped here without a word; Validate is what reports
        // unknown names.
        if (auto key = cache.KeyOf(*name))
        {
            cache.Replace(*key, SRemoteConfigValue(*name, service.GetValue(*name)));
        }
    }
}

void CRemoteConfigFetcher::Validate(const IRemoteConfigService& service, const CRemoteConfigCache& cache) const
{
    for (const auto& [name, value] : service.AllValues())
    {
        if (!cache.KeyOf(name))
        {
            Platform::LogWarning("Default remote config record for key {} is not defined", name);
        }
    }
}

} // namespace Tessaro::Detail
