/*
 * Downloads a map of names to texts, holds it as _fetched and answers reads from _active, a
 * separate copy that ActivateAsync replaces. The constructor fills _fetched from the store file of
 * an earlier run, so kept values too stay unseen until activated. A successful download replaces
 * _fetched and is written to the file; a failed one leaves both as they were.
 */
#include "services/cloud/RemoteConfigService.h"

#include "platform/content/Yaml.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"

#include <stdexcept>
#include <system_error>

namespace Tessaro
{

namespace RemoteConfigStoreDetail
{

// Both names are part of the file format: after a rename, ReadValues rejects files written before,
// and the start goes on without kept values.
constexpr std::string_view FetchedAtKey = "FetchedAtMs";
constexpr std::string_view ValuesKey = "Values";

/// The kept values, as pairs in the order they were served; throws std::runtime_error for anything else.
Platform::COrderedMap<std::string, std::string> ReadValues(const Platform::CJson& document)
{
    const auto* values = document.IsObject() ? document.Find(ValuesKey) : nullptr;
    const auto* fetchedAt = document.IsObject() ? document.Find(FetchedAtKey) : nullptr;
    // An accepted document looks like {"FetchedAtMs": 5000, "Values": [["lives", "3"]]}. The time
    // is checked for its type but not handed back, so a kept file does not count as a recent
    // fetch.
    if (!values || !values->IsArray() || !fetchedAt || !fetchedAt->IsInteger())
    {
        throw std::runtime_error("it is not a fetch time and a list of values");
    }
    Platform::COrderedMap<std::string, std::string> read;
    for (const auto& pair : values->AsArray())
    {
        if (!pair.IsArray() || pair.AsArray().size() != 2 || !pair.AsArray()[0].IsString() || !pair.AsArray()[1].IsString())
        {
            throw std::runtime_error("a value is not a name and a text");
        }
        read.Insert(pair.AsArray()[0].AsString(), pair.AsArray()[1].AsString());
    }
    return read;
}

} // namespace RemoteConfigStoreDetail

CLocalRemoteConfigService::CLocalRemoteConfigService(Platform::CHttpClient& httpClient, const SCloudSettings& settings,
                                                     std::filesystem::path storeFile)
    : _httpClient(httpClient), _settings(settings), _storeFile(std::move(storeFile))
{
    ReadStore();
}

void CLocalRemoteConfigService::ReadStore()
{
    if (_storeFile.empty())
    {
        return;
    }
    std::error_code missing;
    // The error_code overload does not throw on a file system error; it gives false, and the file
    // then counts as absent.
    if (!std::filesystem::exists(_storeFile, missing))
    {
        Platform::LogInfo("No remote configuration was fetched before; the defaults stand until a fetch succeeds");
        return;
    }
    const std::optional<std::string> text = Platform::ReadFile(_storeFile);
    try
    {
        // Thrown inside the try so that an unreadable file ends like a malformed one: with a
        // warning and no kept values.
        if (!text)
        {
            throw std::runtime_error("it cannot be read");
        }
        _fetched = RemoteConfigStoreDetail::ReadValues(Platform::CJson::Parse(*text));
    }
    catch (const std::exception& error)
    {
        _fetched.Clear();
        Platform::LogWarning(
            "The remote configuration kept from the last fetch is unusable ({}); the defaults stand until a fetch succeeds", error.what());
    }
}

void CLocalRemoteConfigService::WriteStore(std::int64_t fetchedAtMs) const
{
    if (_storeFile.empty())
    {
        return;
    }
    // Pairs in a list carry the order of _fetched, and ReadValues accepts no other shape, so the
    // two must change together.
    Platform::CJson values = Platform::CJson::MakeArray();
    for (const auto& [key, value] : _fetched)
    {
        Platform::CJson pair = Platform::CJson::MakeArray();
        pair.PushBack(Platform::CJson(key));
        pair.PushBack(Platform::CJson(value));
        values.PushBack(std::move(pair));
    }
    Platform::CJson document = Platform::CJson::MakeObject();
    document.Set(RemoteConfigStoreDetail::FetchedAtKey, Platform::CJson(fetchedAtMs));
    document.Set(RemoteConfigStoreDetail::ValuesKey, std::move(values));
    try
    {
        Platform::CDataFolder::WriteFileAtomically(_storeFile, document.Dump());
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // The fetched values still serve this run; only a later start without network goes without them.
        Platform::LogWarning("The fetched remote configuration was not kept: {}", Platform::CDataFolder::DescribeError(error));
    }
}

Platform::CTask<> CLocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration)
{
    const std::int64_t now = Platform::CDeviceClock::UnixMs();
    // With 12 hours, or 43,200,000 ms, a success at 1,000 still answers at 43,200,999, and a new
    // request goes out at 43,201,000. A limit of 0 fetches anew unless the clock has gone back.
    if (_lastSuccessMs && now - *_lastSuccessMs < std::chrono::milliseconds(cacheExpiration).count())
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Success;
        co_return;
    }
    // Set before the request is awaited, so that a caller asking meanwhile sees a fetch under way.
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
        // Parse builds a whole new map before the assignment, so a body it rejects leaves the
        // earlier values in place.
        _fetched = Parse(response.Body);
    }
    catch (...)
    {
        _lastFetchStatus = ERemoteConfigFetchStatus::Failure;
        throw;
    }
    _lastFetchStatus = ERemoteConfigFetchStatus::Success;
    // The time was read before the request, so the age of the values counts from the start of the
    // fetch, not its end.
    _lastSuccessMs = now;
    WriteStore(now);
}

Platform::CTask<> CLocalRemoteConfigService::ActivateAsync()
{
    // A copy, so _fetched can be activated again, and a later fetch does not alter what reads see
    // until the next activation. Names the new map lacks drop out of _active.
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
    // An unknown name and one served as null both give an empty text.
    return value ? *value : std::string();
}

Platform::COrderedMap<std::string, std::string> CLocalRemoteConfigService::Parse(std::string_view text)
{
    Platform::COrderedMap<std::string, std::string> values;
    const Platform::CJson document = Platform::ParseYaml(text, "remote-config");
    // A null document is a valid reply: the fetch succeeds and the values fetched before are
    // replaced with none.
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
        // Values are stored as text: 5 gives "5" and true gives "true". Strings do not go through
        // Dump, which would put quotes around them.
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
