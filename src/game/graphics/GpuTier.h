#pragma once

#include <optional>
#include <string_view>

namespace Morvik
{

/// Tells the weak phone GPUs by their names: old and entry Adreno, PowerVR and Mali parts, and software renderers.
class CGpuTier final
{
public:
    CGpuTier() = delete;

    /// An empty name is not low tier.
    static bool IsLowTier(std::string_view gpuName);
    /// The number that starts at the first digit after the prefix (case ignored): "Adreno (TM) 610" after "Adreno"
    /// gives 610; nothing without the prefix or a digit after it.
    static std::optional<int> TryParseModelAfterPrefix(std::string_view name, std::string_view prefix);
};

} // namespace Morvik
