#pragma once

#include "platform/content/Fields.h"

#include <cstdint>
#include <string>

namespace OrvaneEngine
{

/// How the bundle manager gets its bundles: the content server's address, the two switches and the download limit.
/// The game ships with both switches on, so every bundle is read from the package and nothing is downloaded.
class CBundleManagerSettings final
{
public:
    CBundleManagerSettings() = default;
    CBundleManagerSettings(std::string cdnUrl, bool useBundles, bool offlineMode, std::int32_t maxConcurrentDownloadsCount = 5)
        : _cdnUrl(std::move(cdnUrl)),
          _useBundles(useBundles),
          _offlineMode(offlineMode),
          _maxConcurrentDownloadsCount(maxConcurrentDownloadsCount)
    {
    }

    /// The first part of every download address.
    const std::string& CdnUrl() const { return _cdnUrl; }
    /// At least 1, which the manager checks when it starts.
    std::int32_t MaxConcurrentDownloadsCount() const { return _maxConcurrentDownloadsCount; }
    /// An artificial delay of asynchronous item loads, used only inside the authoring tools.
    float FakeAsyncDelayInSecs() const { return _fakeAsyncDelayInSecs; }

    /// When on, every bundle, remote ones included, is read from the package and nothing is downloaded.
    bool OfflineMode() const { return _offlineMode; }
    void SetOfflineMode(bool offlineMode) { _offlineMode = offlineMode; }
    /// When off, the manager answers as if every bundle were downloaded and loaded.
    bool UseBundles() const { return _useBundles; }

private:
    std::string _cdnUrl;
    bool _useBundles = false;
    bool _offlineMode = false;
    std::int32_t _maxConcurrentDownloadsCount = 5;
    float _fakeAsyncDelayInSecs = 0;

    AUTHORED_FIELDS(CBundleManagerSettings, _cdnUrl, _useBundles, _offlineMode, _maxConcurrentDownloadsCount, _fakeAsyncDelayInSecs)
};

} // namespace OrvaneEngine
