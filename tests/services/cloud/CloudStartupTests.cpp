/*
 * Tests the gate that starts the cloud suite and a database that depends on it. Callers arriving
 * during an attempt share its single dependency check, a finished start answers at once, and a
 * failed one can be tried again. The suite's status and its check counter are static, so the
 * fixture resets the status and the tests compare counter differences. The database tests show
 * that a read which cannot be answered gives an empty text and one logged error, not an exception.
 */
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "services/cloud/FirebaseInitialization.h"
#include "services/cloud/RemoteDatabase.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Tessaro;

class CCloudStartupTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    CCloudStartupTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); })
    {
        CFirebaseInitialization::Clear();
        CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::Available);
    }
    ~CCloudStartupTest() override
    {
        CFirebaseInitialization::Clear();
        CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::Available);
    }

    /// Runs the gate as a caller of its own and tells how it ended.
    struct SCall
    {
        bool Done = false;
        std::string Error;
    };
    // Runs up to its first suspension before returning, so a call that need not wait is already
    // done. The caller's SCall is held by reference and must live until the frames have run.
    void Call(SCall& call)
    {
        [](SCall& call) -> Platform::CTask<>
        {
            try
            {
                co_await CFirebaseInitialization::InitializeAsync();
            }
            catch (const std::exception& error)
            {
                call.Error = error.what();
            }
            // Set after the catch, so Done only says that the call ended. Error tells a failure
            // from a success.
            call.Done = true;
        }(call)
                               .Forget();
    }

    Platform::CScheduler Scheduler;
    TestSupport::CLogCapture Errors;
};

TEST_F(CCloudStartupTest, CallersOfOneFrameShareOneCheck)
{
    // The counter is not reset between tests, so only its growth from here means anything.
    const int before = CLocalCloudSuite::DependencyChecks();
    SCall calls[3];
    for (auto& call : calls)
    {
        Call(call);
    }
    Frames(4);
    EXPECT_EQ(CLocalCloudSuite::DependencyChecks() - before, 1);
    for (const auto& call : calls)
    {
        EXPECT_TRUE(call.Done);
        EXPECT_EQ(call.Error, "");
    }
    EXPECT_EQ(CFirebaseInitialization::Status(), EDependencyStatus::Available);

    SCall later;
    Call(later);
    // No frame is run between the call and this check, so the answer cannot have needed the
    // scheduler.
    EXPECT_TRUE(later.Done) << "a started suite answers at once";
    EXPECT_EQ(CLocalCloudSuite::DependencyChecks() - before, 1);
}

TEST_F(CCloudStartupTest, OnlyTheAttemptsOwnCallerSeesItFailAndTheNextCallTriesAgain)
{
    CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::UnavailableMissing);
    SCall first, waiting;
    // The first call begins the attempt and the second joins it. Only the first receives the
    // exception; the other returns normally and has to look at Status to learn that the suite did
    // not start.
    Call(first);
    Call(waiting);
    Frames(4);
    EXPECT_EQ(first.Error, "Firebase init failed with UnavailableMissing");
    EXPECT_TRUE(waiting.Done);
    EXPECT_EQ(waiting.Error, "");
    EXPECT_EQ(CFirebaseInitialization::Status(), EDependencyStatus::UnavailableMissing);

    CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::Available);
    // Taken after the failed attempt, so the difference of 1 below belongs to the retry alone.
    const int before = CLocalCloudSuite::DependencyChecks();
    SCall retry;
    Call(retry);
    Frames(4);
    EXPECT_EQ(CLocalCloudSuite::DependencyChecks() - before, 1);
    EXPECT_EQ(retry.Error, "");
}

TEST_F(CCloudStartupTest, TheDatabaseReadsNothingWhenTheSuiteCannotStartAndSaysSoOnce)
{
    CLocalCloudSuite::SetDependencyStatus(EDependencyStatus::UnavailableDisabled);
    Platform::CHttpClient http;
    CFirebaseDatabase database(http, SCloudSettings{"http://127.0.0.1:1"});
    // This starting text tells a read that returned empty from one that never finished, which
    // would leave it unchanged.
    std::string value = "unread";
    [](CFirebaseDatabase& database, std::string& value) -> Platform::CTask<>
    { value = co_await database.TryGetValueAsync({"ServerConfig", "1_0_0"}); }(database, value).Forget();
    Frames(4);
    EXPECT_EQ(value, "");
    // Exactly one line also guards the index used next.
    ASSERT_EQ(Errors.Lines().size(), 1u);
    EXPECT_NE(Errors.Lines()[0].find("Firebase init failed with UnavailableDisabled"), std::string::npos);
}

TEST_F(CCloudStartupTest, ANodeTheDatabaseDoesNotHoldReadsEmptyAndIsLogged)
{
    Platform::CHttpClient http;
    CFirebaseDatabase database(http, SCloudSettings{"http://127.0.0.1:1"});
    std::string value = "unread";
    [](CFirebaseDatabase& database, std::string& value) -> Platform::CTask<>
    { value = co_await database.TryGetValueAsync({"Leagues"}); }(database, value).Forget();
    Frames(4);
    EXPECT_EQ(value, "");
    ASSERT_EQ(Errors.Lines().size(), 1u);
    // The suite is available in this test, so the error names the node that was asked for and not
    // a failed start.
    EXPECT_NE(Errors.Lines()[0].find("no value at /Leagues"), std::string::npos);
}

} // namespace
