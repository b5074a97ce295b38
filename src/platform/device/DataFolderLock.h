#pragma once

#include <filesystem>
#include <stdexcept>

namespace Platform
{

/// Thrown when another running copy of the game already holds the data folder.
class CDataFolderInUseError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Keeps one running copy of the game per data folder: an exclusive lock on a file in the folder, held for as long as
/// this object lives. The operating system drops the lock when the process ends, however it ends, so a crash never
/// leaves the folder locked.
class CDataFolderLock final
{
public:
    static constexpr const char* FileName = "morvik.lock";

    /// Takes the lock and clears the temporary files that killed runs left in the folder; throws CDataFolderInUseError when another process
    /// holds it, and std::filesystem::filesystem_error when the lock file cannot be opened.
    explicit CDataFolderLock(const std::filesystem::path& folder);
    ~CDataFolderLock();
    CDataFolderLock(const CDataFolderLock&) = delete;
    CDataFolderLock& operator=(const CDataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Platform
