#include "services/achievements/AchievementsService.h"

#include "platform/core/Scheduler.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>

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

void StepFrames(Platform::CScheduler& scheduler, int frames = 2)
{
    for (int i = 0; i < frames; ++i)
    {
        scheduler.Step();
    }
}

} // namespace

TEST(GooglePlayGamesAchievements, CallsWaitForSignInAndRunInOrderOnceSignedIn)
{
    Platform::CScheduler scheduler;
    CRecordingClient client;
    CGooglePlayGamesAchievements achievements(client);
    Platform::CCancellationSource source;
    achievements.InitializeAsync(source.Token()).Forget();
    achievements.InitializeAsync(source.Token()).Forget();
    achievements.Unlock("a");
    achievements.Increment("b", 2);
    EXPECT_TRUE(client.Calls.empty());

    client.Answer(true);
    StepFrames(scheduler);
    achievements.SetMinimumProgress("c", 3);
    EXPECT_EQ(client.Calls, (std::vector<std::string>{"unlock a", "add b 2", "min c 3"}));
    EXPECT_EQ(client.Activations, 1);
}

TEST(GooglePlayGamesAchievements, AFailedSignInDropsQueuedAndLaterCalls)
{
    Platform::CScheduler scheduler;
    CRecordingClient client;
    CGooglePlayGamesAchievements achievements(client);
    Platform::CCancellationSource source;
    achievements.InitializeAsync(source.Token()).Forget();
    achievements.Unlock("a");
    client.Answer(false);
    StepFrames(scheduler);
    achievements.Unlock("b");
    EXPECT_TRUE(client.Calls.empty());
}

TEST(LocalGameServicesClient, KeepsUnlocksAndStepsAcrossRunsAndNeverLowersAMinimum)
{
    const auto folder = TestSupport::TempPath("morvik-achievements-test");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        CLocalGameServicesClient client(folder);
        client.Activate();
        client.UnlockAchievement("x");
        client.IncrementAchievement("kills", 2);
        client.IncrementAchievement("kills", 1);
        client.SetAchievementSteps("collection", 4);
        client.SetAchievementSteps("collection", 2);
    }
    CLocalGameServicesClient again(folder);
    again.Activate();
    EXPECT_TRUE(again.IsUnlocked("x"));
    EXPECT_EQ(again.Steps("kills"), 3);
    EXPECT_EQ(again.Steps("collection"), 4);
    std::filesystem::remove_all(folder);
}
