#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport
{

/// A path in the temporary folder that is this test process's own, so two checkouts testing at once on one machine
/// never write over each other's files.
inline std::filesystem::path TempPath(const std::string& name)
{
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

} // namespace TestSupport
