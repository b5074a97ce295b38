#pragma once

#include "platform/ui/graphics/UiImage.h"

namespace Morvik
{

/// A UI ring of a given radius and thickness: a solid band with soft edges inside a glow that fades to nothing.
class CRingImage final : public Platform::CUiImage
{
public:
    static constexpr int SegmentCount = 64;
    static constexpr int VertsPerSpoke = 6;

    /// Rebuilds the ring only when either value really changed.
    void SetRing(float radius, float thickness);
    float Radius() const { return _radius; }
    float Thickness() const { return _thickness; }

protected:
    void PopulateMesh(Platform::CUiMesh& mesh) override;

private:
    float _edgeSoftness = 0.5f;
    float _glowWidth = 8.0f;
    float _glowAlpha = 0.5f;
    float _thickness = 6.0f;
    float _radius = 120.0f;

    AUTHORED_FIELDS_EXTEND(CRingImage, Platform::CUiImage, _edgeSoftness, _glowWidth, _glowAlpha, _thickness, _radius)
};

} // namespace Morvik
