#include "platform/device/Files.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Platform
{

namespace
{

template <class TBytes>
std::optional<TBytes> ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    // One read for the size the disk gives, with a byte to spare so that it meets the end; a file that has no size
    // (as under /proc) or grew meanwhile goes on in blocks.
    constexpr std::size_t Block = 64 * 1024;
    std::error_code error;
    const auto expected = std::filesystem::file_size(file, error);
    TBytes bytes;
    bytes.resize(error || expected == 0 ? Block : static_cast<std::size_t>(expected) + 1);
    std::size_t filled = 0;
    while (in.read(reinterpret_cast<char*>(bytes.data() + filled), static_cast<std::streamsize>(bytes.size() - filled)))
    {
        filled = bytes.size();
        bytes.resize(bytes.size() + Block);
    }
    if (in.bad())
    {
        return std::nullopt;
    }
    bytes.resize(filled + static_cast<std::size_t>(in.gcount()));
    return bytes;
}

/// Replaces a file whole with what `write` puts under the temporary name it is given (beside the file, unique to
/// the call): renamed over the file once `write` returns, removed when it throws.
void ReplaceFile(const std::filesystem::path& file, const std::function<void(const std::filesystem::path& temporary)>& write)
{
    if (file.has_parent_path())
    {
        std::filesystem::create_directories(file.parent_path());
    }
    // The process and a count in the name, so that two writers of one file (threads of a bake, two bakes) never
    // share a temporary; the shape is the one the data folder knows as a leftover to sweep.
    static std::atomic<unsigned> writes{0};
    std::filesystem::path temporary = file;
    temporary += "." + std::to_string(::getpid()) + "." + std::to_string(++writes) + ".tmp";
    try
    {
        write(temporary);
        // Faults name the file asked for: the temporary name means nothing to whoever reads them.
        std::error_code error;
        std::filesystem::rename(temporary, file, error);
        if (error)
        {
            throw std::filesystem::filesystem_error("cannot replace", file, error);
        }
    }
    catch (...)
    {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    return ReadWhole<std::string>(file);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file)
{
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

void WriteFile(const std::filesystem::path& file, std::string_view content)
{
    ReplaceFile(file,
                [&](const std::filesystem::path& temporary)
                {
                    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                    out.write(content.data(), static_cast<std::streamsize>(content.size()));
                    if (!out.flush())
                    {
                        // The stream keeps no error of its own; the system's last one is the likeliest cause.
                        throw std::filesystem::filesystem_error("cannot write", file,
                                                                std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
                    }
                });
}

void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> content)
{
    WriteFile(file, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    ReplaceFile(to, [&](const std::filesystem::path& temporary)
                { std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing); });
}

void WriteFileIfChanged(const std::filesystem::path& file, std::string_view content)
{
    if (const auto current = ReadFile(file); current && *current == content)
    {
        return;
    }
    WriteFile(file, content);
}

std::filesystem::path ProgramFile()
{
    std::error_code error;
    auto program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

std::filesystem::path ProgramFolder()
{
    const auto program = ProgramFile();
    std::error_code error;
    return program.empty() ? std::filesystem::current_path(error) : program.parent_path();
}

} // namespace Platform
