#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace Platform
{

class CUiTexture;

/// A vertex of a UI mesh, in the graphic's own pivot-relative units.
struct SUiVertex
{
    vec2 Position{0};
    vec2 Uv{0};
    SColor Color;
    /// A second coordinate for effects that span the whole graphic.
    vec2 Uv1{0};
    /// 1 draws the texture in greys.
    float Grey = 0;
    /// A direction some effects give every vertex; the batch's own shading does not read it.
    vec4 Tangent{0};
};

/// A run of a mesh's triangles that use one texture (null: plain white).
struct SUiMeshSection
{
    std::shared_ptr<CUiTexture> Texture;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

/// The triangles a graphic draws, in its own space. Text with inline icons uses two textures, so a mesh is a list
/// of sections; most have one.
class CUiMesh final
{
public:
    std::vector<SUiVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<SUiMeshSection> Sections;

    void Clear();
    /// Starts a new section when the texture differs from the current one.
    void UseTexture(const std::shared_ptr<CUiTexture>& texture);
    std::uint32_t AddVertex(const SUiVertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four vertices, bottom left, top left, top right, bottom right; returns the first one's index.
    std::uint32_t AddQuad(const SUiVertex& bottomLeft, const SUiVertex& topLeft, const SUiVertex& topRight, const SUiVertex& bottomRight);
    /// An axis-aligned quad with a UV rectangle (u0, v0 at the bottom left; u1, v1 at the top right).
    std::uint32_t AddRect(const SRect& rect, vec4 uv, const SColor& color, float grey = 0);
    /// The smallest rectangle around every vertex; empty for an empty mesh.
    SRect Bounds() const;
};

} // namespace Platform
