#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBusSignal.h"
#include "engine/images/ImageDecoder.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Platform
{
class CHttpClient;
}

namespace OrvaneEngine
{

class IEventBus;

/// Sent after each picture that was downloaded and decoded.
struct CImageDownloadFinishedSignal final : IEventBusSignal
{
};

/// Thrown to those waiting for a picture whose download failed for good. The address may be asked for again.
class CImageDownloadError final : public std::runtime_error
{
public:
    explicit CImageDownloadError(const std::string& address) : std::runtime_error("the picture at " + address + " could not be downloaded")
    {
    }
};

/// Fetches pictures from web addresses, decodes each once and keeps its sprite for as long as the downloader lives.
/// Callers asking for one address share one download. A download fails when the request gets no successful answer
/// after the client's own retries, or when the body is not an image: it is logged as a warning, leaves no sprite and
/// sends no signal, its waiters get CImageDownloadError, and a later request for the address starts afresh.
class CImageDownloader final : public Platform::CComponent
{
public:
    static constexpr int RetryCount = 5;
    static constexpr std::int64_t MaxCacheAgeInDays = 2;
    static constexpr std::uint64_t MaxCacheSizeInBytes = 52'428'800;

    void Inject(IEventBus& eventBus, Platform::CHttpClient& client, IImageDecoder& decoder);
    void Construct();
    /// Trims the HTTP client's cache to the downloader's limits of age and size.
    void Initialize();

    /// The sprite of an address, downloading it first when nobody has yet. Cancelling the token ends the wait.
    Platform::CTask<CSpritePtr> GetImage(std::string address, Platform::CCancellationToken token);
    bool IsDownloaded(const std::string& address) const;

private:
    bool DownloadStarted(const std::string& address) const { return _imagesDb.contains(address); }
    Platform::CTask<> Download(std::string address);
    Platform::CTask<> WaitUntilSettled(std::string address);
    void GiveUp(const std::string& address);

    Platform::CServiceRef<IEventBus> _eventBus;
    Platform::CServiceRef<Platform::CHttpClient> _client;
    Platform::CServiceRef<IImageDecoder> _decoder;
    /// A null sprite marks a download under way.
    std::unordered_map<std::string, CSpritePtr> _imagesDb;
};

} // namespace OrvaneEngine
