#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/services/FpsProvider.h"
#include "engine/services/Haptics.h"
#include "engine/services/OnLowMemoryCleanup.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/TextResourceReader.h"
#include "support/FakeAnalytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace OrvaneEngine;
using namespace Platform;
namespace fs = std::filesystem;

namespace
{

class CRecordingHaptics final : public IHapticsService
{
public:
    void Vibrate(EHapticsType type) override { Pulses.emplace_back(type, CScheduler::Current().Time()); }
    std::vector<std::pair<EHapticsType, double>> Pulses;
};

class CServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CLog::SetListener(
            [this](ELogSeverity severity, std::string_view message)
            {
                if (severity != ELogSeverity::Debug)
                {
                    Logged.emplace_back(message);
                }
            });
    }
    void TearDown() override
    {
        CPlayerPrefs::Close();
        CLog::SetListener(nullptr);
        CDevice::SetTargetFrameRate(-1);
    }

    /// Advances the unscaled clock to a moment, in frames of at most 0.1 s.
    void AdvanceTo(double seconds)
    {
        while (Scheduler.UnscaledTime() + 1e-9 < seconds)
        {
            Scheduler.Step(static_cast<float>(std::min(0.1, seconds - Scheduler.UnscaledTime())));
        }
    }

    TestSupport::CTempFolder Root{"services"};
    std::vector<std::string> Logged;
    CScheduler Scheduler;
};

} // namespace

TEST_F(CServicesTest, PreferencesKeepKindsAcrossRunsAndDeleteAllLogsOnce)
{
    EXPECT_THROW(CPlayerPrefs::GetInt("x"), std::logic_error);
    CPlayerPrefs::Open(Root);
    CPlayerPrefs::SetInt("LoadingTechnicalFlow", 4);
    CPlayerPrefs::SetLong("SpecialOfferLastPopUp:a", 1700000000000);
    CPlayerPrefs::SetString("app_auid", "u-7");
    EXPECT_EQ(CPlayerPrefs::GetLong("LoadingTechnicalFlow", -1), -1);
    EXPECT_EQ(CPlayerPrefs::GetString("SpecialOfferLastPopUp:a", "none"), "none");
    EXPECT_EQ(CPlayerPrefs::GetInt("missing", 9), 9);
    CPlayerPrefs::Close();

    CPlayerPrefs::Open(Root);
    EXPECT_EQ(CPlayerPrefs::GetInt("LoadingTechnicalFlow"), 4);
    EXPECT_EQ(CPlayerPrefs::GetLong("SpecialOfferLastPopUp:a"), 1700000000000);
    EXPECT_EQ(CPlayerPrefs::GetString("app_auid"), "u-7");
    CPlayerPrefs::DeleteKey("app_auid");
    EXPECT_FALSE(CPlayerPrefs::HasKey("app_auid"));
    EXPECT_TRUE(CPlayerPrefs::HasKey("LoadingTechnicalFlow"));

    Logged.clear();
    CPlayerPrefs::DeleteAll();
    EXPECT_EQ(Logged, std::vector<std::string>{"Clear prefs success"});
    CPlayerPrefs::Save();
    CPlayerPrefs::Close();
    CPlayerPrefs::Open(Root);
    EXPECT_FALSE(CPlayerPrefs::HasKey("LoadingTechnicalFlow"));
}

TEST_F(CServicesTest, RepeatedHapticsPauseOnTheGameClockAndStopWhenCancelled)
{
    CRecordingHaptics service;
    CHaptics haptics(service);
    haptics.Haptics(EHapticsType::Heavy);
    ASSERT_EQ(service.Pulses.size(), 1u);
    service.Pulses.clear();

    auto series = haptics.Haptics(EHapticsType::Light, 3, 0.2f, {});
    // A stopped game clock holds the series.
    Scheduler.SetTimeScale(0);
    for (int i = 0; i < 30; ++i)
    {
        Scheduler.Step(0.01f);
    }
    EXPECT_EQ(service.Pulses.size(), 1u);
    Scheduler.SetTimeScale(1);
    double start = Scheduler.Time();
    while (!series.IsDone() && Scheduler.Time() < 5)
    {
        Scheduler.Step(0.01f);
    }
    ASSERT_EQ(service.Pulses.size(), 3u);
    // Each pause may end up to one 10 ms frame late.
    EXPECT_NEAR(service.Pulses[1].second - service.Pulses[0].second, 0.2, 0.011);
    EXPECT_NEAR(service.Pulses[2].second - service.Pulses[0].second, 0.4, 0.022);
    EXPECT_NEAR(Scheduler.Time() - start, 0.6, 0.033);

    CCancellationSource source;
    service.Pulses.clear();
    auto cancelled = haptics.Haptics(EHapticsType::Medium, 5, 0.2f, source.Token());
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), CTaskCancelled);
    EXPECT_EQ(service.Pulses.size(), 1u);
}

