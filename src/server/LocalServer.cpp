/*
 * Runs the server's two sides: a TCP listener for the game's enciphered request packets, and an
 * HTTP server for status, endpoint, remote config and, if allowed, setting the clock. Start opens
 * the store, builds the hit handler on it and only then listens, since a connection needs both at
 * once. Serve reads a packet, passes its hits in order to the handler under a lock and sends back
 * one packet of replies. Both sides share the device clock: a time set over HTTP is the time the
 * handler sees.
 */
#include "server/LocalServer.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/net/HttpServer.h"
#include "platform/tcp/TcpSocket.h"
#include "engine/logging/OrvaneException.h"
#include "data/net/CipherSetting.h"
#include "data/net/ClientEndPoints.h"
#include "data/net/JsonSerializer.h"
#include "data/net/ServerExceptions.h"
#include "data/net/TcpReader.h"
#include "data/net/TcpWriter.h"
#include "data/net/hits/ExceptionHits.h"
#include "server/ClockControl.h"
#include "server/HitHandler.h"

#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

namespace LocalServer
{

using namespace ServerData;

// The order of the members matters. They are built from top to bottom, so the options come before
// the crypter that takes their key, and the crypter and zip provider before the packer that uses
// them. They are destroyed from bottom to top, so the listener and HTTP server go before the
// handler and store that their callbacks reach.
struct CLocalServer::SImpl
{
    explicit SImpl(SLocalServerOptions options)
        : Options(std::move(options)), Crypter(Options.Key), Packer(Crypter, Zip), Serializer(Packer)
    {
    }

    SLocalServerOptions Options;
    CTcpCrypter Crypter;
    CZipProvider Zip;
    CEncryptedTcpDataPacker Packer;
    CJsonSerializer Serializer;
    CTcpConnectionRules Rules;
    std::unique_ptr<CAccountStore> Store;
    // Null until Start. It holds a reference to the store, so it is declared after it and
    // destroyed before it.
    std::unique_ptr<CHitHandler> Handler;
    // Hits of one packet are answered in order; packets are handled one at a time so that a packet sent again
    // after a lost answer meets the state its first copy left.
    std::mutex HandleLock;
    /// Requests under another cipher setting are told of once a run: every later one would say the same.
    std::once_flag CipherMismatchTold;
    Platform::CTcpListener Listener;
    Platform::CHttpServer Http;
    // Set once both sides are up and cleared by Stop, so that the destructor's Stop after an
    // explicit one does nothing.
    bool Running = false;

    // Handles one request and returns. A request that is late or cannot be read gets no answer,
    // only a log line; a cipher mismatch is the one failure here that is answered.
    void Serve(Platform::CTcpSocket& socket)
    {
        std::vector<std::uint8_t> body;
        // Begins as a packet without hits, because it is filled inside the try block and used
        // after it.
        CRequestPacket request(std::nullopt, std::nullopt);
        try
        {
            body = CTcpReader().Read(socket, Rules);
            request = Serializer.DeserializeRequest(std::move(body));
        }
        catch (const Platform::CTaskCancelled&)
        {
            Platform::LogWarning("server: a request did not arrive in time; connection closed");
            return;
        }
        catch (const CCipherMismatchException&)
        {
            std::call_once(CipherMismatchTold,
                           []
                           {
                               Platform::LogError("server: a game's requests do not decipher under this server's cipher setting: "
                                                  "the game's cipher.json (Key and Iv) differs from the one in this server's "
                                                  "--data-dir; give both the same file");
                           });
            // Answered all the same, under this side's key: the game cannot read the answer either, and so learns why.
            Answer(socket, CResponsePacket(std::vector<std::shared_ptr<IHit>>{std::make_shared<CErrorResponse>()}));
            return;
        }
        catch (const std::exception& error)
        {
            Platform::LogWarning("server: refused a request: {}", error.what());
            return;
        }
        std::vector<std::shared_ptr<IHit>> replies;
        {
            std::lock_guard lock(HandleLock);
            if (request.Hits())
            {
                for (const auto& hit : *request.Hits())
                {
                    // There is one reply for each hit, in the same order; an empty entry gets an
                    // error reply in its place. Three hits with the second empty give reply,
                    // error, reply.
                    replies.push_back(hit ? Handler->Handle(*hit) : std::make_shared<CErrorResponse>());
                }
            }
        }
        // The wait comes after the lock is released, so it delays this answer without holding up
        // the handling of other packets. A delay set by a hit in this packet already applies to
        // it.
        if (int latency = Handler->FakeLatencyInSecs(); latency > 0)
        {
            std::this_thread::sleep_for(std::chrono::seconds(latency));
        }
        Answer(socket, CResponsePacket(std::move(replies)));
    }

    // A failed write is logged and goes no further: the hits are already handled, and the game can
    // send the packet again.
    void Answer(Platform::CTcpSocket& socket, const CResponsePacket& reply)
    {
        auto answer = Serializer.SerializeResponse(reply);
        try
        {
            // The header states the size of the serialized bytes, so the reply must be serialized
            // before the header can be made.
            CTcpWriter().Write(socket, answer, CPacketHeader(static_cast<std::int32_t>(answer.size()), Rules.DataVersion()), Rules);
        }
        catch (const std::exception& error)
        {
            Platform::LogWarning("server: the answer could not be sent: {}", error.what());
        }
    }

