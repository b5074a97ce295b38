/*
 * Runs the local game server as a process until SIGINT or SIGTERM. Once the options are parsed,
 * the ports and the clock are settled and the two keys loaded from the data folder; only then is
 * the server built and started. After parsing, the exit code is 2 when the ports or keys fail, 1
 * when the server throws, and 0 after a stop by signal.
 */
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "data/net/CipherSetting.h"
#include "data/net/ClientEndPoints.h"
#include "data/store/StoreReceipt.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace
{
// The handler only sets this flag, since little else may be done inside a signal handler; the loop
// in main sees it and stops the server.
std::atomic<bool> g_stopRequested = false;
void RequestStop(int)
{
    g_stopRequested = true;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The stand-in game server"};
    std::string dataDir;
    std::string address = "127.0.0.1";
    int port = 0;
    int httpPort = 0;
    std::string remoteConfig = LocalServer::SLocalServerOptions::ShippedRemoteConfig("content").string();
    app.set_version_flag("--version", std::string("morvik-server ") + MORVIK_VERSION);
    app.add_option("--data-dir", dataDir, "Folder of the store, of cipher.json and of store-key.json")->required();
    app.add_option("--port", port, "TCP port of the game protocol; 0 takes a free one")->check(CLI::Range(0, 65535));
    auto* httpPortOption = app.add_option("--http-port", httpPort,
                                          "HTTP port; 0 takes a free one (default: the game port + 1, where the "
                                          "game looks for it, or a free one with --port 0)")
                               ->check(CLI::Range(0, 65535));
    app.add_option("--address", address, "Address to listen on");
    app.add_option("--remote-config", remoteConfig, "The remote configuration file to serve");
    bool steppedClock = false;
    app.add_flag("--stepped-clock", steppedClock,
                 "The clock stands still and moves only where a client sets it (POST /clock, Unix milliseconds), as a "
                 "scripted run of the game steps its own");
    CLI11_PARSE(app, argc, argv);
    // The count tells an option left out from an explicit 0. With --port 7000 alone the HTTP port
    // becomes 7001; adding --http-port 0 keeps the 0, which takes a free port. With --port 0 alone
    // both stay 0.
    if (httpPortOption->count() == 0 && port != 0)
    {
        if (port == 65535)
        {
            std::fprintf(stderr, "morvik-server: --port 65535 leaves no port above it for the HTTP side; give --http-port\n");
            return 2;
        }
        httpPort = ServerData::SServerAddress::HttpPortFor(port);
    }

    LocalServer::SLocalServerOptions options;
    options.DataDir = dataDir;
    options.Address = address;
    options.Port = port;
    options.HttpPort = httpPort;
    options.RemoteConfigFile = remoteConfig;
    options.ClockSetByClients = steppedClock;
    // The clock is halted at the present moment before the server is built, so that the server
    // starts on a clock that already stands still.
    if (steppedClock)
    {
        Platform::CDeviceClock::UseSteppedTime(Platform::CDeviceClock::UnixMs());
    }
    try
    {
        // Looked up before the server is built, so that it tells of a store left by an earlier
        // run.
        const bool saveExists = std::filesystem::exists(options.DataDir / "server.db");
        options.Key = ServerData::CCipherSetting::LoadOrCreate(options.DataDir, saveExists);
        // The receipts of a game playing against this server verify only under its data folder's store key.
        options.StoreKey = ServerData::CStoreKey::LoadOrCreate(options.DataDir);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "morvik-server: %s\n", error.what());
        return 2;
    }
    try
    {
        LocalServer::CLocalServer server(std::move(options));
        server.Start();
        // The ports are asked of the started server, because a requested 0 becomes a real number
        // only there. Standard output into a pipe is usually buffered, so without the flush a
        // program waiting for these lines could wait forever.
        std::printf("port %d\nhttp %d\n", server.Port(), server.HttpPort());
        std::fflush(stdout);
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);
        while (!g_stopRequested)
        {
            // A stop request is noticed within about 100 ms, when the sleep ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        server.Stop();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "morvik-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
