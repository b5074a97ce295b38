/*
 * Turns a quality level into the settings the renderer reads, and raises Changed whenever the
 * level or the settings are set. Values are stored before the signal, so listeners read the new
 * ones.
 */
#include "platform/render/GraphicsQuality.h"

#include "platform/render/resources/Gpu.h"

namespace Platform
{

CGraphicsQuality::CGraphicsQuality(EGraphicsQuality level) : _deviceLevel(level), _level(level), _settings(Preset(level)) {}

EGraphicsQuality CGraphicsQuality::Detect(std::string_view rendererName)
{
    return CGpu::IsSoftwareRenderer(rendererName) ? EGraphicsQuality::Low : EGraphicsQuality::High;
}

SGraphicsSettings CGraphicsQuality::Preset(EGraphicsQuality level)
{
    // Starts from the struct's defaults, which are the High preset; the other levels write just
    // what differs. Medium's 0.75 scale, for instance, means a picture 810 pixels wide.
    SGraphicsSettings settings;
    switch (level)
    {
    case EGraphicsQuality::Low:
        // A 540-pixel-wide picture, no shadow pass (it would draw every caster twice), coarser levels sooner.
        settings.RenderScale = 0.5f;
        settings.Shadows = false;
        settings.ShadowMapSize = 0;
        settings.LodBias = 0.5f;
        settings.MaxLodLevel = 1;
        settings.BoneInfluences = 2;
        settings.PostProcessing = false;
        settings.VertexFog = true;
        break;
    case EGraphicsQuality::Medium:
        settings.RenderScale = 0.75f;
        settings.ShadowMapSize = 1024;
        settings.ShadowDistance = 40;
        settings.LodBias = 0.8f;
        settings.MaxLodLevel = 0;
        settings.BoneInfluences = 2;
        break;
    case EGraphicsQuality::High:
        break;
    }
    return settings;
}

void CGraphicsQuality::SetLevel(EGraphicsQuality level)
{
    _level = level;
    // Replaces the whole set, so earlier overrides from SetSettings are lost.
    _settings = Preset(level);
    Changed();
}

void CGraphicsQuality::SetSettings(const SGraphicsSettings& settings)
{
    _settings = settings;
    Changed();
}

} // namespace Platform
