#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"

#include <string_view>

namespace Platform
{

enum class EGraphicsQuality
{
    Low,
    Medium,
    High,
};
ENUM_NAMES(EGraphicsQuality, Low, Medium, High)

/// What the renderer does at a quality level. The presets fill it; the game may set any of it.
struct SGraphicsSettings
{
    /// Width of the 3D picture as a fraction of a 1080-pixel-wide screen; never more than the window's own pixels.
    /// The UI is always drawn at full size.
    float RenderScale = 1;
    /// A shadow map for the sun.
    bool Shadows = true;
    int ShadowMapSize = 2048;
    /// How far from the camera shadows reach, in units.
    float ShadowDistance = 60;
    /// Scales each mesh's screen size before its level of detail is chosen: below 1 switches to coarser levels sooner.
    float LodBias = 1;
    /// The finest level of detail drawn: 1 never draws a mesh's full level when it has a coarser one.
    int MaxLodLevel = 0;
    /// A mesh that covers at least this share of the view's height (before the bias) is drawn at its full level
    /// whatever the bias and the cap: right in front of the eye (the rifle in the hands, the bullet the kill camera
    /// follows, the perch) a simplified mesh shows its dents, and there are only a few such meshes.
    float FullDetailScreenHeight = 0.8f;
    /// Bones that move a vertex: 2 or 4.
    int BoneInfluences = 4;
    /// Whether the post-processing chain (colour grade, vignette) runs.
    bool PostProcessing = true;
    /// Whether the environment's fog is drawn; a mirrored view for a reflection goes without.
    bool Fog = true;
    /// Whether the fog of small triangles is worked out at their corners rather than at each pixel: the haze changes
    /// slowly with distance, so across a small facet it looks the same, for a fraction of the pixels' work.
    bool VertexFog = false;
};

/// The graphics quality the renderer reads each frame: a level and the settings it stands for.
/// A software renderer counts as a weak GPU, so Detect gives Low there.
class CGraphicsQuality final : public CLifetimeOwner
{
public:
    explicit CGraphicsQuality(EGraphicsQuality level = EGraphicsQuality::High);

    /// Low on Mesa's software rasterisers (llvmpipe, softpipe), High on any other GPU.
    static EGraphicsQuality Detect(std::string_view rendererName);
    static SGraphicsSettings Preset(EGraphicsQuality level);

    EGraphicsQuality Level() const { return _level; }
    /// The level it was made with, which the device was found to be: kept whatever level is set since.
    EGraphicsQuality DeviceLevel() const { return _deviceLevel; }
    /// Sets the level and its preset settings.
    void SetLevel(EGraphicsQuality level);
    const SGraphicsSettings& Settings() const { return _settings; }
    /// Overrides the settings while keeping the level's name.
    void SetSettings(const SGraphicsSettings& settings);

    /// After any change of level or settings.
    CSignal<> Changed;

private:
    EGraphicsQuality _deviceLevel;
    EGraphicsQuality _level;
    SGraphicsSettings _settings;
};

} // namespace Platform
