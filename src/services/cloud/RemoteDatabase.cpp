/*
 * Fetches one server record over HTTP for callers that address it by a path. TryGetValueAsync
 * waits for the suite to start and passes the path to GetValueAsync, which runs ReadNodeAsync
 * against a time limit. Failures rise as exceptions, and TryGetValueAsync turns them, cancellation
 * aside, into an empty text.
 */
#include "services/cloud/RemoteDatabase.h"

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "services/cloud/FirebaseInitialization.h"

#include <memory>
#include <stdexcept>

namespace Tessaro
{

Platform::CTask<> CFirebaseDatabase::InitializeAsync()
{
    co_await CFirebaseInitialization::InitializeAsync();
}

Platform::CTask<std::string> CFirebaseDatabase::TryGetValueAsync(std::vector<std::string> paths)
{
    try
    {
        co_await CFirebaseInitialization::InitializeAsync();
        co_return co_await GetValueAsync(std::move(paths));
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Without this clause the catch-all below would log a cancellation and hand the caller an
        // ordinary result.
        throw;
    }
    catch (const Platform::CTimeoutError&)
    {
        co_return std::string();
    }
    catch (...)
    {
        Platform::LogCurrentException("remote database read");
        co_return std::string();
    }
}

Platform::CTask<std::string> CFirebaseDatabase::GetValueAsync(std::vector<std::string> paths)
{
    // The timed task yields no value, so the text comes back through storage that both sides own.
    // The lambda takes parameters, not captures, because parameters live in the coroutine's frame
    // while captures go with the temporary lambda.
    auto value = std::make_shared<std::string>();
    co_await Platform::WithTimeout(
        [](CFirebaseDatabase& database, std::vector<std::string> paths, std::shared_ptr<std::string> value) -> Platform::CTask<>
        { *value = co_await database.ReadNodeAsync(std::move(paths)); }(*this, std::move(paths), value), ReadLimitInSecs);
    co_return *value;
}

Platform::CTask<std::string> CFirebaseDatabase::ReadNodeAsync(std::vector<std::string> paths)
{
    std::string joined;
    for (const auto& segment : paths)
    {
        joined += "/" + segment;
    }
    // The size is tested first, so paths[0] is not read from an empty list.
    if (paths.size() != 2 || paths[0] != "ServerConfig" || _settings.BaseUrl.empty())
    {
        throw std::runtime_error("the database has no value at " + joined);
    }
    Platform::SHttpRequest request;
    request.Url = _settings.BaseUrl + "/endpoint";
    request.TimeoutSeconds = ReadLimitInSecs;
    Platform::SHttpResponse response = co_await _httpClient.Send(std::move(request));
    if (!response.IsSuccess())
    {
        throw std::runtime_error("reading " + joined +
                                 " failed: " + (response.HasResponse() ? std::to_string(response.Status) : response.Error));
    }
    co_return response.Body;
}

} // namespace Tessaro
