#include "platform/device/DataFolderLock.h"

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Platform
{

CDataFolderLock::CDataFolderLock(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FileName;
    // Close-on-exec, so that a child process never inherits the lock and keeps the folder locked after we end.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0)
    {
        throw std::filesystem::filesystem_error("cannot open the lock file", file, std::error_code(errno, std::generic_category()));
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        const int error = errno;
        ::close(_descriptor);
        _descriptor = -1;
        if (error == EWOULDBLOCK)
        {
            throw CDataFolderInUseError("another copy of the game is already running on the data folder " + folder.string());
        }
        throw std::filesystem::filesystem_error("cannot lock the data folder", file, std::error_code(error, std::generic_category()));
    }
    // No other copy can be writing here now, so any temporary file is what a killed run left behind.
    if (const int removed = CDataFolder::RemoveLeftoverTemporaries(folder); removed > 0)
    {
        LogInfo("Removed {} temporary file(s) left by an interrupted write", removed);
    }
}

CDataFolderLock::~CDataFolderLock()
{
    if (_descriptor >= 0)
    {
        ::flock(_descriptor, LOCK_UN);
        ::close(_descriptor);
    }
}

} // namespace Platform
