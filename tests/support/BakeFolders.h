#pragma once

#include "platform/device/Files.h"
#include "engine/bake/ContentBaker.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport
{

/// Gives a fixture a content folder and an output folder under a root of its own, sources written into the first, and
/// the baker run over both.
class CBakeFolders
{
protected:
    /// Puts both folders under the root: before anything is written or baked.
    void UseRoot(const std::filesystem::path& root)
    {
        Settings.Content = root / "content";
        Settings.Out = root / "out";
    }
    void Write(const std::string& name, const std::string& text) const { Platform::WriteFile(Settings.Content / name, text); }
    /// The baker's failures; how many files it baked where asked.
    std::vector<std::string> Bake(std::size_t* baked = nullptr)
    {
        OrvaneEngine::CContentBaker baker(Settings);
        auto failures = baker.Run();
        if (baked)
        {
            *baked = baker.Baked();
        }
        return failures;
    }

    OrvaneEngine::SBakeSettings Settings;
};

} // namespace TestSupport
