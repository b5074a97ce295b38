/*
 * Serves HTTP on the loopback address through httplib, translating between the library's records
 * and the platform's own request and response types. Routes go in first: Start binds the port and
 * hands the server to a listener thread, and from then on Route throws. Each request is copied
 * into the platform's form, given to its handler, and the result is written back into the
 * library's response. The joinable listener thread doubles as the running flag, so it is the join
 * in Stop that allows routes and another Start again.
 */
#include "platform/net/HttpServer.h"

#include "platform/core/Log.h"

// The system's library is built with TLS support, which changes the layout of its request record.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <thread>

namespace Platform
{

namespace ServerDetail
{

constexpr const char* LoopbackAddress = "127.0.0.1";

// The comparison is case-sensitive, and a method outside the table comes back as Head. Among
// requests that reach a route this means HEAD, as routes are registered for the four listed
// methods alone and httplib passes HEAD to its GET handlers.
EHttpMethod ParseMethod(const std::string& method)
{
    static const std::pair<const char*, EHttpMethod> methods[] = {
        {"GET", EHttpMethod::Get}, {"POST", EHttpMethod::Post}, {"PUT", EHttpMethod::Put}, {"DELETE", EHttpMethod::Delete}};
    for (const auto& [name, value] : methods)
    {
        if (method == name)
        {
            return value;
        }
    }
    return EHttpMethod::Head;
}

SHttpServerRequest ToRequest(const httplib::Request& from)
{
    SHttpServerRequest request;
    request.Method = ParseMethod(from.method);
    request.Path = from.path;
    for (const auto& [name, value] : from.headers)
    {
        request.Headers.emplace_back(name, value);
    }
    for (const auto& [name, value] : from.params)
    {
        request.Query.emplace_back(name, value);
    }
    request.Body = from.body;
    // Group 0 is the whole match: the pattern "/item/([0-9]+)" on the path "/item/42" gives
    // "/item/42", then "42". An optional group that took no part yields an empty string, so later
    // groups keep their positions.
    for (const auto& match : from.matches)
    {
        request.Matches.push_back(match.str());
    }
    return request;
}

void Answer(const CHttpRouteHandler& handler, const httplib::Request& from, httplib::Response& to)
{
    try
    {
        auto response = handler(ToRequest(from));
        to.status = response.Status;
        for (const auto& [name, value] : response.Headers)
        {
            to.set_header(name, value);
        }
        to.set_content(response.Body, response.ContentType);
    }
    catch (...)
    {
        LogCurrentException(fmt::format("answering {} {}", from.method, from.path));
        to.status = 500;
        to.set_content("internal error", "text/plain");
    }
}

} // namespace ServerDetail

struct CHttpServer::SImpl
{
    httplib::Server Server;
    std::thread Listener;
};

CHttpServer::CHttpServer() : _impl(std::make_unique<SImpl>())
{
    // Address reuse only: sharing the port with another listener would split its requests between two servers.
    _impl->Server.set_socket_options(
        [](socket_t socket)
        {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
}

CHttpServer::~CHttpServer()
{
    // Destroying a joinable std::thread ends the process, and the listener uses the server by
    // reference, so the join must come before the members go.
    Stop();
}

void CHttpServer::Route(EHttpMethod method, std::string pattern, CHttpRouteHandler handler)
{
    if (IsRunning())
    {
        throw std::logic_error("routes are added before the server starts");
    }
    auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response)
    { ServerDetail::Answer(handler, request, response); };
    auto& server = _impl->Server;
    switch (method)
    {
    // httplib keeps no separate table for HEAD and answers it from the GET handlers, so a route
    // added as Head answers GET requests too.
    case EHttpMethod::Get:
    case EHttpMethod::Head:
        server.Get(pattern, answer);
        break;
    case EHttpMethod::Post:
        server.Post(pattern, answer);
        break;
    case EHttpMethod::Put:
        server.Put(pattern, answer);
        break;
    case EHttpMethod::Delete:
        server.Delete(pattern, answer);
        break;
    }
}

int CHttpServer::Start(int port)
{
    if (IsRunning())
    {
        throw std::logic_error("the HTTP server runs already");
    }
    auto& server = _impl->Server;
    if (port == 0)
    {
        port = server.bind_to_any_port(ServerDetail::LoopbackAddress);
    }
    else if (!server.bind_to_port(ServerDetail::LoopbackAddress, port))
    {
        port = -1;
    }
    // Both ways of binding meet here: httplib reports a failed search for a free port as a
    // negative number, and the fixed port uses -1 likewise.
    if (port <= 0)
    {
        throw std::runtime_error(fmt::format("the HTTP server cannot listen on {}:{}", ServerDetail::LoopbackAddress, port));
    }
    _impl->Listener = std::thread([&server] { server.listen_after_bind(); });
    // The socket accepts already; waiting for the loop makes a Stop that follows at once reach it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _port = port;
    return port;
}

void CHttpServer::Stop()
{
    if (_impl->Listener.joinable())
    {
        _impl->Server.stop();
        _impl->Listener.join();
    }
    _port = 0;
}

bool CHttpServer::IsRunning() const
{
    return _impl->Listener.joinable();
}

std::string CHttpServer::BaseUrl() const
{
    return fmt::format("http://{}:{}", ServerDetail::LoopbackAddress, _port);
}

} // namespace Platform
