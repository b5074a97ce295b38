#pragma once

#include <memory>
#include <string_view>

namespace Platform
{

class CTexture;

/// Values that one pass publishes for every shader drawn after it in the frame: the mirrored picture that water
/// shows, the ground plane's height. Names are the ones the shaders are written against.
class CShaderGlobals final
{
public:
    static constexpr std::string_view PlanarReflectionTexture = "_PlanarReflectionsTexture";
    static constexpr std::string_view GroundPlaneHeight = "_GroundPlaneHeight";
    static constexpr std::string_view GroundPlaneFadeLength = "_GroundPlaneFadeLength";
    static constexpr std::string_view PlaneHeight = "_PlaneHeight";
    static constexpr std::string_view PlanarShadowTexture = "_PlanarShadowTexture";
    static constexpr std::string_view PlanarShadowIntensity = "_PlanarShadowIntensity";
    /// Seconds of unscaled time since start, so that shader animations (water ripples) run on while the game is
    /// paused or slowed.
    static constexpr std::string_view UnscaledTime = "_UnscaledTime";

    static void SetFloat(std::string_view name, float value);
    /// The value last set, or the fallback.
    static float Float(std::string_view name, float fallback = 0);
    /// Null clears it.
    static void SetTexture(std::string_view name, std::shared_ptr<CTexture> texture);
    static std::shared_ptr<CTexture> Texture(std::string_view name);
    /// Forgets everything (a renderer that goes takes its textures with it).
    static void Clear();
};

} // namespace Platform
