#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform
{

enum class EHttpMethod
{
    Get,
    Post,
    Put,
    Delete,
    Head,
};
ENUM_NAMES(EHttpMethod, Get, Post, Put, Delete, Head)

/// How a request ended: with a response of any status, or without one.
enum class EHttpRequestState
{
    Finished,
    Error,
    TimedOut,
    Aborted,
};
ENUM_NAMES(EHttpRequestState, Finished, Error, TimedOut, Aborted)

using CHttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of a header, matched by name without regard to case.
std::optional<std::string> FindHttpHeader(const CHttpHeaders& headers, std::string_view name);

struct SHttpRequest
{
    std::string Url;
    EHttpMethod Method = EHttpMethod::Get;
    CHttpHeaders Headers;
    std::string Body;
    /// The whole request, connection included; 0 waits for ever.
    double TimeoutSeconds = 30;
    /// Further attempts after a failure without a response (a refused connection, a time-out, a cut-off body).
    int RetryCount = 0;
    /// GET only: answer from the on-disk cache when it holds a fresh copy, revalidate a stale one.
    bool UseCache = false;
};

struct SHttpResponse
{
    EHttpRequestState State = EHttpRequestState::Error;
    int Status = 0;
    /// The reason phrase of the status line ("Not Found").
    std::string StatusMessage;
    CHttpHeaders Headers;
    std::string Body;
    /// What went wrong when there is no response.
    std::string Error;
    int Attempts = 0;
    bool FromCache = false;

    bool HasResponse() const { return State == EHttpRequestState::Finished; }
    bool IsSuccess() const { return HasResponse() && Status >= 200 && Status < 300; }
};

/// The game's HTTP client. Requests run on one worker thread, any number at once; each ends on the main thread,
/// through the scheduler, as the result of the task that sent it. A request with no response is not an error
/// of the task: its state says what happened. Cancelling the task or its token aborts the transfer.
/// The client must end before the main thread's scheduler; tasks still waiting then are cancelled.
class CHttpClient final
{
public:
    /// With a cache folder, GET requests that ask for it keep their responses there between runs.
    explicit CHttpClient(std::filesystem::path cacheFolder = {});
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    CTask<SHttpResponse> Send(SHttpRequest request, CCancellationToken token = {});

    /// Drops cached responses older than the age, then the oldest ones until the cache fits the size.
    CTask<> MaintainCache(std::chrono::seconds maxAge, std::uint64_t maxBytes);
    bool IsMaintainingCache() const { return _maintenanceRunning > 0; }

    /// The largest body a response may have; a longer one fails the request.
    static constexpr std::size_t MaxBodyBytes = 64u << 20;

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
    int _maintenanceRunning = 0;
};

} // namespace Platform
