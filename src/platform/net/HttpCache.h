#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform
{

/// A response kept on disk, with what is needed to serve or revalidate it.
struct SHttpCacheEntry
{
    std::string Url;
    int Status = 200;
    std::string StatusMessage;
    std::string ETag;
    std::string LastModified;
    std::chrono::system_clock::time_point Stored;
    /// Until when the copy may be served without asking the server.
    std::chrono::system_clock::time_point FreshUntil;
    std::string Body;
};

/// The HTTP client's on-disk cache of GET responses: one body file and one description file per address.
/// Only the client's worker thread uses it.
class CHttpCache final
{
public:
    explicit CHttpCache(std::filesystem::path folder);

    std::optional<SHttpCacheEntry> Find(const std::string& url) const;
    /// Keeps a successful response unless its headers forbid it.
    void Store(const std::string& url, const SHttpResponse& response, std::chrono::system_clock::time_point now);
    /// Drops entries older than the age, then the oldest entries until the bodies fit the size.
    void Trim(std::chrono::seconds maxAge, std::uint64_t maxBytes, std::chrono::system_clock::time_point now);

    /// The headers that ask the server whether a cached copy is still current.
    static CHttpHeaders ValidationHeaders(const SHttpCacheEntry& entry);
    /// The cached copy as a response.
    static SHttpResponse ToResponse(const SHttpCacheEntry& entry);

private:
    std::filesystem::path EntryPath(const std::string& url, const char* extension) const;
    void Remove(const std::filesystem::path& meta) const;

    std::filesystem::path _folder;
};

} // namespace Platform
