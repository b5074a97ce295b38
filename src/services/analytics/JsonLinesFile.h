#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace Tessaro
{

/// An append-only file of one JSON record a line, kept below a size: when a line would pass the limit, the file is
/// moved to "<name>.1" (replacing the older one) and a new file begins. So at most twice the limit stays on disk.
class CJsonLinesFile final
{
public:
    CJsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes);

    /// Appends the line and a newline; a failure to write is dropped, since reporting must never stop the game.
    void Append(std::string_view line);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::mutex _lock;
};

} // namespace Tessaro
