#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/BundleLoadResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IBundleManager;
} // namespace OrvaneEngine

namespace Morvik
{

class IBundleAnalytics;

/// The background download's progress, for the campaign map's indicator.
class IBackgroundBundleDownloadProgress
{
public:
    virtual ~IBackgroundBundleDownloadProgress() = default;

    virtual bool IsRunning() const = 0;
    /// From 0 to 1; 1 when there is nothing (left) to fetch.
    virtual float DownloadProgress() const = 0;
};

/// Fetches a list of bundles into the cache, one at a time, without opening them.
class CBundleBackgroundDownloader final : public Platform::CLifetimeOwner, public IBackgroundBundleDownloadProgress
{
public:
    CBundleBackgroundDownloader(IBundleAnalytics& analytics, OrvaneEngine::IBundleManager& bundleManager,
                                OrvaneEngine::ICtsProvider& ctsProvider)
        : _analytics(analytics), _bundleManager(bundleManager), _ctsProvider(ctsProvider)
    {
    }

    bool IsRunning() const override;
    float DownloadProgress() const override;

    /// A new list without the bundles already downloaded; begins a run at once when asked.
    void Setup(std::vector<std::int32_t> bundleIds, bool begin);
    /// Starts a run when a list remains and none is active.
    void ResumeDownload();
    void TryCancelCurrentDownload();

    bool IsRunActive() const { return _running; }

private:
    Platform::CTask<> Run();

    std::optional<std::vector<std::int32_t>> _bundleIds;
    std::size_t _currentIndex = 0;
    float _portion = 0.0f;
    bool _running = false;
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> _currentResult;
    std::unique_ptr<Platform::CCancellationSource> _runCts;
    /// Each run's number: the end of a cancelled run leaves a later run's state alone.
    std::uint64_t _runSerial = 0;
    IBundleAnalytics& _analytics;
    OrvaneEngine::IBundleManager& _bundleManager;
    OrvaneEngine::ICtsProvider& _ctsProvider;
};

} // namespace Morvik
