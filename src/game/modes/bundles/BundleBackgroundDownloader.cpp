/*
 * Downloads a list of bundle ids one by one in a coroutine that can be cancelled and later taken
 * up again at the same index. Setup filters and stores the list, Run moves the index on after each
 * success, and the progress is computed from that index. Successive runs share the list, the index
 * and the current result.
 */
#include "game/modes/bundles/BundleBackgroundDownloader.h"

#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/modes/Waits.h"
#include "game/modes/bundles/BundleDownloadAnalytics.h"

namespace Morvik
{

bool CBundleBackgroundDownloader::IsRunning() const
{
    // Says that bundles are left, not that a run is active: a list that is blocked, cancelled or
    // failed still counts.
    return _bundleIds && _currentIndex < _bundleIds->size();
}

float CBundleBackgroundDownloader::DownloadProgress() const
{
    if (!IsRunning())
    {
        return 1.0f;
    }
    const float current = _currentResult ? _currentResult->GetDownloadProgress() : 0.0f;
    // With four bundles _portion is 0.25, so two finished and the third half done give (0.5 + 2) *
    // 0.25 = 0.625.
    return (current + static_cast<float>(_currentIndex)) * _portion;
}

void CBundleBackgroundDownloader::Setup(std::vector<std::int32_t> bundleIds, bool begin)
{
    std::erase_if(bundleIds, [this](std::int32_t id) { return _bundleManager.IsBundleDownloaded(id); });
    _bundleIds = std::move(bundleIds);
    _currentIndex = 0;
    _currentResult.reset();
    // Also keeps the division below from having a zero divisor.
    if (_bundleIds->empty())
    {
        return;
    }
    _portion = 1.0f / static_cast<float>(_bundleIds->size());
    if (begin)
    {
        TryCancelCurrentDownload();
        Run().Forget();
    }
}

void CBundleBackgroundDownloader::ResumeDownload()
{
    if (IsRunning() && !_running)
    {
        Run().Forget();
    }
}

void CBundleBackgroundDownloader::TryCancelCurrentDownload()
{
    if (_runCts)
    {
        _runCts->Cancel();
        _runCts.reset();
    }
}

Platform::CTask<> CBundleBackgroundDownloader::Run()
{
    _runCts = _ctsProvider.GetNewLinkedCts();
    const auto token = _runCts->Token();
    const auto serial = ++_runSerial;
    _analytics.SendBundleLoadStart(*_bundleIds, EBundleDownloadSource::Background);
    _running = true;
    // Only this run's own end may touch the shared state: a run started in its place owns it now.
    const auto isCurrent = [this, serial] { return serial == _runSerial; };
    try
    {
        while (IsRunning())
        {
            _currentResult = _bundleManager.DownloadBundles({(*_bundleIds)[_currentIndex]}, token);
            // A copy of its own, because Setup may reset _currentResult while this run is waiting.
            const auto result = _currentResult;
            co_await Waits::Until([result] { return result->IsDone(); }, token);
            // The index stays where it is, so a later ResumeDownload starts with the failed
            // bundle.
            if (result->Failed())
            {
                _analytics.SendBundlesDownloadFail(result->Error(), EBundleDownloadSource::Background);
                if (isCurrent())
                {
                    _running = false;
                }
                co_return;
            }
            ++_currentIndex;
        }
        _analytics.SendBundlesDownloadFinish(EBundleDownloadSource::Background);
    }
    catch (const Platform::CTaskCancelled&)
    {
        _analytics.SendBundlesDownloadFail(OrvaneEngine::EBundleError::CanceledError, EBundleDownloadSource::Background);
    }
    if (isCurrent())
    {
        _running = false;
    }
}

} // namespace Morvik
