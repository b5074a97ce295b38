#pragma once

#include <string>
#include <vector>

namespace Morvik
{

struct SCustomKey
{
    std::string Key;
    std::string Value;
};

struct SCustomBool
{
    std::string Key;
    bool Value = false;
};

/// The entries that the phone build of one maker writes into its application manifest after the build. The game
/// itself never reads them; the asset only carries them to that build step.
class CBuildPostProcessorConfig final
{
public:
    const std::vector<SCustomKey>& CustomKeys() const { return customKeys; }
    const std::vector<SCustomBool>& CustomBools() const { return customBools; }

    std::vector<SCustomKey> customKeys;
    std::vector<SCustomBool> customBools;
};

} // namespace Morvik
