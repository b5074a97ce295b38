#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// How a bundle request ended.
enum class EBundleError : std::int32_t
{
    None = 0,
    /// No answer, or an error status from the content server.
    ConnectionError = 1,
    /// An answer that is not the bundle the build expects: cut off, altered or of another build.
    ProcessingError = 2,
    CanceledError = 3,
    UnknownError = 100,
};
ENUM_NAMES(EBundleError, None, ConnectionError, ProcessingError, CanceledError, UnknownError)

/// The progress of one bundle of a request.
class CLoadingBundle final
{
public:
    CLoadingBundle(std::int32_t bundleId, std::int32_t sizeInKb) : _bundleId(bundleId), _sizeInKb(sizeInKb) {}

    std::int32_t BundleId() const { return _bundleId; }
    std::int32_t SizeInKb() const { return _sizeInKb; }
    float Progress() const { return _progress; }
    /// A fraction from 0 to 1, as the operation that fetches or reads the bundle last reported it.
    void SetProgress(float progress) { _progress = progress; }
    float GetLoadedKiloBytes() const { return _progress * static_cast<float>(_sizeInKb); }

private:
    std::int32_t _bundleId;
    std::int32_t _sizeInKb;
    float _progress = 0;
};

/// Bundles whose progress is measured together, each weighed by its size.
class CLoadingBundles final
{
public:
    CLoadingBundles() = default;
    explicit CLoadingBundles(std::vector<std::shared_ptr<CLoadingBundle>> bundles);

    const std::vector<std::shared_ptr<CLoadingBundle>>& BundlesToLoad() const { return _bundlesToLoad; }
    std::int32_t TotalSizeInKb() const { return _totalSizeInKb; }
    /// 1 for no bundles; otherwise the size-weighted mean of the members' progress. Bundles that all weigh nothing
    /// count alike instead of dividing by zero.
    float GetProgress() const;

private:
    std::vector<std::shared_ptr<CLoadingBundle>> _bundlesToLoad;
    std::int32_t _totalSizeInKb = 0;
};

/// What the caller of a bundle request holds and polls: progress, completion and the error, if any. The loader
/// keeps it too, while it works.
class CBundleLoadResult final
{
public:
    /// A finished result with nothing to fetch.
    CBundleLoadResult() = default;
    CBundleLoadResult(CLoadingBundles downloadingBundles, CLoadingBundles loadingBundles)
        : _downloadingBundles(std::move(downloadingBundles)), _loadingBundles(std::move(loadingBundles))
    {
    }

    const CLoadingBundles& DownloadingBundles() const { return _downloadingBundles; }
    /// Every bundle the request opens: the downloaded ones first, then those read from the package.
    const CLoadingBundles& LoadingBundles() const { return _loadingBundles; }

    float GetDownloadProgress() const { return _downloadingBundles.GetProgress(); }
    float GetLoadProgress() const { return _loadingBundles.GetProgress(); }
    /// The download size, not the load size.
    std::int32_t GetTotalSizeInKb() const { return _downloadingBundles.TotalSizeInKb(); }

    void SetAsCompleted() { _completed = true; }
    bool IsCompleted() const { return _completed; }
    EBundleError Error() const { return _error; }
    /// Keeps the first error: a later cancellation of a request that failed already does not hide why it failed.
    void SetError(EBundleError error);
    bool Failed() const { return _error != EBundleError::None; }
    bool IsDone() const { return Failed() || _completed; }

private:
    CLoadingBundles _downloadingBundles;
    CLoadingBundles _loadingBundles;
    bool _completed = false;
    EBundleError _error = EBundleError::None;
};

} // namespace OrvaneEngine
