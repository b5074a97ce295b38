#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/BundleArchive.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Platform
{
class CHttpClient;
}

namespace OrvaneEngine
{

class CBundleVersionCache;

/// How a bundle request failed.
enum class EBundleRequestFailure
{
    /// No answer from the content server.
    ConnectionError,
    /// An error status from the content server.
    ProtocolError,
    /// An answer that is not the bundle: cut off, altered, or of another build.
    DataProcessingError,
};
ENUM_NAMES(EBundleRequestFailure, ConnectionError, ProtocolError, DataProcessingError)

/// Thrown by a bundle request that failed.
class CBundleRequestError final : public std::runtime_error
{
public:
    CBundleRequestError(EBundleRequestFailure failure, const std::string& message) : std::runtime_error(message), _failure(failure) {}
    EBundleRequestFailure Failure() const { return _failure; }

private:
    EBundleRequestFailure _failure;
};

/// Fetches one remote bundle through the version cache: it serves the bundle's version from the cache when it is
/// there, and otherwise downloads it, checks it and only then stores it. A download is never used or stored before
/// its size and SHA-256 are checked, so a cut-off or altered file is refused and never cached as good.
class CBundleWebRequest final
{
public:
    CBundleWebRequest(std::string url, CAssetBundleConfig config, Platform::CHttpClient& client, const CBundleVersionCache& cache)
        : _url(std::move(url)), _config(std::move(config)), _client(client), _cache(cache)
    {
    }

    const std::string& Url() const { return _url; }
    /// Throws CBundleRequestError; cancelling the token aborts the transfer.
    Platform::CTask<> Send(Platform::CCancellationToken token);
    bool IsDone() const { return _archive.has_value(); }
    /// Takes the checked archive; the request holds it no longer.
    CBundleArchive TakeArchive();
    /// Drops the checked archive, for requests that only fill the cache.
    void Discard() { _archive.reset(); }
    /// Removes every cached version of the bundle.
    void ForgetCachedVersions() const;

private:
    Platform::CTask<> ServeFromCache();
    Platform::CTask<> Download(Platform::CCancellationToken token);

    std::string _url;
    CAssetBundleConfig _config;
    Platform::CHttpClient& _client;
    const CBundleVersionCache& _cache;
    std::optional<CBundleArchive> _archive;
};

} // namespace OrvaneEngine