    // Read from disk at each request, so an edited file counts without a restart. If it cannot be
    // read, the text is empty.
    std::string RemoteConfigText() { return Platform::ReadFile(Options.RemoteConfigFile).value_or(std::string()); }
};

SLocalServerOptions SLocalServerOptions::InGameProcess(const std::filesystem::path& gameDataFolder, bool gameSaveExists,
                                                       std::filesystem::path remoteConfigFile)
{
    SLocalServerOptions options;
    options.DataDir = gameDataFolder / "server";
    // Creates missing parent folders too, so the game's data folder exists before the two keys
    // below are loaded from it or created in it.
    std::filesystem::create_directories(options.DataDir);
    // Both keys come from the game's own folder, not from the server's subfolder, so that game and
    // server work with the same ones.
    options.Key = CCipherSetting::LoadOrCreate(gameDataFolder, gameSaveExists);
    options.StoreKey = CStoreKey::LoadOrCreate(gameDataFolder);
    options.RemoteConfigFile = std::move(remoteConfigFile);
    return options;
}

CLocalServer::CLocalServer(SLocalServerOptions options) : _impl(std::make_unique<SImpl>(std::move(options))) {}
CLocalServer::~CLocalServer()
{
    // The listener's callback and two of the routes reach the server through `this`, so both sides
    // are stopped before the members are destroyed.
    Stop();
}

void CLocalServer::Start()
{
    auto& impl = *_impl;
    // The folder must be there before the store opens its database in it. One that already exists
    // is left as it is.
    std::filesystem::create_directories(impl.Options.DataDir);
    impl.Store = std::make_unique<CAccountStore>(impl.Options.DataDir / "server.db");
    impl.Handler = std::make_unique<CHitHandler>(
        *impl.Store,
        // The device clock is the real one unless a driver steps it, and then the server's time moves with it.
        [] { return Platform::CDeviceClock::UnixMs(); }, impl.Options.StoreKey);
    if (!impl.Options.StoreKey)
    {
        Platform::LogWarning("server: no store key, so no purchase will be accepted");
    }
    // Only a missing file is written, so an edited one survives a restart. An empty path means no
    // file is wanted.
    if (!impl.Options.RemoteConfigFile.empty() && !std::filesystem::exists(impl.Options.RemoteConfigFile))
    {
        Platform::WriteFile(impl.Options.RemoteConfigFile, "{}\n");
    }
    const auto address = Platform::CIpAddress::Parse(impl.Options.Address);
    // The store and handler must be ready by now, because Serve uses the handler as soon as a game
    // connects.
    impl.Listener.Start(address, impl.Options.Port, [this](Platform::CTcpSocket& socket) { _impl->Serve(socket); });

    impl.Http.Route(Platform::EHttpMethod::Get, "/status",
                    [](const Platform::SHttpServerRequest&) { return Platform::SHttpServerResponse{200, "1", "text/plain", {}}; });
    // The address is captured by value, since it is a local of Start and the route outlives it.
    // The port is asked of the listener at each request.
    impl.Http.Route(Platform::EHttpMethod::Get, "/endpoint",
                    [this, address](const Platform::SHttpServerRequest&)
                    {
                        Platform::CJson record = Platform::CJson::MakeObject();
                        record.Set("ServerType", Platform::CJson(static_cast<int>(EServerType::Develop)));
                        record.Set("ServerInstance", Platform::CJson(static_cast<int>(EServerInstance::A)));
                        record.Set("Ip", Platform::CJson(address.Text()));
                        record.Set("Port", Platform::CJson(_impl->Listener.Port()));
                        return Platform::SHttpServerResponse{200, record.Dump(), "application/json", {}};
                    });
    impl.Http.Route(Platform::EHttpMethod::Get, "/remote-config", [this](const Platform::SHttpServerRequest&)
                    { return Platform::SHttpServerResponse{200, _impl->RemoteConfigText(), "application/yaml", {}}; });
    if (impl.Options.ClockSetByClients)
    {
        impl.Http.Route(Platform::EHttpMethod::Post, std::string(ClockPath),
                        [](const Platform::SHttpServerRequest& request)
                        {
                            std::int64_t unixMs = 0;
                            const auto* end = request.Body.data() + request.Body.size();
                            const auto [at, error] = std::from_chars(request.Body.data(), end, unixMs);
                            // The whole body must be one positive number. from_chars stops at the
                            // first character that is no digit, so "123abc" fails the end test, as
                            // does a trailing line break; an empty or too large number sets the
                            // error.
                            if (error != std::errc() || at != end || unixMs <= 0)
                            {
                                return Platform::SHttpServerResponse{
                                    400, "the body is the Unix milliseconds to stand at\n", "text/plain", {}};
                            }
                            // Steps the clock that the handler's lambda reads, so session expiry
                            // and the shop's day move along with it.
                            Platform::CDeviceClock::UseSteppedTime(unixMs);
                            return Platform::SHttpServerResponse{200, "1", "text/plain", {}};
                        });
    }
    // Started after the routes are in place, so that the first request already finds them.
    impl.Http.Start(impl.Options.HttpPort);
    impl.Running = true;
    Platform::LogInfo("server: listening on {}:{} (http {})", address.Text(), impl.Listener.Port(), impl.Http.Port());
}

void CLocalServer::Stop()
{
    if (!_impl->Running)
    {
        return;
    }
    _impl->Running = false;
    _impl->Http.Stop();
    _impl->Listener.Stop();
}

int CLocalServer::Port() const
{
    return _impl->Listener.Port();
}
int CLocalServer::HttpPort() const
{
    return _impl->Http.Port();
}

std::string CLocalServer::GameAddress() const
{
    // Takes the port from the listener and not from the options, so it names the one in use once
    // Start has run.
    return _impl->Options.Address + ":" + std::to_string(Port());
}

std::string CLocalServer::HttpBaseUrl() const
{
    // Ends without a slash, so a path such as "/status" can be added as it stands.
    return "http://" + _impl->Options.Address + ":" + std::to_string(HttpPort());
}

} // namespace LocalServer
