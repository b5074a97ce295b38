#pragma once

#include "platform/math/Math.h"

namespace Platform
{

class CCamera;

/// The sun's shadow map: a depth picture of the casters seen from the sun, fitted around the near part of a
/// camera's view (up to the quality's shadow distance) and snapped to whole texels so that shadows hold still while
/// the view turns.
class CShadowMap final
{
public:
    ~CShadowMap();

    /// The sun's view and projection around the first `distance` units of the camera's view.
    static mat4 Fit(const CCamera& camera, vec3 sunDirection, float distance, int size);
    /// From world space to shadow-map coordinates: x, y, depth in 0..1.
    static mat4 ToTextureSpace(const mat4& lightViewProjection);

    /// Binds the map (made or resized to size x size) as the target and clears it.
    void Begin(int size);
    int Size() const { return _size; }
    /// The depth texture, for the shaders that receive shadows.
    unsigned int Texture() const { return _texture; }

private:
    int _size = 0;
    unsigned int _texture = 0;
    unsigned int _framebuffer = 0;
};

} // namespace Platform
