#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

/// A way of shading UI pixels, for effects. Its source is a GLSL ES 3.00 function
///     vec4 Shade(vec4 texel, vec4 color, vec2 uv, vec2 uv1)
/// that gets the texture's colour (already white-with-coverage for glyphs, already grey for greyscale images), the
/// vertex colour and both texture coordinates. Graphics name their material; a change of material breaks a batch.
class CUiMaterial final
{
public:
    CUiMaterial(std::string name, std::string shadeSource) : _name(std::move(name)), _shadeSource(std::move(shadeSource)) {}

    const std::string& Name() const { return _name; }
    const std::string& ShadeSource() const { return _shadeSource; }

    /// Adds or replaces a named material.
    static std::shared_ptr<const CUiMaterial> Register(std::string name, std::string shadeSource);
    /// The named material, or null (an empty name is the default material, which is null too).
    static std::shared_ptr<const CUiMaterial> Find(std::string_view name);

private:
    std::string _name;
    std::string _shadeSource;
};

} // namespace Platform
