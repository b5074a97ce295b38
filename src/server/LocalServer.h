#pragma once

#include "platform/crypto/Aes128Cbc.h"
#include "data/store/StoreReceipt.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace LocalServer
{

struct SLocalServerOptions
{
    /// Holds the store, server.db.
    std::filesystem::path DataDir;
    /// The cipher pair the game uses (see ServerData::CCipherSetting).
    Platform::SAes128Key Key;
    /// The key the store signs its receipts with (the game's data folder's store key); without it no purchase is
    /// accepted.
    std::optional<ServerData::CStoreKey> StoreKey;
    std::string Address = "127.0.0.1";
    /// 0 takes a free port.
    int Port = 0;
    int HttpPort = 0;
    /// The remote configuration that the HTTP side serves; made as an empty map when missing.
    std::filesystem::path RemoteConfigFile;
    /// Whether a client may set the server's clock (POST /clock), which is this process's device clock: only for a
    /// server in a process of its own whose clock stands still, so that a scripted run of the game moves it as it moves
    /// the game's.
    bool ClockSetByClients = false;

    /// The server that the game runs in its own process: its store in the game's data folder's "server" folder, the
    /// game's cipher setting (made there on a first start; a save that exists needs the one it was written under) and
    /// store key, and free loopback ports.
    /// The remote configuration that ships in a content folder.
    static std::filesystem::path ShippedRemoteConfig(const std::filesystem::path& contentFolder)
    {
        return contentFolder / "settings" / "remote_config.yaml";
    }
    static SLocalServerOptions InGameProcess(const std::filesystem::path& gameDataFolder, bool gameSaveExists,
                                             std::filesystem::path remoteConfigFile);
};

/// The stand-in game server: answers framed, enciphered hit packets over TCP, one answer per request hit and in
/// order, and on HTTP the reachability probe (GET /status -> "1"), the endpoint record (GET /endpoint) and the
/// remote configuration (GET /remote-config), and, where the options allow it, the clock (POST /clock with the Unix
/// milliseconds to stand at). A broken or hostile request ends its own connection only.
class CLocalServer final
{
public:
    explicit CLocalServer(SLocalServerOptions options);
    ~CLocalServer();
    CLocalServer(const CLocalServer&) = delete;
    CLocalServer& operator=(const CLocalServer&) = delete;

    /// Starts both sides; throws when the store cannot be opened or a port cannot be taken.
    void Start();
    void Stop();

    int Port() const;
    int HttpPort() const;
    /// Where a game finds the started server: "HOST:PORT" of the game protocol, and "http://HOST:PORT" of its HTTP side.
    std::string GameAddress() const;
    std::string HttpBaseUrl() const;

private:
    struct SImpl;
    std::unique_ptr<SImpl> _impl;
};

} // namespace LocalServer
