/*
 * Builds the triangle lists that graphics draw, appending vertices and indices to flat arrays and
 * counting each triangle into the last section. UseTexture therefore has to come before the
 * triangles it is meant for. AddRect goes through AddQuad, and that through AddVertex and
 * AddTriangle, which keeps the section counts in step with the indices.
 */
#include "platform/ui/graphics/UiMesh.h"

namespace Platform
{

void CUiMesh::Clear()
{
    Vertices.clear();
    Indices.clear();
    Sections.clear();
}

void CUiMesh::UseTexture(const std::shared_ptr<CUiTexture>& texture)
{
    if (!Sections.empty() && Sections.back().Texture == texture)
    {
        return;
    }
    // A section that has no triangles yet just takes the new texture, so switching twice in a row
    // leaves no empty run behind.
    if (!Sections.empty() && Sections.back().IndexCount == 0)
    {
        Sections.back().Texture = texture;
        return;
    }
    Sections.push_back({texture, static_cast<std::uint32_t>(Indices.size()), 0});
}

std::uint32_t CUiMesh::AddVertex(const SUiVertex& vertex)
{
    Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void CUiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    if (Sections.empty())
    {
        Sections.push_back({nullptr, static_cast<std::uint32_t>(Indices.size()), 0});
    }
    Indices.push_back(a);
    Indices.push_back(b);
    Indices.push_back(c);
    Sections.back().IndexCount += 3;
}

std::uint32_t CUiMesh::AddQuad(const SUiVertex& bottomLeft, const SUiVertex& topLeft, const SUiVertex& topRight,
                               const SUiVertex& bottomRight)
{
    std::uint32_t first = AddVertex(bottomLeft);
    AddVertex(topLeft);
    AddVertex(topRight);
    AddVertex(bottomRight);
    // With first = 4 the triangles are 4, 5, 6 and 6, 7, 4, sharing the bottom left to top right
    // diagonal.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
    return first;
}

std::uint32_t CUiMesh::AddRect(const SRect& rect, vec4 uv, const SColor& color, float grey)
{
    vec2 low = rect.Min;
    vec2 high = rect.Max();
    // Uv1 runs from 0 to 1 across the rectangle, whatever part of the texture uv selects.
    return AddQuad({low, {uv.x, uv.y}, color, {0, 0}, grey}, {{low.x, high.y}, {uv.x, uv.w}, color, {0, 1}, grey},
                   {high, {uv.z, uv.w}, color, {1, 1}, grey}, {{high.x, low.y}, {uv.z, uv.y}, color, {1, 0}, grey});
}

SRect CUiMesh::Bounds() const
{
    if (Vertices.empty())
    {
        return {};
    }
    vec2 low = Vertices.front().Position;
    vec2 high = low;
    for (const auto& vertex : Vertices)
    {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    return SRect::FromMinMax(low, high);
}

} // namespace Platform
