#pragma once

#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

struct SHttpServerRequest
{
    EHttpMethod Method = EHttpMethod::Get;
    std::string Path;
    CHttpHeaders Headers;
    CHttpHeaders Query;
    std::string Body;
    /// The groups that the route's pattern captured, the whole match first.
    std::vector<std::string> Matches;
};

struct SHttpServerResponse
{
    int Status = 200;
    std::string Body;
    std::string ContentType = "text/plain";
    CHttpHeaders Headers;
};

using CHttpRouteHandler = std::function<SHttpServerResponse(const SHttpServerRequest&)>;

/// A small HTTP server on the loopback address. Handlers run on the server's own threads, several at once;
/// one that throws answers 500 and is logged. A request that no route matches answers 404.
class CHttpServer final
{
public:
    CHttpServer();
    ~CHttpServer();
    CHttpServer(const CHttpServer&) = delete;
    CHttpServer& operator=(const CHttpServer&) = delete;

    /// Adds a route before the server starts. The pattern is a regular expression over the whole path.
    void Route(EHttpMethod method, std::string pattern, CHttpRouteHandler handler);

    /// Listens on 127.0.0.1; port 0 takes a free one. Returns the port, and throws when it cannot listen.
    int Start(int port = 0);
    /// Stops listening and waits for the running handlers. Safe to call twice.
    void Stop();

    bool IsRunning() const;
    int Port() const { return _port; }
    /// "http://127.0.0.1:PORT", for building addresses.
    std::string BaseUrl() const;

    /// The largest request body the server reads; a longer one is answered 413.
    static constexpr std::size_t MaxBodyBytes = 16u << 20;

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
    int _port = 0;
};

} // namespace Platform
