#pragma once

#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CBundleLoadResult;
}

namespace Morvik
{

enum class EGameMode : int;
enum class ESceneId : int;

/// The steps of a load that the loading screen names. The numbers are stable: texts are keyed by them.
enum class ELoadingStep : int
{
    None = 0,
    DownloadingBundles = 1,
    LoadingBundles = 2,
    LoadingScenes = 3,
    Finalizing = 4,
    PendingConfirmation = 5,
};
ENUM_NAMES(ELoadingStep, None, DownloadingBundles, LoadingBundles, LoadingScenes, Finalizing, PendingConfirmation)

class IGameModeData;

/// The application was paused (sent to the background).
struct CApplicationPauseSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The application gained focus again (it came back to the foreground).
struct CApplicationResumeSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The application is quitting.
struct CApplicationQuitSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CApplicationQuitSignal(std::shared_ptr<IGameModeData> currentGameModeData = {})
        : CurrentGameModeData(std::move(currentGameModeData))
    {
    }

    /// The mode being played or loaded; may be null.
    std::shared_ptr<IGameModeData> CurrentGameModeData;
};

/// A game-mode load began: the first of the five signals of every switch.
struct CGameModeLoadStartedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGameModeLoadStartedSignal(std::shared_ptr<IGameModeData> gameMode = {}) : GameMode(std::move(gameMode)) {}

    /// The incoming mode.
    std::shared_ptr<IGameModeData> GameMode;
};

/// The mode that was current is left for another.
struct CGameModeDeactivatedSignal final : OrvaneEngine::IEventBusSignal
{
    CGameModeDeactivatedSignal(std::shared_ptr<IGameModeData> gameMode, EGameMode nextGameMode)
        : GameMode(std::move(gameMode)), NextGameMode(nextGameMode)
    {
    }

    /// The outgoing mode.
    std::shared_ptr<IGameModeData> GameMode;
    EGameMode NextGameMode;
};

/// The incoming mode's bundles are downloaded and loaded.
struct CGameModeBundlesLoaded final : OrvaneEngine::IEventBusSignal
{
};

/// A game mode was loaded and became current.
struct CGameModeLoadedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGameModeLoadedSignal(std::shared_ptr<IGameModeData> gameMode = {}) : GameMode(std::move(gameMode)) {}

    std::shared_ptr<IGameModeData> GameMode;
};

/// The loaded mode has started and its loading screen, if any, has begun to hide: the last signal of a switch.
struct CGameModeActivatedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGameModeActivatedSignal(std::shared_ptr<IGameModeData> gameMode = {}) : GameMode(std::move(gameMode)) {}

    std::shared_ptr<IGameModeData> GameMode;
};

/// A game-mode load failed for good: the mode will not start, as a file it needs could not be opened or read. A load
/// cancelled by a reset of the game is not a failure.
struct CGameModeLoadFailedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGameModeLoadFailedSignal(std::shared_ptr<IGameModeData> gameMode = {}) : GameMode(std::move(gameMode)) {}

    /// The mode that did not start.
    std::shared_ptr<IGameModeData> GameMode;
};

/// The remote configuration was fetched, or its fetch gave up, and what it had was activated.
struct CRemoteConfigFetchedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The number of actions waiting in the lazy start-up queue changed.
struct CLazyTasksCountChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLazyTasksCountChangedSignal(int newCount) : NewCount(newCount) {}

    int NewCount;
};

/// A scene was loaded, or switched back on.
struct CSceneLoadedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CSceneLoadedSignal(ESceneId id) : Id(id) {}

    ESceneId Id;
};

/// A scene was unloaded, or switched off.
struct CSceneUnloadedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CSceneUnloadedSignal(ESceneId id) : Id(id) {}

    ESceneId Id;
};

/// The snipe-mode start-up queue began.
struct CMorvikStartupQueueStartedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The snipe-mode start-up queue finished.
struct CMorvikStartupQueueCompletedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// How far the loading screen's current step is, and when that step is done.
struct CLoadingProgressSignal final : OrvaneEngine::IEventBusSignal
{
    /// Without a task of its own the step counts as complete at once.
    CLoadingProgressSignal(float progress, ELoadingStep stepId, Platform::CTask<> isStepComplete = Platform::CompletedTask())
        : StepId(stepId), Progress(progress), IsStepComplete(std::move(isStepComplete))
    {
    }

    ELoadingStep StepId;
    float Progress;
    Platform::CTask<> IsStepComplete;
};

/// Asks, before a load ends, who needs more time: each receiver that does adds a task, and the loader waits for them.
/// Receivers get the signal as const; the list belongs to the sender, so a hold added through any copy reaches it.
struct CCollectLoadingHoldsSignal final : OrvaneEngine::IEventBusSignal
{
    void AddHold(Platform::CTask<> hold) const { _holds->push_back(std::move(hold)); }
    bool HasHolds() const { return !_holds->empty(); }
    const std::vector<Platform::CTask<>>& Holds() const { return *_holds; }

private:
    std::shared_ptr<std::vector<Platform::CTask<>>> _holds = std::make_shared<std::vector<Platform::CTask<>>>();
};

/// The loading screen finished fading out.
struct CLoadingScreenHiddenSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Show the bundle-download overlay for this load.
struct CShowBundleDownloadOverlay final : OrvaneEngine::IEventBusSignal
{
    explicit CShowBundleDownloadOverlay(std::shared_ptr<OrvaneEngine::CBundleLoadResult> bundleLoadRequest)
        : BundleLoadRequest(std::move(bundleLoadRequest))
    {
    }

    std::shared_ptr<OrvaneEngine::CBundleLoadResult> BundleLoadRequest;
};

struct CHideBundleDownloadOverlay final : OrvaneEngine::IEventBusSignal
{
};

/// The player asked to retry a failed download.
struct CRetryBundleDownloadSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Pause (true) or resume background bundle downloads.
struct CBackgroundBundleDownloadBlockSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CBackgroundBundleDownloadBlockSignal(bool block) : Block(block) {}

    bool Block;
};

} // namespace Morvik
