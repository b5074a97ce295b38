/*
 * Carries achievement calls from the game to a game-services client and keeps the local client's
 * state on disk. A call may pass through the logging wrapper first; the Google Play Games service
 * then queues, runs or drops it depending on sign-in, and the client records it. InitializeAsync
 * has to run for queued calls to leave the queue: it activates the client, which for the local one
 * loads the saved file, and then asks for sign-in. The local client hands its state to a
 * background writer when a call changes it.
 */
#include "services/achievements/AchievementsService.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace Tessaro
{

CLocalGameServicesClient::CLocalGameServicesClient(std::filesystem::path dataFolder)
    : _writer(std::move(dataFolder) / "achievements.json", "The achievements cannot be saved", "The achievements are saved again")
{
}

void CLocalGameServicesClient::Activate()
{
    const auto text = Platform::ReadFile(_writer.File());
    if (!text)
    {
        // With no file to read, the state stays empty and the first change writes one.
        return;
    }
    try
    {
        const Platform::CJson document = Platform::CJson::Parse(*text);
        for (const auto& id : document.At("Unlocked").AsArray())
        {
            _unlocked.insert(id.AsString());
        }
        for (const auto& [id, steps] : document.At("Steps").AsObject())
        {
            _steps[id] = steps.AsInt32();
        }
    }
    catch (const std::exception& error)
    {
        // The platform keeps achievements for the player; a damaged local copy starts again from nothing.
        Platform::LogWarning("The achievements file {} cannot be read and starts anew: {}", _writer.File().string(), error.what());
        // The error may come halfway, for example after the unlocked ids were read but before the
        // steps. Clearing both avoids carrying on with half a file.
        _unlocked.clear();
        _steps.clear();
    }
}

void CLocalGameServicesClient::UnlockAchievement(const std::string& id)
{
    // The insert tells whether the id is new, so unlocking again causes no write.
    if (_unlocked.insert(id).second)
    {
        Save();
    }
}

void CLocalGameServicesClient::IncrementAchievement(const std::string& id, int steps)
{
    // An id not seen before starts at 0, so the first call stores just its own steps.
    _steps[id] += steps;
    Save();
}

void CLocalGameServicesClient::SetAchievementSteps(const std::string& id, int steps)
{
    // Progress only goes up here: with 10 stored, 7 changes nothing and 12 is stored and saved.
    // The lookup enters an unknown id with 0.
    int& current = _steps[id];
    if (steps > current)
    {
        current = steps;
        Save();
    }
}

int CLocalGameServicesClient::Steps(const std::string& id) const
{
    // Uses find because the index operator would add the id, which a const method cannot do.
    auto found = _steps.find(id);
    return found == _steps.end() ? 0 : found->second;
}

void CLocalGameServicesClient::Save()
{
    // Copies of the two small sets; the text is made on the writer's thread.
    _writer.Write(
        [unlockedIds = _unlocked, stepCounts = _steps]
        {
            Platform::CJson unlocked = Platform::CJson::MakeArray();
            for (const auto& id : unlockedIds)
            {
                unlocked.AsArray().emplace_back(id);
            }
            Platform::CJson steps = Platform::CJson::MakeObject();
            for (const auto& [id, count] : stepCounts)
            {
                steps.Set(id, count);
            }
            Platform::CJson document = Platform::CJson::MakeObject();
            // Activate reads the document back by these two names and shapes, an array of ids and
            // an object of counts, so both methods must change together.
            document.Set("Unlocked", std::move(unlocked));
            document.Set("Steps", std::move(steps));
            return document.Dump();
        });
}

Platform::CTask<> CGooglePlayGamesAchievements::InitializeAsync(Platform::CCancellationToken token)
{
    if (_isInitialized)
    {
        co_return;
    }
    // Set before the first wait, so a second call made during sign-in returns at once instead of
    // asking again. Such a caller does not wait for the sign-in's result.
    _isInitialized = true;
    _platform.Activate();
    Platform::CCompletionSource<bool> signedIn;
    // The platform may answer on a thread of its own; the answer is taken up by the next frame, on the main thread.
    _platform.Authenticate([signedIn, &scheduler = Platform::CScheduler::Current()](bool success)
                           { scheduler.Post([signedIn, success]() mutable { signedIn.SetResult(success); }); });
    co_await Platform::Until([signedIn, token] { return signedIn.IsDone() || token.IsCancellationRequested(); });
    // The wait above also ends on cancellation, when there may be no answer yet; throwing here
    // keeps the next line from waiting for one.
    token.ThrowIfCancellationRequested();
    const bool success = co_await signedIn.Wait();
    std::deque<std::function<void()>> waiting;
    {
        // The flags and the queue change under one lock. A call from another thread is therefore
        // either queued in time to be taken here or sees the resolved state; none is left behind
        // in the queue.
        std::lock_guard lock(_mutex);
        _isAuthenticated = success;
        _isAuthenticationResolved = true;
        waiting.swap(_actionsWaitingForAuthentication);
    }
    if (success)
    {
        // Run in the order they were made and outside the lock, as a call that came back into
        // EnqueueOrRun would lock the same mutex again. After a failed sign-in they are discarded
        // with the local queue.
        for (auto& call : waiting)
        {
            call();
        }
    }
}

void CGooglePlayGamesAchievements::Unlock(const std::string& id)
{
    // The id is captured by value, since the call may run long after the caller's string is gone.
    EnqueueOrRun([this, id] { _platform.UnlockAchievement(id); });
}

void CGooglePlayGamesAchievements::Increment(const std::string& id, int steps)
{
    EnqueueOrRun([this, id, steps] { _platform.IncrementAchievement(id, steps); });
}

void CGooglePlayGamesAchievements::SetMinimumProgress(const std::string& id, int steps)
{
    EnqueueOrRun([this, id, steps] { _platform.SetAchievementSteps(id, steps); });
}

void CGooglePlayGamesAchievements::EnqueueOrRun(std::function<void()> call)
{
    {
        std::lock_guard lock(_mutex);
        if (!_isAuthenticationResolved)
        {
            // The result is not known yet, so the call is kept for InitializeAsync to run or
            // discard.
            _actionsWaitingForAuthentication.push_back(std::move(call));
            return;
        }
        if (!_isAuthenticated)
        {
            return;
        }
    }
    // Reached only when signed in, and with the lock released, so a slow client does not block
    // other callers.
    call();
}

// Without a wrapped service this finishes right after logging.
Platform::CTask<> CAchievementsToConsole::InitializeAsync(Platform::CCancellationToken token)
{
    Platform::LogInfo("Achievements | InitializeAsync");
    if (_decorable)
    {
        co_await _decorable->InitializeAsync(token);
    }
}

void CAchievementsToConsole::Unlock(const std::string& id)
{
    // The line records the request, not its outcome: the wrapped service may still queue or drop
    // the call.
    Platform::LogInfo("Achievements | Unlock {}", id);
    if (_decorable)
    {
        _decorable->Unlock(id);
    }
}

void CAchievementsToConsole::Increment(const std::string& id, int steps)
{
    Platform::LogInfo("Achievements | Increment {} by {}", id, steps);
    if (_decorable)
    {
        _decorable->Increment(id, steps);
    }
}

void CAchievementsToConsole::SetMinimumProgress(const std::string& id, int steps)
{
    Platform::LogInfo("Achievements | SetMinimumProgress {} to {}", id, steps);
    if (_decorable)
    {
        _decorable->SetMinimumProgress(id, steps);
    }
}

} // namespace Tessaro
