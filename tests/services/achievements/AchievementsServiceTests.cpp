/*
 * Checks that achievement calls made before sign-in are held until its answer comes, then passed
 * on in call order or dropped, and that the local client keeps its records in a folder. The
 * recording client only stores the sign-in callback, so a test picks the moment and the thread of
 * the answer. What got through shows as text in Calls once frames have been stepped, because the
 * answer is taken up by the scheduler.
 */
#include "services/achievements/AchievementsService.h"

#include "platform/core/tasks/Scheduler.h"
#include "support/FrameSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace Tessaro;

namespace
{

/// A game-services client whose sign-in answers when the test says.
class CRecordingClient final : public IGameServicesClient
{
public:
    void Activate() override { ++Activations; }
    void Authenticate(std::function<void(bool)> onResult) override { Answer = std::move(onResult); }
    void UnlockAchievement(const std::string& id) override { Calls.push_back("unlock " + id); }
    void IncrementAchievement(const std::string& id, int steps) override { Calls.push_back("add " + id + " " + std::to_string(steps)); }
    void SetAchievementSteps(const std::string& id, int steps) override { Calls.push_back("min " + id + " " + std::to_string(steps)); }

    std::function<void(bool)> Answer;
    std::vector<std::string> Calls;
    int Activations = 0;
};

/// The achievements over a recording client, on a scheduler of their own.
class CGooglePlayGamesAchievementsTest : public testing::Test, protected TestSupport::CFrameSteps
{
protected:
    // The base is built before Scheduler, so this lambda must not be called until the fixture's
    // members exist.
    CGooglePlayGamesAchievementsTest() : CFrameSteps([this](float seconds) { Scheduler.Step(seconds); }) {}

    Platform::CScheduler Scheduler;
    CRecordingClient Client;
    CGooglePlayGamesAchievements Achievements{Client};
    Platform::CCancellationSource Source;
};

} // namespace

TEST_F(CGooglePlayGamesAchievementsTest, CallsWaitForSignInAndRunInOrderOnceSignedIn)
{
    Achievements.InitializeAsync(Source.Token()).Forget();
    // A second start while the first is still waiting must not sign in again, which the single
    // activation at the end confirms.
    Achievements.InitializeAsync(Source.Token()).Forget();
    Achievements.Unlock("a");
    Achievements.Increment("b", 2);
    EXPECT_TRUE(Client.Calls.empty());

    Client.Answer(true);
    Frames(2);
    Achievements.SetMinimumProgress("c", 3);
    EXPECT_EQ(Client.Calls, (std::vector<std::string>{"unlock a", "add b 2", "min c 3"}));
    EXPECT_EQ(Client.Activations, 1);
}

TEST_F(CGooglePlayGamesAchievementsTest, ASignInAnsweredOnThePlatformsThreadIsTakenUpByAFrame)
{
    Achievements.InitializeAsync(Source.Token()).Forget();
    Achievements.Unlock("a");
    // The thread owns a copy of the callback, so it never touches Client while the frames run.
    std::thread platform([answer = Client.Answer] { answer(true); });
    // The frames go on while the platform answers.
    for (int frame = 0; frame < 600 && Client.Calls.empty(); ++frame)
    {
        // Calls is read here without a lock, so the unlock has to be made by a frame on this
        // thread. The limit of 600 frames turns a lost answer into a failed expectation instead of
        // a hang.
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    platform.join();
    EXPECT_EQ(Client.Calls, (std::vector<std::string>{"unlock a"}));
}

TEST_F(CGooglePlayGamesAchievementsTest, AFailedSignInDropsQueuedAndLaterCalls)
{
    Achievements.InitializeAsync(Source.Token()).Forget();
    Achievements.Unlock("a");
    Client.Answer(false);
    Frames(2);
    Achievements.Unlock("b");
    EXPECT_TRUE(Client.Calls.empty());
}

TEST(LocalGameServicesClient, KeepsUnlocksAndStepsAcrossRunsAndNeverLowersAMinimum)
{
    const TestSupport::CTempFolder folder("achievements");
    {
        CLocalGameServicesClient client(folder);
        client.Activate();
        client.UnlockAchievement("x");
        client.IncrementAchievement("kills", 2);
        client.IncrementAchievement("kills", 1);
        client.SetAchievementSteps("collection", 4);
        client.SetAchievementSteps("collection", 2);
    }
    // The first client is gone by now, so these values can only come from the folder: 2 + 1 kills
    // give 3, and a minimum of 2 leaves the 4 alone.
    CLocalGameServicesClient again(folder);
    again.Activate();
    EXPECT_TRUE(again.IsUnlocked("x"));
    EXPECT_EQ(again.Steps("kills"), 3);
    EXPECT_EQ(again.Steps("collection"), 4);
}
