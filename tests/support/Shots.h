#pragma once

#include "platform/render/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace TestSupport
{

/// Where a test's picture goes for a person to look at after the run: the folder that MORVIK_SHOTS names, or a folder
/// of this test program's run under the temporary folder, so that two runs at once never write over each other's
/// pictures. The pictures outlive the test, and no test reads them back.
inline std::filesystem::path ShotFile(const std::string& name)
{
    const char* folder = std::getenv("MORVIK_SHOTS");
    const std::filesystem::path path =
        folder ? folder : std::filesystem::temp_directory_path() / ("morvik-ui-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path / (name + ".png");
}

/// Draws a frame, saves it under that name and says where.
inline std::string SaveShot(Platform::CRenderer& renderer, const std::string& name)
{
    const std::string file = ShotFile(name).string();
    renderer.DrawFrame();
    renderer.SaveScreenshot(file);
    std::printf("shot: %s\n", file.c_str());
    return file;
}

} // namespace TestSupport
