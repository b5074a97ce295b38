#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Platform
{

/// The sun: a directional light shining along its object's forward, with the ambient light of the scene.
/// A camera is lit by the first enabled light of its own scene (or of any scene when its own has none).
class CLight final : public CComponent
{
public:
    ~CLight() override;

    vec3 Color() const { return _color; }
    void SetColor(vec3 color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    vec3 Ambient() const { return _ambient; }
    void SetAmbient(vec3 ambient) { _ambient = ambient; }
    bool CastsShadows() const { return _shadows; }
    void SetCastShadows(bool cast) { _shadows = cast; }
    /// How dark a full shadow is, 0 (none) to 1 (black but for the ambient light).
    float ShadowStrength() const { return _shadowStrength; }
    /// The direction light travels in, in world space.
    vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    vec3 _color{1, 0.96f, 0.88f};
    float _intensity = 1;
    vec3 _ambient{0.42f, 0.46f, 0.52f};
    bool _shadows = true;
    float _shadowStrength = 0.65f;

    AUTHORED_FIELDS(CLight, _color, _intensity, _ambient, _shadows, _shadowStrength)
};

} // namespace Platform
