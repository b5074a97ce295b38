#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/device/BackgroundFileWriter.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Tessaro
{

/// The platform's achievements as the game reports them: unlock once, add steps, or raise the steps to a minimum.
class IAchievementsService
{
public:
    virtual ~IAchievementsService() = default;

    virtual Platform::CTask<> InitializeAsync(Platform::CCancellationToken token) = 0;
    virtual void Unlock(const std::string& id) = 0;
    virtual void Increment(const std::string& id, int steps) = 0;
    virtual void SetMinimumProgress(const std::string& id, int steps) = 0;
};

/// The platform's game-services client: signs the player in and keeps the achievements.
class IGameServicesClient
{
public:
    virtual ~IGameServicesClient() = default;

    virtual void Activate() = 0;
    /// Calls back with whether the player is signed in, possibly from another thread.
    virtual void Authenticate(std::function<void(bool success)> onResult) = 0;
    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual void SetAchievementSteps(const std::string& id, int steps) = 0;
};

/// The game-services client's local backend: the player is always signed in, and the achievements' state is kept
/// in the data folder's achievements.json, written off the main thread as a kill or a shot may change it.
class CLocalGameServicesClient final : public IGameServicesClient
{
public:
    explicit CLocalGameServicesClient(std::filesystem::path dataFolder);

    void Activate() override;
    void Authenticate(std::function<void(bool success)> onResult) override { onResult(true); }
    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    void SetAchievementSteps(const std::string& id, int steps) override;

    bool IsUnlocked(const std::string& id) const { return _unlocked.contains(id); }
    int Steps(const std::string& id) const;

private:
    void Save();

    std::set<std::string> _unlocked;
    std::map<std::string, int> _steps;
    Platform::CBackgroundFileWriter _writer;
};

/// The achievements over the game-services client: calls wait until sign-in has resolved, run once signed in, and
/// are dropped when sign-in failed.
class CGooglePlayGamesAchievements final : public IAchievementsService, public Platform::CLifetimeOwner
{
public:
    explicit CGooglePlayGamesAchievements(IGameServicesClient& platform) : _platform(platform) {}

    Platform::CTask<> InitializeAsync(Platform::CCancellationToken token) override;
    void Unlock(const std::string& id) override;
    void Increment(const std::string& id, int steps) override;
    void SetMinimumProgress(const std::string& id, int steps) override;

private:
    void EnqueueOrRun(std::function<void()> call);

    // The sign-in may answer from the platform's thread.
    std::mutex _mutex;
    std::deque<std::function<void()>> _actionsWaitingForAuthentication;
    IGameServicesClient& _platform;
    bool _isAuthenticationResolved = false;
    bool _isAuthenticated = false;
    bool _isInitialized = false;
};

/// Logs every achievements call, then forwards it to the wrapped service when there is one.
class CAchievementsToConsole final : public IAchievementsService
{
public:
    explicit CAchievementsToConsole(std::unique_ptr<IAchievementsService> decorable) : _decorable(std::move(decorable)) {}

    Platform::CTask<> InitializeAsync(Platform::CCancellationToken token) override;
    void Unlock(const std::string& id) override;
    void Increment(const std::string& id, int steps) override;
    void SetMinimumProgress(const std::string& id, int steps) override;

private:
    std::unique_ptr<IAchievementsService> _decorable;
};

} // namespace Tessaro
