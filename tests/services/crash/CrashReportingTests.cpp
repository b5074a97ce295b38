#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "services/cloud/FirebaseInitialization.h"
#include "services/crash/CrashlyticsKeys.h"
#include "services/crash/FirebaseCrashlytics.h"
#include "services/crash/LocalCrashlytics.h"
#include "support/FrameSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace Tessaro;

class CCrashReportingTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CCrashReportingTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); }) { CFirebaseInitialization::Clear(); }
    ~CCrashReportingTest() override { CFirebaseInitialization::Clear(); }

    void Start()
    {
        Crashlytics.InitializeAsync().Forget();
        Frames(4);
        ASSERT_TRUE(Crashlytics.IsInitialized());
    }
    std::vector<Platform::CJson> Reports() const
    {
        std::vector<Platform::CJson> reports;
        for (const std::string& line : Platform::Split(Platform::ReadFile(Reports_.FilePath()).value_or(std::string()), '\n'))
        {
            if (!line.empty())
            {
                reports.push_back(Platform::CJson::Parse(line));
            }
        }
        return reports;
    }

    Platform::CScheduler Scheduler;
    TestSupport::CTempFolder Folder{"crash"};
    CLocalCrashReports Reports_{Folder};
    CFirebaseCrashlytics Crashlytics{Reports_};
};

TEST_F(CCrashReportingTest, KeysWaitForTheStartButTrailLinesBeforeItAreLost)
{
    CCrashlyticsKeys keys(Crashlytics);
    keys.SetDeviceInfo();
    keys.SetTimeZone(-18'000'000);
    Crashlytics.SetUserId("player-1");
    Crashlytics.Log("before the start");
    EXPECT_TRUE(Reports_.CustomKeys().Empty()) << "nothing reaches the service before it starts";

    Start();
    Crashlytics.Log("after the start");
    Crashlytics.LogException(std::runtime_error("a handled fault"));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].At("exception").AsString(), "a handled fault");
    EXPECT_EQ(reports[0].At("userId").AsString(), "player-1");
    EXPECT_EQ(reports[0].At("keys").At("InstallMode").AsString(), "DeveloperBuild");
    EXPECT_EQ(reports[0].At("keys").At("TimeZone").AsString(), "-18000000");
    ASSERT_EQ(reports[0].At("log").Size(), 1u);
    EXPECT_EQ(reports[0].At("log")[0].AsString(), "after the start");
}

TEST_F(CCrashReportingTest, OnceStartedTheLogFeedsTheTrailAndItsWarningsBecomeReports)
{
    Platform::LogWarning("a warning before the start");
    Start();
    Platform::LogInfo("an information line");
    Platform::LogWarning("the magazine came back empty");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].At("exception").AsString(), "the magazine came back empty");
    ASSERT_EQ(reports[0].At("log").Size(), 1u);
    EXPECT_EQ(reports[0].At("log")[0].AsString(), "an information line");

    Start();
    EXPECT_EQ(Reports().size(), 1u) << "a second start changes nothing";
}

} // namespace
