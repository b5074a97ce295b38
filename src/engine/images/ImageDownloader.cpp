/*
 * Keeps one map entry per address, and that entry is the whole state of a download: absent means
 * not asked for or given up, null means under way, a sprite means done. GetImage adds the null
 * entry and starts Download, which later fills or erases it, while the callers wait on the map and
 * read the outcome from it. Inject has to come before Initialize, which already uses the client.
 */
#include "engine/images/ImageDownloader.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/net/HttpClient.h"
#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

using namespace Platform;

void CImageDownloader::Inject(IEventBus& eventBus, CHttpClient& client, IImageDecoder& decoder)
{
    _eventBus = &eventBus;
    _client = &client;
    _decoder = &decoder;
}

void CImageDownloader::Construct()
{
    _imagesDb.clear();
}

void CImageDownloader::Initialize()
{
    _client->MaintainCache(std::chrono::hours(24 * MaxCacheAgeInDays), MaxCacheSizeInBytes).Forget();
}

bool CImageDownloader::IsDownloaded(const std::string& address) const
{
    auto found = _imagesDb.find(address);
    return found != _imagesDb.end() && found->second != nullptr;
}

CTask<CSpritePtr> CImageDownloader::GetImage(std::string address, CCancellationToken token)
{
    if (!DownloadStarted(address))
    {
        // The null entry goes in before the download starts, so a second call for the same address
        // finds it and only waits.
        _imagesDb.emplace(address, nullptr);
        Download(address).Forget();
    }
    auto wait = WaitUntilSettled(address);
    co_await wait.CancelledBy(token);
    // The wait also ends when the entry has been erased, so a missing sprite here means that the
    // download failed.
    if (!IsDownloaded(address))
    {
        throw CImageDownloadError(address);
    }
    co_return _imagesDb.at(address);
}

CTask<> CImageDownloader::WaitUntilSettled(std::string address)
{
    // Settled: the sprite is there, or the download gave up and took the address out.
    co_await Until([this, address] { return !DownloadStarted(address) || IsDownloaded(address); });
}

CTask<> CImageDownloader::Download(std::string address)
{
    // Requests hold back until the cache upkeep begun in Initialize is over, since they use that
    // same cache.
    co_await Until([this] { return !_client->IsMaintainingCache(); });
    // The client retries a request without an answer by itself, so one request is all the downloader sends.
    auto response = co_await _client->Send({.Url = address, .RetryCount = RetryCount, .UseCache = true});
    if (!response.IsSuccess())
    {
        LogWarning("{}", response.HasResponse() ? "Request failed: " + response.StatusMessage
                                                : Format("Request failed: {0}", EnumName(response.State)));
        GiveUp(address);
        co_return;
    }
    CSpritePtr sprite = _decoder->Decode(response.Body);
    if (!sprite)
    {
        LogWarning("Request failed: the answer from {} is not an image", address);
        GiveUp(address);
        co_return;
    }
    // The entry is filled before the signal goes out, so a handler that asks IsDownloaded gets
    // true.
    _imagesDb[address] = std::move(sprite);
    _eventBus->Send(CImageDownloadFinishedSignal{});
}

void CImageDownloader::GiveUp(const std::string& address)
{
    _imagesDb.erase(address);
}

} // namespace OrvaneEngine
