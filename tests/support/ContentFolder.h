#pragma once

#include "platform/device/Files.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport
{

/// The checkout's content folder, found upwards from the test program (<checkout>/<build>/bin/<test>), wherever it
/// runs from.
inline std::string ContentFolder()
{
    for (auto folder = Platform::ProgramFolder(); !folder.empty(); folder = folder.parent_path())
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
    throw std::runtime_error("no content folder above " + Platform::ProgramFolder().string());
}

/// What the build baked from the content, beside the test programs: they are <build>/bin/<test>.
inline std::filesystem::path BakedContentFolder()
{
    return Platform::ProgramFolder().parent_path() / "content";
}

} // namespace TestSupport
