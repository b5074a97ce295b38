/*
 * Keeps HTTP responses in a folder as pairs of files named after a hash of the address: a
 * description of key=value lines and the raw body. The description is what makes an entry exist,
 * so Store removes it first and puts it back last, Find starts from it, and Trim treats a body
 * without one as litter. Find returns stale entries too; the caller compares FreshUntil and asks
 * the server with ValidationHeaders.
 */
#include "platform/net/HttpCache.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"

#include <algorithm>
#include <system_error>

namespace Platform
{

namespace CacheDetail
{

using CClock = std::chrono::system_clock;

// The result is sixteen hex digits, so an address of any length or spelling gives a valid file
// name. It must stay the same between runs, which std::hash does not promise.
std::string CacheKey(const std::string& url)
{
    // FNV-1a; the description file repeats the address, so a collision only costs a miss.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : url)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

std::int64_t ToMilliseconds(CClock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

CClock::time_point FromMilliseconds(std::int64_t milliseconds)
{
    return CClock::time_point(std::chrono::milliseconds(milliseconds));
}

// The description is split at line feeds, so a value holding a line break could add or replace a
// key when read back.
bool IsSingleLine(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

/// The max-age of a Cache-Control header in seconds; nothing when the response must be revalidated.
std::optional<long long> MaxAge(std::string_view cacheControl)
{
    std::optional<long long> maxAge;
    // A no-cache anywhere in the list wins, even after a max-age was read. For "public,
    // max-age=60" the second part is trimmed and the digits from position 8 give 60. When max-age
    // repeats, the last one counts.
    for (const auto& part : Split(cacheControl, ','))
    {
        std::string directive = ToLower(Trim(part));
        if (directive == "no-cache")
        {
            return std::nullopt;
        }
        if (StartsWith(directive, "max-age="))
        {
            try
            {
                maxAge = std::stoll(directive.substr(8));
            }
            catch (const std::exception&)
            {
                return std::nullopt;
            }
        }
    }
    return maxAge;
}

} // namespace CacheDetail

using namespace CacheDetail;

CHttpCache::CHttpCache(std::filesystem::path folder) : _folder(std::move(folder))
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
    {
        LogWarning("The HTTP cache folder {} cannot be made: {}", _folder.string(), error.message());
    }
}

std::filesystem::path CHttpCache::EntryPath(const std::string& url, const char* extension) const
{
    return _folder / (CacheKey(url) + extension);
}

// Gives nothing when either file cannot be had, a number cannot be read or the stored address
// differs. Unknown keys and lines without an equals sign are skipped.
std::optional<SHttpCacheEntry> CHttpCache::Find(const std::string& url) const
{
    auto meta = ReadFile(EntryPath(url, ".meta"));
    if (!meta)
    {
        return std::nullopt;
    }
    SHttpCacheEntry entry;
    try
    {
        for (const auto& line : Split(*meta, '\n'))
        {
            // Only the first equals sign separates, so an address with a query keeps its own.
            auto equals = line.find('=');
            if (equals == std::string::npos)
            {
                continue;
            }
            std::string key = line.substr(0, equals);
            std::string value = line.substr(equals + 1);
            if (key == "url")
            {
                entry.Url = value;
            }
            else if (key == "status")
            {
                entry.Status = std::stoi(value);
            }
            else if (key == "message")
            {
                entry.StatusMessage = value;
            }
            else if (key == "etag")
            {
                entry.ETag = value;
            }
            else if (key == "last-modified")
            {
                entry.LastModified = value;
            }
            else if (key == "stored")
            {
                entry.Stored = FromMilliseconds(std::stoll(value));
            }
            else if (key == "fresh-until")
            {
                entry.FreshUntil = FromMilliseconds(std::stoll(value));
            }
        }
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
    if (entry.Url != url)
    {
        return std::nullopt;
    }
    auto body = ReadFile(EntryPath(url, ".body"));
    if (!body)
    {
        return std::nullopt;
    }
    entry.Body = std::move(*body);
    return entry;
}

// Writes both files under temporary names and renames them into place. From the removal of the old
// description until the last rename, Find sees a miss; a stop in between leaves a stray body or
// .tmp files, which Trim collects. Only status 200 is kept, so a 304 leaves the stored pair as it
// is.
void CHttpCache::Store(const std::string& url, const SHttpResponse& response, CClock::time_point now)
{
    auto cacheControl = FindHttpHeader(response.Headers, "Cache-Control").value_or("");
    if (response.Status != 200 || ToLower(cacheControl).find("no-store") != std::string::npos)
    {
        return;
    }
    std::string etag = FindHttpHeader(response.Headers, "ETag").value_or("");
    std::string lastModified = FindHttpHeader(response.Headers, "Last-Modified").value_or("");
    if (!IsSingleLine(url) || !IsSingleLine(response.StatusMessage) || !IsSingleLine(etag) || !IsSingleLine(lastModified))
    {
        return;
    }
    // Without a usable max-age the copy is stale from the moment it is stored, yet worth keeping,
    // as its ETag or date can still spare the download.
    auto freshUntil = now + std::chrono::seconds(MaxAge(cacheControl).value_or(0));
    std::string meta =
        fmt::format("url={}\nstatus={}\nmessage={}\netag={}\nlast-modified={}\nstored={}\nfresh-until={}\n", url, response.Status,
                    response.StatusMessage, etag, lastModified, ToMilliseconds(now), ToMilliseconds(freshUntil));
    auto bodyPath = EntryPath(url, ".body");
    auto metaPath = EntryPath(url, ".meta");
    auto bodyTemp = bodyPath;
    bodyTemp += ".tmp";
    auto metaTemp = metaPath;
    metaTemp += ".tmp";
    std::error_code error;
    // The description goes last, so a reader never pairs it with a half-written body.
    std::filesystem::remove(metaPath, error);
    try
    {
        WriteFile(bodyTemp, response.Body);
        WriteFile(metaTemp, meta);
    }
    catch (const std::filesystem::filesystem_error&)
    {
        LogWarning("The HTTP cache cannot write into {}", _folder.string());
        std::filesystem::remove(bodyTemp, error);
        std::filesystem::remove(metaTemp, error);
        return;
    }
    std::filesystem::rename(bodyTemp, bodyPath, error);
    if (!error)
    {
        std::filesystem::rename(metaTemp, metaPath, error);
    }
    if (error)
    {
        LogWarning("The HTTP cache cannot keep {}: {}", url, error.message());
    }
}

// The description goes first: if the second removal fails, what is left is a body without one,
// which the next Trim finds.
void CHttpCache::Remove(const std::filesystem::path& meta) const
{
    std::error_code error;
    auto body = meta;
    body.replace_extension(".body");
    std::filesystem::remove(meta, error);
    std::filesystem::remove(body, error);
}

// Sorts the files into kept entries and orphans, deletes the orphans, then deletes kept entries
// from the oldest on until their total fits. With bodies of 40, 30 and 50 bytes, oldest first, and
// a limit of 90, the total of 120 falls to 80 after one removal. Descriptions do not count toward
// the size.
void CHttpCache::Trim(std::chrono::seconds maxAge, std::uint64_t maxBytes, CClock::time_point now)
{
    struct SKept
    {
        std::filesystem::path Meta;
        CClock::time_point Stored;
        std::uint64_t Bytes;
    };
    std::vector<SKept> kept;
    std::vector<std::filesystem::path> orphans;
    std::error_code error;
    // Listed first, so that removing files never disturbs the walk.
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(_folder, error))
    {
        files.push_back(file.path());
    }
    for (const auto& path : files)
    {
        auto extension = path.extension().string();
        // Store and Trim run on the same thread, so a .tmp file seen here belongs to a Store that
        // did not finish.
        if (extension == ".tmp")
        {
            orphans.push_back(path);
            continue;
        }
        if (extension != ".meta")
        {
            auto meta = path;
            if (extension == ".body" && !std::filesystem::exists(meta.replace_extension(".meta"), error))
            {
                orphans.push_back(path);
            }
            continue;
        }
        auto text = ReadFile(path).value_or("");
        // The leading line feed ties the match to the start of a line, so the same text inside the
        // address is not taken. The 8 added below is the length of the searched text.
        auto at = text.find("\nstored=");
        auto body = path;
        body.replace_extension(".body");
        // This also fails when the body is missing, so a description on its own is dropped.
        auto bytes = std::filesystem::file_size(body, error);
        if (at == std::string::npos || error)
        {
            orphans.push_back(path);
            orphans.push_back(body);
            error.clear();
            continue;
        }
        CClock::time_point stored;
        try
        {
            stored = FromMilliseconds(std::stoll(text.substr(at + 8)));
        }
        catch (const std::exception&)
        {
            orphans.push_back(path);
            continue;
        }
        if (stored < now - maxAge)
        {
            Remove(path);
            continue;
        }
        kept.push_back({path, stored, bytes});
    }
    for (const auto& orphan : orphans)
    {
        std::filesystem::remove(orphan, error);
    }
    // Equal times are ordered by path, so what gets removed does not depend on the order of the
    // directory walk.
    std::sort(kept.begin(), kept.end(),
              [](const SKept& a, const SKept& b) { return std::tie(a.Stored, a.Meta) < std::tie(b.Stored, b.Meta); });
    std::uint64_t total = 0;
    for (const auto& entry : kept)
    {
        total += entry.Bytes;
    }
    for (const auto& entry : kept)
    {
        if (total <= maxBytes)
        {
            break;
        }
        Remove(entry.Meta);
        total -= entry.Bytes;
    }
}

// Empty when the server gave neither mark; the request then goes out without conditions.
CHttpHeaders CHttpCache::ValidationHeaders(const SHttpCacheEntry& entry)
{
    CHttpHeaders headers;
    if (!entry.ETag.empty())
    {
        headers.emplace_back("If-None-Match", entry.ETag);
    }
    if (!entry.LastModified.empty())
    {
        headers.emplace_back("If-Modified-Since", entry.LastModified);
    }
    return headers;
}

// Attempts keeps its default here; the client puts its own count back afterwards.
SHttpResponse CHttpCache::ToResponse(const SHttpCacheEntry& entry)
{
    SHttpResponse response;
    response.State = EHttpRequestState::Finished;
    response.Status = entry.Status;
    response.StatusMessage = entry.StatusMessage;
    response.Body = entry.Body;
    response.FromCache = true;
    return response;
}

} // namespace Platform
