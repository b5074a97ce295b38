#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport
{

/// The checkout's content folder, found upwards from where the test runs.
inline std::string ContentFolder()
{
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path())
    {
        if (std::filesystem::exists(folder / "content" / "layouts") && std::filesystem::exists(folder / "CMakePresets.json"))
        {
            return (folder / "content").string();
        }
        if (folder == folder.parent_path())
        {
            break;
        }
    }
    throw std::runtime_error("no content folder above " + std::filesystem::current_path().string());
}

/// What the build baked from the content, beside the test programs: they are <build>/bin/<test>.
inline std::filesystem::path BakedContentFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace TestSupport
