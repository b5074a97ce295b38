/*
 * Takes a game mode's bundles through one sequence: list them, check the connection, download,
 * load. A failed step shows the error dialog, waits for the player's retry and returns false,
 * which leaves it to the caller to run the whole sequence again. A shipped bundle that is missing,
 * or a cancelled token, ends it with an exception instead. Progress and the overlay are announced
 * over the event bus.
 */
#include "game/modes/bundles/BundleDownloader.h"

#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/modes/Waits.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"
#include "game/modes/bundles/MissingContentFault.h"
#include "game/modes/bundles/MorvikBundleManager.h"
#include "game/modes/bundles/RequiredBundlesProvider.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

// The condition holds its own copy of the result, which keeps it alive while it is polled.
Platform::CTask<> CBundleDownloader::WaitUntilDone(std::shared_ptr<OrvaneEngine::CBundleLoadResult> result,
                                                   Platform::CCancellationToken token)
{
    co_await Waits::Until([result] { return result->IsDone(); }, std::move(token));
}

Platform::CTask<bool> CBundleDownloader::DownloadAndLoadRequiredBundles(std::vector<ESceneId> sceneIds,
                                                                        std::shared_ptr<IGameModeData> gameMode)
{
    const auto token = _ctsProvider.Token();
    _bundleManager.ClearCache(OrvaneEngine::EBundleCacheType::TemporaryCache);
    const auto bundles = _requiredBundlesProvider.GetBundles(sceneIds, *gameMode);
    // With every bundle already there, neither the connection check nor the download events
    // happen, and progress goes straight to 0.25.
    if (!_bundleManager.AreBundlesDownloaded(bundles))
    {
        if (!co_await _connectionStatus.CheckConnectionAndTrySetStatusAsync(token))
        {
            co_await ShowBundleError(token);
            co_return false;
        }
        _eventBus.Send(CLoadingProgressSignal(0.1f, ELoadingStep::DownloadingBundles));
        _analytics.SendBundleLoadStart(bundles, EBundleDownloadSource::GameMode);
        auto download = _bundleManager.DownloadBundles(bundles, token);
        _eventBus.Send(CShowBundleDownloadOverlay(download));
        co_await WaitUntilDone(download, token);
        // Sent before the result is examined, so the overlay is told to hide before an error
        // dialog is asked for.
        _eventBus.Send(CHideBundleDownloadOverlay());
        if (download->Failed())
        {
            _analytics.SendBundlesDownloadFail(download->Error(), EBundleDownloadSource::GameMode);
            co_await ShowBundleError(token);
            co_return false;
        }
        _analytics.SendBundlesDownloadFinish(EBundleDownloadSource::GameMode);
    }
    _eventBus.Send(CLoadingProgressSignal(0.25f, ELoadingStep::LoadingBundles));
    auto load = _morvikBundleManager.LoadAndUnloadBundles(bundles, token);
    co_await WaitUntilDone(load, token);
    if (load->Failed())
    {
        if (const auto missing = CMissingContentFault::MissingShippedBundles(_bundleManager, bundles); !missing.empty())
        {
            // A retry would read the same damaged install again: the load gives up, and the player can only quit.
            throw CMissingContentError(missing);
        }
        co_await ShowBundleError(token);
        co_return false;
    }
    co_return true;
}

Platform::CTask<> CBundleDownloader::ShowBundleError(Platform::CCancellationToken token)
{
    auto retried = std::make_shared<bool>(false);
    const auto subscription =
        _eventBus.Subscribe<CRetryBundleDownloadSignal>([retried](const CRetryBundleDownloadSignal&) { *retried = true; });
    // Removes the handler after a retry and also when the wait throws on cancellation.
    Platform::CScopeGuard unsubscribe([this, subscription] { _eventBus.Unsubscribe(subscription); });
    // Sent after subscribing, so even a retry that arrives during this call sets the flag.
    _eventBus.Send(CBundleDownloadFailedSignal(false));
    co_await Waits::Until([retried] { return *retried; }, token);
}

} // namespace Morvik
