/*
 * Loads the tuning by reading a YAML file over a default-built object, and blends the gradient's
 * stops into one colour for a given intensity.
 */
#include "game/mission/GameplayConfig.h"

#include "platform/content/Yaml.h"

#include <algorithm>

namespace Morvik
{

CGameplayConfig CGameplayConfig::Load(const std::filesystem::path& file)
{
    CGameplayConfig config;
    Platform::ReadRecord(config, Platform::LoadYamlFile(file.string()));
    return config;
}

CGameplayConfig CGameplayConfig::LoadShipped(const std::filesystem::path& contentFolder)
{
    return Load(contentFolder / "settings" / "gameplay.yaml");
}

Platform::vec4 CGameplayConfig::BloodColor(float intensity) const
{
    if (_bloodGradient.empty())
    {
        return {1.0f, 0.0f, 0.0f, 1.0f};
    }
    if (intensity <= _bloodGradient.front().Time)
    {
        return _bloodGradient.front().Color;
    }
    // The first stop at or above the intensity closes the pair, so the stops must stand in order
    // of rising time.
    for (std::size_t index = 1; index < _bloodGradient.size(); ++index)
    {
        const SBloodGradientKey& from = _bloodGradient[index - 1];
        const SBloodGradientKey& to = _bloodGradient[index];
        if (intensity <= to.Time)
        {
            const float span = to.Time - from.Time;
            // With stops at 0.2 and 0.6, an intensity of 0.3 gives 0.25, a quarter of the way to
            // the later colour.
            const float t = span > 0.0f ? (intensity - from.Time) / span : 1.0f;
            return from.Color + (to.Color - from.Color) * t;
        }
    }
    return _bloodGradient.back().Color;
}

} // namespace Morvik
