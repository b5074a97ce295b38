/*
 * Sends events through the Firebase analytics sink into a local service that writes JSON lines to
 * a file in a temporary folder, then reads that file back to see what was delivered. Events and
 * user properties handed over before the suite starts wait in the sink, and the fixture's Start
 * lets them through by stepping the scheduler. Whether a start succeeds depends on static state in
 * the cloud classes, so the fixture resets it around each test. The last test needs neither file
 * nor sink: it checks the text of the console decorator under a stepped device clock.
 */
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "services/analytics/AnalyticsToConsole.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/cloud/FirebaseInitialization.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace Tessaro;
using OrvaneEngine::CAnalyticsParameters;

class CAnalyticsSinkTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is built before Scheduler, so the lambda only captures this here and must not run
    // until a test calls Frames.
    CAnalyticsSinkTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); })
    {
        // This state is static and outlives the fixture. A start left over from an earlier test
        // would let events through at once, and the tests that expect them to wait would fail.
        CFirebaseInitialization::Clear();
        CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::Available);
    }
    ~CAnalyticsSinkTest() override
    {
        CFirebaseInitialization::Clear();
        CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::Available);
    }

    // The start is a detached task that moves on only while Frames steps the scheduler, so its
    // effects can be checked once the four frames have run.
    void Start()
    {
        Analytics.InitializeAsync().Forget();
        Frames(4);
    }
    // Gives the records of one kind in file order. The whole file is read again on each call, so
    // counts cover everything since the test began, and a file that cannot be read counts as
    // empty.
    std::vector<Platform::CJson> Lines(std::string_view kind) const
    {
        std::vector<Platform::CJson> lines;
        for (const std::string& line : Platform::Split(Platform::ReadFile(Folder / "analytics.jsonl").value_or(std::string()), '\n'))
        {
            // Splitting can leave an empty piece, for example after a closing newline, and that is
            // no JSON record to parse.
            if (line.empty())
            {
                continue;
            }
            auto record = Platform::CJson::Parse(line);
            if (record.At("kind").AsString() == kind)
            {
                lines.push_back(std::move(record));
            }
        }
        return lines;
    }

    // The order of these members matters: Service is built from Folder and Analytics from Service,
    // and destruction runs the other way round.
    Platform::CScheduler Scheduler;
    TestSupport::CTempFolder Folder{"analytics-sink"};
    CLocalAnalytics Service{Folder};
    CFirebaseAnalytics Analytics{Service};
    TestSupport::CLogCapture Errors;

private:
};

TEST_F(CAnalyticsSinkTest, LimitsAreLoggedAndOnlyLongTextsAreCut)
{
    Start();
    struct SCase
    {
        std::string Name;
        CAnalyticsParameters Parameters;
        std::size_t ErrorsExpected;
    };
    CAnalyticsParameters many;
    for (int i = 0; i < 26; ++i)
    {
        // The names p0 to p25 are all different, so the map really holds 26 entries.
        many.Insert("p" + std::to_string(i), std::int64_t{i});
    }
    // The order is used again below, where events[i] is the record of cases[i]. The first two
    // names stand on either side of the limit: 40 letters log nothing, 41 log one error. Cutting a
    // long text is expected to log nothing.
    const std::vector<SCase> cases{
        {std::string(40, 'e'), {}, 0},
        {std::string(41, 'e'), {}, 1},
        {"many", many, 1},
        {"texts", {{"whole", std::string(100, 'a')}, {"cut", std::string(101, 'b')}, {"number", 1.0 / 3.0}, {"flag", true}}, 0},
    };
    for (const auto& c : cases)
    {
        // Without this, the lines of earlier cases would be added to the count of the next one.
        Errors.Clear();
        Analytics.SendData(c.Name, c.Parameters);
        EXPECT_EQ(Errors.Lines().size(), c.ErrorsExpected) << c.Name;
    }

    const auto events = Lines("event");
    ASSERT_EQ(events.size(), cases.size());
    EXPECT_EQ(events[1].At("name").AsString(), std::string(41, 'e')) << "an over-long name is delivered unchanged";
    EXPECT_EQ(events[2].At("parameters").Size(), 26u) << "no parameter is dropped";
    const auto& texts = events[3].At("parameters");
    EXPECT_EQ(texts.At("whole").AsString().size(), 100u);
    // A text over the limit is cut to 99, not to 100: the 101 letters lose two, while the text of
    // exactly 100 above stays whole.
    EXPECT_EQ(texts.At("cut").AsString(), std::string(99, 'b'));
    EXPECT_DOUBLE_EQ(texts.At("number").AsNumber(), 1.0 / 3.0);
    EXPECT_EQ(texts.At("flag").AsString(), "True");
    EXPECT_EQ(events[0].At("parameters").Size(), 0u) << "an empty map gives the name alone";
}

