/*
 * Gets one bundle archive from the version cache or over HTTP and holds it in _archive until
 * TakeArchive moves it out. Send chooses the path by whether the cached file exists, and both
 * paths check the bytes through RunInBackground and report bad data as CBundleRequestError. Send
 * has to finish before TakeArchive is called, and the request, client and cache must outlive the
 * awaited task.
 */
#include "engine/bundles/loading/BundleWebRequest.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/net/HttpClient.h"
#include "engine/bundles/loading/BackgroundWork.h"
#include "engine/bundles/loading/BundleVersionCache.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace WebRequestDetail
{

/// Reads and checks an archive; a check that fails is the data's fault, not the connection's.
CBundleArchive OpenChecked(std::shared_ptr<const std::string> bytes, const std::string& checksum, const std::string& what)
{
    try
    {
        return CBundleArchive::Open(std::move(bytes), checksum);
    }
    catch (const CBundleFormatError& error)
    {
        throw CBundleRequestError(EBundleRequestFailure::DataProcessingError, what + ": " + error.what());
    }
}

std::shared_ptr<const std::string> ReadCached(const std::filesystem::path& file)
{
    auto text = Platform::ReadFile(file);
    if (!text)
    {
        throw CBundleRequestError(EBundleRequestFailure::DataProcessingError, "cannot read the cached bundle " + file.string());
    }
    return std::make_shared<const std::string>(std::move(*text));
}

} // namespace WebRequestDetail

CTask<> CBundleWebRequest::Send(CCancellationToken token)
{
    if (_cache.IsVersionCached(_config.BundleName(), _config.Hash128()))
    {
        co_await ServeFromCache();
    }
    else
    {
        co_await Download(token);
    }
}

CTask<> CBundleWebRequest::ServeFromCache()
{
    auto file = _cache.PathOf(_config.BundleName(), _config.Hash128());
    auto checksum = _config.Checksum();
    try
    {
        // The lambda holds its own copies of the path and checksum and does not touch this object.
        // A file that disappears after the existence check fails in ReadCached and takes the same
        // route as a corrupt one.
        _archive = co_await Detail::RunInBackground(
            [file, checksum] { return WebRequestDetail::OpenChecked(WebRequestDetail::ReadCached(file), checksum, file.string()); });
    }
    catch (const CBundleRequestError&)
    {
        // A cached file that went bad on disk is dropped, so the next request downloads the bundle afresh.
        _cache.ClearAllCachedVersions(_config.BundleName());
        throw;
    }
}

CTask<> CBundleWebRequest::Download(CCancellationToken token)
{
    // The client's own response cache stays out of it: only a checked bundle may be kept on disk.
    auto response = co_await _client.Send({.Url = _url, .Method = EHttpMethod::Get, .TimeoutSeconds = 300}, token);
    token.ThrowIfCancellationRequested();
    // A missing answer is ruled out before the status is looked at: a refused connection gives
    // ConnectionError, a 404 gives ProtocolError.
    if (!response.HasResponse())
    {
        throw CBundleRequestError(EBundleRequestFailure::ConnectionError,
                                  Format("Downloading {0} failed: {1} {2}", _url, EnumName(response.State), response.Error));
    }
    if (!response.IsSuccess())
    {
        throw CBundleRequestError(EBundleRequestFailure::ProtocolError,
                                  Format("Downloading {0} failed: {1} {2}", _url, response.Status, response.StatusMessage));
    }
    // Shared, so that the check and the later store read the same bytes without copying the
    // archive.
    auto body = std::make_shared<const std::string>(std::move(response.Body));
    auto checksum = _config.Checksum();
    auto url = _url;
    auto archive = co_await Detail::RunInBackground([body, checksum, url] { return WebRequestDetail::OpenChecked(body, checksum, url); });
    auto name = _config.BundleName();
    auto version = _config.Hash128();
    const CBundleVersionCache* cache = &_cache;
    co_await Detail::RunInBackground([cache, name, version, body] { cache->Store(name, version, *body); });
    // Assigned last: if the check or the store throws, _archive is left as it was.
    _archive = std::move(archive);
}

void CBundleWebRequest::ForgetCachedVersions() const
{
    _cache.ClearAllCachedVersions(_config.BundleName());
}

CBundleArchive CBundleWebRequest::TakeArchive()
{
    if (!_archive)
    {
        throw std::logic_error("the bundle at " + _url + " has not been fetched");
    }
    CBundleArchive archive = std::move(*_archive);
    // A moved-from optional still has a value, so without this reset IsDone would stay true and a
    // second call would return an emptied archive instead of throwing.
    _archive.reset();
    return archive;
}

} // namespace OrvaneEngine
