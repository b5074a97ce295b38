/*
 * Builds a flat ring as 64 segments between spokes of six vertices, shaded from clear through glow
 * to solid and back. SetRing stores the shape and marks the vertices dirty, and PopulateMesh works
 * the mesh out again from the stored fields.
 */
#include "game/ui/gameplay/hostages/RingImage.h"

#include "platform/content/Template.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Morvik
{

REGISTER_COMPONENT(CRingImage);

void CRingImage::SetRing(float radius, float thickness)
{
    constexpr float Epsilon = 1e-5f;
    // A skipped call leaves the stored values alone, so a slow drift adds up until it passes
    // Epsilon.
    if (std::abs(radius - _radius) <= Epsilon && std::abs(thickness - _thickness) <= Epsilon)
    {
        return;
    }
    _radius = radius;
    _thickness = thickness;
    SetVerticesDirty();
}

void CRingImage::PopulateMesh(Platform::CUiMesh& mesh)
{
    mesh.Clear();
    // A ring without radius or thickness leaves the mesh empty.
    if (_radius <= 0 || _thickness <= 0)
    {
        return;
    }
    const float half = _thickness / 2;
    const float softness = half * std::clamp(_edgeSoftness, 0.0f, 1.0f);
    const float coreInner = std::max(0.0f, _radius - half);
    const float coreOuter = _radius + half;
    // Radius 120, thickness 6, softness 0.5 and glow 8 give 109, 117, 118.5, 121.5, 123 and 131.
    const std::array<float, VertsPerSpoke> radii{std::max(0.0f, coreInner - _glowWidth),
                                                 coreInner,
                                                 coreInner + softness,
                                                 _radius + half - softness,
                                                 coreOuter,
                                                 coreOuter + _glowWidth};
    // The canvas multiplies the mesh by the graphic's colour, so the vertices carry only the band's shape.
    const Platform::SColor solid = Platform::SColor::White();
    const Platform::SColor glow = solid.WithAlpha(_glowAlpha);
    const Platform::SColor clear = solid.WithAlpha(0);
    // Matched to the radii by index, so both arrays must keep the same order.
    const std::array<Platform::SColor, VertsPerSpoke> colors{clear, glow, solid, solid, glow, clear};

    // The extra spoke repeats the first angle, so the last segment needs no wrap-around.
    for (int spoke = 0; spoke <= SegmentCount; ++spoke)
    {
        const float angle = static_cast<float>(spoke) * 2.0f * std::numbers::pi_v<float> / SegmentCount;
        const Platform::vec2 direction(std::cos(angle), std::sin(angle));
        for (int ring = 0; ring < VertsPerSpoke; ++ring)
        {
            Platform::SUiVertex vertex;
            vertex.Position = direction * radii[static_cast<std::size_t>(ring)];
            vertex.Color = colors[static_cast<std::size_t>(ring)];
            mesh.AddVertex(vertex);
        }
    }
    for (int segment = 0; segment < SegmentCount; ++segment)
    {
        for (int band = 0; band < VertsPerSpoke - 1; ++band)
        {
            const auto k = static_cast<std::uint32_t>(VertsPerSpoke * segment + band);
            // The 6 is VertsPerSpoke, the step to the same ring on the next spoke. Segment 1, band
            // 2 gives k = 8 and joins 8, 14, 15 and 9.
            mesh.AddTriangle(k, k + 6, k + 7);
            mesh.AddTriangle(k + 7, k + 1, k);
        }
    }
}

} // namespace Morvik
