#pragma once

#include <filesystem>

namespace Morvik
{

/// The folder of the save file: the application's own writable data folder.
struct CSaveFolder
{
    std::filesystem::path Path;
};

} // namespace Morvik
