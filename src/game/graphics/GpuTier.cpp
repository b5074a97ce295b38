/*
 * Sorts GPUs into weak or not from the renderer's name alone. IsLowTier tries the software check
 * and then one test per vendor, and the first hit settles it. Each vendor test looks for its own
 * name first, so a name that matches none is not low tier. Letter case plays no part in the vendor
 * tests.
 */
#include "game/graphics/GpuTier.h"

#include "platform/core/text/Format.h"
#include "platform/render/resources/Gpu.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Morvik
{

namespace GpuTierDetail
{
// Models from 600 up that still count as weak; anything below 600 is caught by the comparison in
// IsLowAdreno and needs no entry.
constexpr std::array<int, 4> LowAdrenoModels{610, 611, 612, 613};
constexpr std::array<std::string_view, 4> LowPowerVrNames{"GE8100", "GE8300", "GE8320", "GE8322"};
constexpr std::array<std::string_view, 5> LowMaliNames{"G31", "G35", "G51", "G52", "G57"};

/// Where the needle starts in the text, case ignored.
std::optional<std::size_t> Find(std::string_view text, std::string_view needle, std::size_t from = 0)
{
    const std::size_t at = Platform::ToLower(text).find(Platform::ToLower(needle), from);
    return at == std::string::npos ? std::nullopt : std::optional<std::size_t>(at);
}

// Starting at the vendor's position keeps text before the vendor name from matching.
bool ContainsAfter(std::string_view text, std::string_view needle, std::size_t from)
{
    return Find(text, needle, from).has_value();
}

bool IsLowAdreno(std::string_view name)
{
    const auto model = CGpuTier::TryParseModelAfterPrefix(name, "Adreno");
    // "Adreno (TM) 540" is low for being under 600 and 612 for being listed, while 618 is neither.
    // A name without a model number is not low.
    return model && (*model < 600 || std::find(LowAdrenoModels.begin(), LowAdrenoModels.end(), *model) != LowAdrenoModels.end());
}

bool IsLowPowerVr(std::string_view name)
{
    const auto at = Find(name, "PowerVR");
    if (!at)
    {
        return false;
    }
    return ContainsAfter(name, "SGX", *at) ||
           std::any_of(LowPowerVrNames.begin(), LowPowerVrNames.end(), [&](std::string_view low) { return ContainsAfter(name, low, *at); });
}

bool IsLowMali(std::string_view name)
{
    const auto at = Find(name, "Mali");
    if (!at)
    {
        return false;
    }
    // This comes before any number is read: "Mali-T880" is low although 880 is above the limit
    // used below.
    if (ContainsAfter(name, "-T", *at))
    {
        return true;
    }
    if (const auto model = CGpuTier::TryParseModelAfterPrefix(name, "Mali-"); model && *model < 500)
    {
        return true;
    }
    return std::any_of(LowMaliNames.begin(), LowMaliNames.end(), [&](std::string_view low) { return ContainsAfter(name, low, *at); });
}
} // namespace GpuTierDetail

std::optional<int> CGpuTier::TryParseModelAfterPrefix(std::string_view name, std::string_view prefix)
{
    const auto at = GpuTierDetail::Find(name, prefix);
    if (!at)
    {
        return std::nullopt;
    }
    std::size_t digit = *at + prefix.size();
    while (digit < name.size() && !std::isdigit(static_cast<unsigned char>(name[digit])))
    {
        ++digit;
    }
    std::size_t end = digit;
    // At most nine digits are taken, so the largest value is 999999999, which fits an int and
    // keeps std::stoi from throwing. A longer run is cut to its first nine.
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])) && end - digit < 9)
    {
        ++end;
    }
    if (end == digit)
    {
        return std::nullopt;
    }
    return std::stoi(std::string(name.substr(digit, end - digit)));
}

bool CGpuTier::IsLowTier(std::string_view gpuName)
{
    if (gpuName.empty())
    {
        return false;
    }
    // A software rasteriser is weaker than any phone GPU.
    return Platform::CGpu::IsSoftwareRenderer(gpuName) || GpuTierDetail::IsLowAdreno(gpuName) || GpuTierDetail::IsLowPowerVr(gpuName) ||
           GpuTierDetail::IsLowMali(gpuName);
}

} // namespace Morvik
