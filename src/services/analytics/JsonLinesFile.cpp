/*
 * Serializes appends with a lock and opens the file anew for each line.
 */
#include "services/analytics/JsonLinesFile.h"

#include <fstream>
#include <system_error>

namespace Tessaro
{

CJsonLinesFile::CJsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

void CJsonLinesFile::Append(std::string_view line)
{
    std::lock_guard lock(_lock);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // The 1 counts the newline. With a limit of 100 and 90 bytes on disk, 9 more characters fit
    // and 10 move the file. An unreadable size, as for a file not yet created, skips the move.
    if (!error && size + line.size() + 1 > _maxBytes)
    {
        std::filesystem::path older = _path;
        older += ".1";
        std::filesystem::rename(_path, older, error);
    }
    std::ofstream out(_path, std::ios::app | std::ios::binary);
    out << line << '\n';
}

} // namespace Tessaro
