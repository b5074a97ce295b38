#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpServer.h"
#include "services/cloud/BaseFirebaseRemoteConfig.h"
#include "services/cloud/RemoteConfigService.h"
#include "support/LogCapture.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

using namespace Tessaro;

namespace
{

enum class EStoreKey : std::int64_t
{
    Events,
    Unlock,
};
ENUM_NAMES(EStoreKey, Events, Unlock)

/// The game's configuration as the boot uses it: defaults first, and whatever the service holds activated even after
/// a failed fetch.
class CStoreTestConfig final : public CBaseFirebaseRemoteConfig<EStoreKey>
{
public:
    explicit CStoreTestConfig(IRemoteConfigService& service) : CBaseFirebaseRemoteConfig(service)
    {
        AddKey(EStoreKey::Events, "live_events_enabled", "false");
        AddKey(EStoreKey::Unlock, "blacklist_event_unlock_mission", "40");
    }

protected:
    bool SuccessfulFetchOnly() const override { return false; }
};

/// A configuration server on loopback and the data folder of one device, started as often as a test likes.
class CRemoteConfigStoreTest : public testing::Test
{
protected:
    CRemoteConfigStoreTest()
    {
        Server.Route(Platform::EHttpMethod::Get, "/remote-config",
                     [this](const Platform::SHttpServerRequest&)
                     {
                         std::lock_guard lock(Mutex);
                         return Platform::SHttpServerResponse{200, Served, "application/yaml", {}};
                     });
        Server.Start();
    }

    void Serve(std::string text)
    {
        std::lock_guard lock(Mutex);
        Served = std::move(text);
    }

    /// A start of the game: a new service on the same data folder, fetched and activated as the boot does, online
    /// or with no server to reach.
    std::unique_ptr<CStoreTestConfig> Start(bool online)
    {
        Service = std::make_unique<CLocalRemoteConfigService>(Http, SCloudSettings{online ? Server.BaseUrl() : "http://127.0.0.1:1"},
                                                              Folder.Path() / CLocalRemoteConfigService::StoreFileName);
        auto config = std::make_unique<CStoreTestConfig>(*Service);
        auto boot = [](CStoreTestConfig& config) -> Platform::CTask<>
        {
            co_await config.TryFetchAsync(5);
            co_await config.TryActivateFetchedDataAsync();
        }(*config);
        EXPECT_TRUE(TestSupport::StepUntil([&boot] { return boot.IsDone(); }, [this] { Scheduler.Step(0.005f); }));
        return config;
    }

    std::filesystem::path StoreFile() const { return Folder.Path() / CLocalRemoteConfigService::StoreFileName; }

    Platform::CScheduler Scheduler;
    // The client goes first, so that the server is not left waiting out its open connection.
    Platform::CHttpServer Server;
    Platform::CHttpClient Http;
    std::mutex Mutex;
    std::string Served;
    TestSupport::CTempFolder Folder{"remote-config"};
    std::unique_ptr<CLocalRemoteConfigService> Service;
};

} // namespace

TEST_F(CRemoteConfigStoreTest, AStartWithoutNetworkActivatesTheValuesFetchedLast)
{
    Serve("live_events_enabled: \"true\"\nblacklist_event_unlock_mission: 30\n");
    auto online = Start(true);
    EXPECT_TRUE(online->GetValue(EStoreKey::Events).BoolValue);

    auto offline = Start(false);
    EXPECT_EQ(Service->LastFetchStatus(), ERemoteConfigFetchStatus::Failure);
    EXPECT_TRUE(offline->GetValue(EStoreKey::Events).BoolValue);
    EXPECT_EQ(offline->GetValue(EStoreKey::Unlock).IntValue, 30);

    // A later fetch replaces what was kept, and a served document that cannot be read leaves it as it was.
    Serve("live_events_enabled: \"false\"\n");
    Start(true);
    Serve("- not\n- a map\n");
    Start(true);
    auto later = Start(false);
    EXPECT_FALSE(later->GetValue(EStoreKey::Events).BoolValue);
    EXPECT_EQ(later->GetValue(EStoreKey::Unlock).IntValue, 40);
}

TEST_F(CRemoteConfigStoreTest, AMissingOrDamagedStoreGivesTheDefaultsAndSaysSo)
{
    struct SCase
    {
        const char* Name;
        const char* Content;
        const char* Logged;
    };
    const SCase cases[] = {
        {"missing", nullptr, "No remote configuration was fetched before"},
        {"not JSON", "{\"FetchedAtMs\": 5, \"Val", "unusable"},
        {"no fetch time", "{\"Values\": [[\"live_events_enabled\", \"true\"]]}", "unusable"},
        {"a value that is no pair", "{\"FetchedAtMs\": 5, \"Values\": [[\"live_events_enabled\"]]}", "unusable"},
        {"a value that is no text", "{\"FetchedAtMs\": 5, \"Values\": [[\"live_events_enabled\", true]]}", "unusable"},
    };
    for (const auto& item : cases)
    {
        std::filesystem::remove(StoreFile());
        if (item.Content)
        {
            Platform::WriteFile(StoreFile(), item.Content);
        }
        TestSupport::CLogCapture log(TestSupport::CLogCapture::EverySeverity);
        auto offline = Start(false);
        EXPECT_FALSE(offline->GetValue(EStoreKey::Events).BoolValue) << item.Name;
        EXPECT_EQ(offline->GetValue(EStoreKey::Unlock).IntValue, 40) << item.Name;
        EXPECT_TRUE(log.Contains(item.Logged)) << item.Name;
        EXPECT_EQ(log.Count(Platform::ELogSeverity::Error, ""), 0) << item.Name;
    }
}