TEST_F(CServicesTest, FrameRateIsReportedEveryHalfSecondOfGameTimeOnTenthFrames)
{
    CSceneManager scenes;
    CFrameLoop loop(Scheduler, scenes);
    TestSupport::CFakeAnalytics analytics;
    auto& meter = scenes.Create("Base").CreateObject("Fps").AddComponent<CFpsProvider>();
    meter.Inject(analytics);
    CDevice::SetTargetFrameRate(60);
    for (int frame = 0; frame < 300; ++frame)
    {
        loop.RunFrame(1.0f / 60.0f);
    }
    std::vector<TestSupport::CFakeAnalytics::SProperty> fps;
    std::vector<std::string> maxFps;
    for (const auto& property : analytics.Properties)
    {
        (property.Key == "fps" ? fps.push_back(property) : maxFps.push_back(property.Value));
    }
    EXPECT_EQ(maxFps, std::vector<std::string>{"60"});
    ASSERT_GE(fps.size(), 9u);
    ASSERT_LE(fps.size(), 11u);
    for (std::size_t i = 0; i < fps.size(); ++i)
    {
        EXPECT_EQ(fps[i].Frame % 10, 0);
        if (i > 0)
        {
            EXPECT_GE(fps[i].Frame - fps[i - 1].Frame, 30);
        }
    }
    // The smoothed frame time approaches 1/60 s, so the current rate settles near 60.
    EXPECT_NEAR(meter.GetCurrentFps(), 60, 1);

    auto sent = analytics.Properties.size();
    Scheduler.SetTimeScale(0);
    for (int frame = 0; frame < 120; ++frame)
    {
        loop.RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(analytics.Properties.size(), sent);
    CDevice::SetTargetFrameRate(30);
    Scheduler.SetTimeScale(1);
    for (int frame = 0; frame < 40; ++frame)
    {
        loop.RunFrame(1.0f / 60.0f);
    }
    ASSERT_GT(analytics.Properties.size(), sent + 1);
    EXPECT_EQ(analytics.Properties[sent].Key, "fps");
    EXPECT_EQ(analytics.Properties[sent + 1].Key, "max_fps");
    EXPECT_EQ(analytics.Properties[sent + 1].Value, "30");
}

TEST_F(CServicesTest, LowMemoryCleansUpAtMostOnceAMinuteAfterTheFirstMinute)
{
    TestSupport::CFakeCrashlytics crashlytics;
    COnLowMemoryCleanup cleanup(crashlytics);
    int unloads = 0;
    struct SCache final : CLifetimeOwner
    {
    } cache;
    CDevice::UnloadingUnusedAssets().Connect(cache, [&unloads] { ++unloads; });
    // What can be read again from its files goes right after the unused assets, each time.
    int reloadableDrops = 0;
    CDevice::DroppingReloadableAssets().Connect(cache,
                                                [&]
                                                {
                                                    ++reloadableDrops;
                                                    EXPECT_EQ(reloadableDrops, unloads);
                                                });
    cleanup.Initialize();

    struct SCase
    {
        double At;
        int Unloads;
    };
    for (auto c : {SCase{30, 0}, SCase{90, 1}, SCase{149, 1}, SCase{150, 2}})
    {
        AdvanceTo(c.At);
        CDevice::NotifyLowMemory();
        EXPECT_EQ(unloads, c.Unloads) << "at " << c.At;
        EXPECT_EQ(reloadableDrops, c.Unloads) << "after the unused assets, at " << c.At;
    }
    EXPECT_EQ(crashlytics.Lines, (std::vector<std::string>{"LowMemoryCleanup", "LowMemoryCleanup"}));

    cleanup.OnObjectDestroy();
    AdvanceTo(300);
    CDevice::NotifyLowMemory();
    EXPECT_EQ(unloads, 2);
}

TEST_F(CServicesTest, TextResourcesAreFoundByTheirNameAlone)
{
    WriteFile(Root / "texts" / "Localizations" / "build.txt", "English\nGerman\n");
    CTextResourceReader reader(Root / "texts");
    EXPECT_EQ(reader.GetFileContent("Localizations/build"), "English\nGerman\n");
    EXPECT_EQ(reader.GetFileContent("elsewhere\\build.bytes"), "English\nGerman\n");
    Logged.clear();
    EXPECT_EQ(reader.GetFileContent("Localizations/missing"), "");
    EXPECT_EQ(Logged.size(), 1u);
}
