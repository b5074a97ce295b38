#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace TestSupport
{

/// An empty folder under the temporary folder that only its owner uses: named for the process and numbered within it,
/// so neither two checkouts testing at once nor two tests or fixtures of one program ever share one. The name stays short
/// enough for a socket inside it. The folder is made on construction and removed with all it holds when its owner ends.
class CTempFolder final
{
public:
    explicit CTempFolder(std::string_view name = "test") : _path(std::filesystem::temp_directory_path() / UniqueName(name))
    {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~CTempFolder()
    {
        std::error_code error;
        if (std::filesystem::remove_all(_path, error); !error)
        {
            return;
        }
        // A test may have left something read-only to see how the game copes.
        const auto writable = [](const std::filesystem::path& path)
        {
            std::error_code ignored;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        };
        writable(_path);
        for (std::filesystem::recursive_directory_iterator it(_path, error), end; !error && it != end; it.increment(error))
        {
            writable(it->path());
        }
        std::filesystem::remove_all(_path, error);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    operator const std::filesystem::path&() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return _path / child; }

private:
    static std::string UniqueName(std::string_view name)
    {
        static std::atomic<int> count = 0;
        return "morvik-" + std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
    }

    std::filesystem::path _path;
};

} // namespace TestSupport
