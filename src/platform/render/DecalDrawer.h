#pragma once

#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{

class CCamera;
class CDecal;
class CRenderAssets;
class CShaderProgram;
class CTexture;

/// Draws the enabled decals that a camera sees as flat quads laid a hair off their surfaces, blended over what is
/// drawn already; one draw for each texture. A decal without a texture shows a soft round spot.
class CDecalDrawer final
{
public:
    CDecalDrawer() = default;
    CDecalDrawer(const CDecalDrawer&) = delete;
    CDecalDrawer& operator=(const CDecalDrawer&) = delete;
    ~CDecalDrawer();

    /// Draws the decals in view under the camera's fog; returns the program it left in use, null when none was in view.
    CShaderProgram* Draw(const CCamera& camera, CRenderAssets& assets, vec3 cameraPosition, vec4 fog);

private:
    struct SVertex
    {
        vec3 Position;
        std::uint8_t Color[4];
        vec2 Uv;
    };
    struct SVisible
    {
        const CTexture* Texture;
        const CDecal* Decal;
        std::uint32_t Order;
    };

    std::vector<SVisible> _visible;
    std::vector<SVertex> _vertices;
    std::shared_ptr<CTexture> _spot;
    unsigned int _array = 0;
    unsigned int _buffer = 0;
};

} // namespace Platform
