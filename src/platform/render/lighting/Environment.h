#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Platform
{

/// A scene's air and sky: distance fog and the graded sky that cameras clearing to Sky draw behind everything.
/// The sky runs from the ground colour below the horizon through the horizon colour to the zenith colour, with
/// a glow around the sun. Fog of the horizon's colour puts far things in haze; a density of 0 turns it off.
/// A camera uses the first enabled environment of its own scene (or of any scene when its own has none).
class CEnvironment final : public CComponent
{
public:
    ~CEnvironment() override;

    vec3 FogColor() const { return _fogColor; }
    void SetFogColor(vec3 color) { _fogColor = color; }
    /// Per unit of distance: 0.01 leaves about 60% of the colour at 100 units (exponential squared).
    float FogDensity() const { return _fogDensity; }
    void SetFogDensity(float density) { _fogDensity = density; }
    vec3 HorizonColor() const { return _horizonColor; }
    vec3 ZenithColor() const { return _zenithColor; }
    vec3 GroundColor() const { return _groundColor; }
    void SetSky(vec3 horizon, vec3 zenith, vec3 ground);
    vec3 SunGlowColor() const { return _sunGlowColor; }
    /// 0 hides the glow; 1 spreads it wide.
    float SunGlowSize() const { return _sunGlowSize; }
    void SetSunGlow(vec3 color, float size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    vec3 _fogColor{0.72f, 0.78f, 0.84f};
    float _fogDensity = 0.008f;
    vec3 _horizonColor{0.76f, 0.82f, 0.88f};
    vec3 _zenithColor{0.28f, 0.46f, 0.72f};
    vec3 _groundColor{0.46f, 0.44f, 0.40f};
    vec3 _sunGlowColor{1.0f, 0.86f, 0.62f};
    float _sunGlowSize = 0.35f;

    AUTHORED_FIELDS(CEnvironment, _fogColor, _fogDensity, _horizonColor, _zenithColor, _groundColor, _sunGlowColor, _sunGlowSize)
};

} // namespace Platform
