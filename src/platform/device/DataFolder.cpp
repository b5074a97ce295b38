#include "platform/device/DataFolder.h"

#include "platform/core/text/Format.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform
{

std::filesystem::path CDataFolder::Resolve(const std::optional<std::filesystem::path>& dataDirArgument)
{
    return Resolve(dataDirArgument, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path CDataFolder::Resolve(const std::optional<std::filesystem::path>& dataDirArgument, const char* xdgDataHome,
                                           const char* home)
{
    if (dataDirArgument && !dataDirArgument->empty())
    {
        return std::filesystem::absolute(*dataDirArgument);
    }
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
    {
        return std::filesystem::path(xdgDataHome) / "morvik";
    }
    if (home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "morvik";
    }
    // No home at all (a bare service account): the working folder is the only place left.
    return std::filesystem::absolute("morvik-data");
}

void CDataFolder::Ensure(const std::filesystem::path& folder)
{
    if (folder.has_parent_path())
    {
        std::filesystem::create_directories(folder.parent_path());
    }
    // Made owner-only from the start, so there is no moment when others could look in.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
    {
        throw std::filesystem::filesystem_error("cannot make the data folder", folder, std::error_code(errno, std::generic_category()));
    }
    // Others lose what they could do in a folder that was there before; its owner keeps exactly the rights it had, so a
    // folder made read-only stays so and the start says it cannot be written, rather than quietly opening it again.
    std::filesystem::permissions(folder, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::remove);
}

namespace DataFolderDetail
{

[[noreturn]] void ThrowSystemError(const char* what, const std::filesystem::path& path)
{
    throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

/// Closes a descriptor however the scope ends.
struct SDescriptor
{
    int Fd = -1;
    ~SDescriptor()
    {
        if (Fd >= 0)
        {
            ::close(Fd);
        }
    }
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path)
{
    while (!content.empty())
    {
        auto written = ::write(fd, content.data(), content.size());
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            ThrowSystemError("cannot write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Flushes the folder's list of names, so a rename in it is on disk.
void SyncFolderOf(const std::filesystem::path& file)
{
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    SDescriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.Fd < 0 || ::fsync(directory.Fd) != 0)
    {
        ThrowSystemError("cannot flush the folder of", file);
    }
}

std::string TemporaryNameOf(const std::filesystem::path& file)
{
    return Format("{0}.{1}.tmp", file.filename().string(), static_cast<long>(::getpid()));
}

/// Whether a name has the shape WriteFileAtomically gives its temporary files: "<name>.<digits>.tmp".
bool IsTemporaryName(const std::string& name)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
    {
        return false;
    }
    const std::string_view stem(name.data(), name.size() - suffix.size());
    const auto dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == stem.size())
    {
        return false;
    }
    return stem.find_first_not_of("0123456789", dot + 1) == std::string_view::npos;
}

} // namespace DataFolderDetail

void CDataFolder::WriteFileAtomically(const std::filesystem::path& file, std::string_view content)
{
    using namespace DataFolderDetail;
    auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    Ensure(folder);
    // One temporary name per process, so two runs that share a folder never write into each other's file.
    const auto temp = folder / TemporaryNameOf(file);
    // Faults name the file being replaced: the temporary name means nothing to a player told that the disk is full.
    {
        SDescriptor out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR)};
        if (out.Fd < 0)
        {
            ThrowSystemError("cannot create", file);
        }
        try
        {
            // A leftover temporary file may carry wider rights than the ones asked for above.
            if (::fchmod(out.Fd, S_IRUSR | S_IWUSR) != 0)
            {
                ThrowSystemError("cannot restrict", file);
            }
            WriteAll(out.Fd, content, file);
            if (::fsync(out.Fd) != 0)
            {
                ThrowSystemError("cannot flush", file);
            }
        }
        catch (...)
        {
            ::unlink(temp.c_str());
            throw;
        }
    }
    if (::rename(temp.c_str(), file.c_str()) != 0)
    {
        auto error = errno;
        ::unlink(temp.c_str());
        errno = error;
        ThrowSystemError("cannot replace", file);
    }
    SyncFolderOf(file);
}

void CDataFolder::Replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
    {
        DataFolderDetail::ThrowSystemError("cannot replace", to);
    }
    DataFolderDetail::SyncFolderOf(to);
}

int CDataFolder::RemoveLeftoverTemporaries(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && DataFolderDetail::IsTemporaryName(entry->path().filename().string()) &&
            std::filesystem::remove(entry->path(), ignored))
        {
            ++removed;
        }
    }
    return removed;
}

EWriteFailure CDataFolder::FailureOf(const std::error_code& code)
{
    if (code.category() != std::generic_category() && code.category() != std::system_category())
    {
        return EWriteFailure::Other;
    }
    switch (code.value())
    {
    case ENOSPC:
    case EDQUOT:
    // A file past the size this process may write fails as a full disk does.
    case EFBIG:
        return EWriteFailure::DeviceFull;
    case EROFS:
        return EWriteFailure::ReadOnly;
    case EACCES:
    case EPERM:
        return EWriteFailure::NotPermitted;
    default:
        return EWriteFailure::Other;
    }
}

std::string CDataFolder::DescribeError(const std::filesystem::filesystem_error& error)
{
    const auto where = error.path1().empty() ? std::string("the data folder") : error.path1().string();
    switch (FailureOf(error.code()))
    {
    case EWriteFailure::ReadOnly:
        return Format("cannot use the data folder: {0} is on a read-only disk; choose a writable one with --data-dir", where);
    case EWriteFailure::DeviceFull:
        return Format("cannot use the data folder: the disk of {0} is full; free some space or choose another folder with --data-dir",
                      where);
    case EWriteFailure::NotPermitted:
        return Format("cannot use the data folder: {0} may not be written by this user; choose another folder with --data-dir", where);
    default:
        return Format("cannot use the data folder {0}: {1}", where, error.code().message());
    }
}

} // namespace Platform
