#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Platform
{

class CTexture;

/// A mark laid on a surface, such as a bullet's impact: a quad in its object's XY plane, seen from the side its
/// forward points away from (place it with forward into the surface, at the hit point). Drawn over opaque surfaces,
/// blended, a little towards the viewer so it never fights the surface. Without a texture it is a soft round spot.
class CDecal final : public CComponent
{
public:
    ~CDecal() override;

    vec4 Color() const { return _color; }
    void SetColor(vec4 color) { _color = color; }
    /// Width and height in units, before the object's scale.
    vec2 Size() const { return _size; }
    void SetSize(vec2 size) { _size = size; }
    /// A texture below the content folder ("textures/impact.png"), loaded by the renderer.
    const std::string& TexturePath() const { return _texture; }
    const std::shared_ptr<CTexture>& Texture() const { return _loaded; }
    void SetTexture(std::shared_ptr<CTexture> texture) { _loaded = std::move(texture); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _texture;
    vec4 _color{0.08f, 0.07f, 0.06f, 0.85f};
    vec2 _size{0.25f, 0.25f};
    std::shared_ptr<CTexture> _loaded;

    AUTHORED_FIELDS(CDecal, _texture, _color, _size)
};

} // namespace Platform