TEST_F(CAnalyticsSinkTest, ACutNeverSplitsACharacter)
{
    Start();
    // 98 plain letters and then a character outside the basic plane (two UTF-16 units): the 99th unit would split it.
    const std::string text = std::string(98, 'a') + "\xF0\x9F\x8E\xAF" + "bb";
    Analytics.SendData("emoji", {{"value", text}});
    // The text counts 98 + 2 + 2 = 102 units, so it has to be cut. Keeping 99 would take only the
    // first half of the pair, so the cut falls back to 98.
    EXPECT_EQ(Lines("event").at(0).At("parameters").At("value").AsString(), std::string(98, 'a'));
}

TEST_F(CAnalyticsSinkTest, EventsBeforeTheSuiteStartsArriveInOrderWithTheirOwnParameters)
{
    // One map is cleared and refilled between the sends to show that a queued event keeps its own
    // parameters: the first must still carry step 1 although the map has since held 2 and is empty
    // when the queue drains.
    CAnalyticsParameters reused{{"step", std::int64_t{1}}};
    Analytics.SendData("first", reused);
    reused.Clear();
    reused.Insert("step", std::int64_t{2});
    Analytics.SendData("second", reused);
    reused.Clear();
    EXPECT_EQ(Analytics.QueuedEvents(), 2u);
    EXPECT_TRUE(Lines("event").empty());

    Start();
    const auto events = Lines("event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].At("name").AsString(), "first");
    EXPECT_EQ(events[0].At("parameters").At("step").AsInt(), 1);
    EXPECT_EQ(events[1].At("parameters").At("step").AsInt(), 2);
    EXPECT_TRUE(Service.IsCollectionEnabled());

    Analytics.SendData("third", {});
    EXPECT_EQ(Lines("event").size(), 3u) << "goes straight to the service once the suite runs";
    Analytics.InitializeAsync().Forget();
    Frames(4);
    EXPECT_EQ(Lines("event").size(), 3u) << "a second start drains nothing";
}

TEST_F(CAnalyticsSinkTest, TheUserIdIsAlsoTheUserAidProperty)
{
    Analytics.SetUserId("player-7");
    EXPECT_EQ(Lines("userId").size(), 1u) << "the id is set at once";
    EXPECT_TRUE(Lines("userProperty").empty()) << "the property waits for the suite";
    Start();
    const auto properties = Lines("userProperty");
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].At("key").AsString(), "user_aid");
    EXPECT_EQ(properties[0].At("value").AsString(), "player-7");
}

TEST_F(CAnalyticsSinkTest, AFailedStartLeavesCollectionOffAndTheEventsWaiting)
{
    CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::UnavailableMissing);
    // Switched off beforehand, so that the check at the end can tell that a failed start did not
    // switch it on.
    Service.SetAnalyticsCollectionEnabled(false);
    Analytics.SendData("waiting", {});
    std::string error;
    // The lambda object is gone at the end of this statement while its coroutine may still be
    // suspended, so it takes what it needs as parameters and captures nothing. Both referenced
    // objects outlive the frames run below.
    [](CFirebaseAnalytics& analytics, std::string& error) -> Platform::CTask<>
    {
        try
        {
            co_await analytics.InitializeAsync();
        }
        catch (const std::exception& failure)
        {
            error = failure.what();
        }
    }(Analytics, error)
                                                                 .Forget();
    Frames(4);
    EXPECT_EQ(error, "Firebase init failed with UnavailableMissing");
    EXPECT_FALSE(Service.IsCollectionEnabled());
    EXPECT_EQ(Analytics.QueuedEvents(), 1u);
}

TEST_F(CAnalyticsSinkTest, TheConsoleDecoratorWritesEachEventWithTheUserProperties)
{
    // Time must be stepped before the console is built, because the printed time counts from the
    // console's start: the 1500 ms advanced afterwards appear as 1.5.
    Platform::CDeviceClock::UseSteppedTime(1'700'000'000'000);
    // Real time comes back even if the test leaves early, so later tests do not run on a stopped
    // clock.
    Platform::CScopeGuard realTime([] { Platform::CDeviceClock::UseRealTime(); });
    CAnalyticsToConsole console(nullptr);
    Platform::CDeviceClock::Advance(std::chrono::milliseconds(1500));
    console.SetUserProperty("cohort", "b");
    // Setting a property again replaces its value and keeps its place, so cohort is printed once,
    // with c, ahead of tier.
    console.SetUserProperty("cohort", "c");
    console.SetUserProperty("tier", "2");
    const std::string line = console.DescribeEvent("level_up", {{"level", std::int64_t{3}}, {"name", std::string("Kestrel")}});
    // Each parameter closes with its own separator and the time opens with another, which is why
    // the part before the time still ends in one.
    EXPECT_EQ(line.substr(0, line.find(" | time:")), "level_up | level - 3 | name - Kestrel | ");
    // The time since the start is the device clock's, so a stepped run writes the same lines every time.
    EXPECT_NE(line.find(" | time:1.5\n"), std::string::npos) << line;
    EXPECT_NE(line.find("\nuser properties : cohort - c | tier - 2 | "), std::string::npos) << line;
    // The console was given a null inner sink, so these two calls pass simply by returning without
    // one.
    console.SendData("no_sink", {});
    console.InitializeAsync().Forget();
}

} // namespace
