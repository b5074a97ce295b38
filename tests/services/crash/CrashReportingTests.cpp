/*
 * Checks what reaches a local crash report service through the Firebase crash reporter, by reading
 * back the JSON lines the service writes. Keys and the user id given before the start are kept and
 * delivered with it, while trail lines from that time are dropped. Once started, the reporter also
 * listens to the platform log: information lines join the trail, and warnings and errors become
 * reports. The start state is static, so the fixture clears it before and after each test.
 */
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

    // The assertion stops the helper if the start did not finish, but the calling test still goes
    // on to its own checks.
    void Start()
    {
        Crashlytics.InitializeAsync().Forget();
        Frames(4);
        ASSERT_TRUE(Crashlytics.IsInitialized());
    }
    // Reads the file afresh, so the result holds every report since the test began, oldest first.
    // A file not yet written gives an empty list.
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
    // Built from Folder and handed to Crashlytics, so it has to stand between the two.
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
    // Three kinds of data were handed over above, and the service has seen no key so far. The
    // report below shows which of them survived the wait.
    EXPECT_TRUE(Reports_.CustomKeys().Empty()) << "nothing reaches the service before it starts";

    Start();
    Crashlytics.Log("after the start");
    Crashlytics.LogException(std::runtime_error("a handled fault"));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].At("kind").AsString(), "Exception");
    EXPECT_EQ(reports[0].At("message").AsString(), "a handled fault");
    EXPECT_EQ(reports[0].At("userId").AsString(), "player-1");
    EXPECT_EQ(reports[0].At("keys").At("InstallMode").AsString(), "DeveloperBuild");
    EXPECT_EQ(reports[0].At("keys").At("TimeZone").AsString(), "-18000000");
    // A size of 1 proves that the line logged before the start was dropped and not merely placed
    // earlier in the trail.
    ASSERT_EQ(reports[0].At("log").Size(), 1u);
    EXPECT_EQ(reports[0].At("log")[0].AsString(), "after the start");
}

TEST_F(CCrashReportingTest, OnceStartedTheLogFeedsTheTrailAndItsGraverLinesBecomeReportsOfTheirOwnLevel)
{
    // Leaves no report and no trail line, because the reporter does not hear the log until it is
    // started.
    Platform::LogWarning("a warning before the start");
    Start();
    Platform::LogInfo("an information line");
    Platform::LogWarning("the magazine came back empty");
    Platform::LogError("the rifle could not be loaded");
    // A report made of a logged line and handed over as an exception keeps the line's level and stack.
    Crashlytics.LogException(CFirebaseCrashlytics::CCrashlyticsException("a logged line", "at Reload", ECrashReportKind::Warning));
    const auto reports = Reports();
    // One report each for the warning, the error and the exception handed over. The information
    // line makes none.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].At("kind").AsString(), "Warning") << "a warning is no exception";
    EXPECT_EQ(reports[0].At("message").AsString(), "the magazine came back empty");
    EXPECT_FALSE(reports[0].Contains("exception"));
    EXPECT_EQ(reports[1].At("kind").AsString(), "Error");
    EXPECT_EQ(reports[1].At("message").AsString(), "the rifle could not be loaded");
    EXPECT_EQ(reports[2].At("kind").AsString(), "Warning");
    EXPECT_EQ(reports[2].At("stackTrace").AsString(), "at Reload");
    // The trail of the first report holds only what came before it: neither its own warning nor
    // the one logged before the start is in it.
    ASSERT_EQ(reports[0].At("log").Size(), 1u);
    EXPECT_EQ(reports[0].At("log")[0].AsString(), "an information line") << "an information line is a trail line, not a report";

    Start();
    EXPECT_EQ(Reports().size(), 3u) << "a second start changes nothing";
}

} // namespace
