#pragma once

#include "platform/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace OrvaneEngine
{

using Platform::mat4;
using Platform::vec2;
using Platform::vec3;
using Platform::vec4;

/// Up to four bones that move a vertex, with their weights (summing to 1).
struct SKitSkin
{
    glm::u16vec4 Joints{0};
    vec4 Weights{1, 0, 0, 0};

    static SKitSkin Rigid(int joint) { return {glm::u16vec4(static_cast<std::uint16_t>(joint), 0, 0, 0), vec4(1, 0, 0, 0)}; }
    bool operator==(const SKitSkin&) const = default;
};

/// A flat-shaded mesh being built from parts: every triangle has corners of its own, so each facet keeps its
/// normal and its colour. Colours are linear albedo until the light baker turns them into lit colours.
class CKitMesh final
{
public:
    struct SVertex
    {
        vec3 Position;
        vec3 Normal;
        vec4 Color;
        SKitSkin Skin;
        /// Whether the facet shades others when light is baked; thin things (cables) would only blot walls.
        bool CastsShadow = true;
    };

    const std::vector<SVertex>& Vertices() const { return _vertices; }
    std::vector<SVertex>& Vertices() { return _vertices; }
    std::size_t TriangleCount() const { return _vertices.size() / 3; }
    bool IsEmpty() const { return _vertices.empty(); }

    /// The colour and skin that triangles added from now on take.
    void SetColor(vec4 color) { _color = color; }
    void SetColor(vec3 color) { _color = vec4(color, 1); }
    vec4 Color() const { return _color; }
    void SetSkin(SKitSkin skin) { _skin = skin; }

    /// A triangle counter-clockwise seen from the front; degenerate ones are dropped.
    void AddTriangle(vec3 a, vec3 b, vec3 c);
    /// A flat quad a-b-c-d counter-clockwise seen from the front, as two triangles split along its shorter diagonal.
    void AddQuad(vec3 a, vec3 b, vec3 c, vec3 d);
    /// The same quad turned so that its front faces the given way.
    void AddQuadFacing(vec3 a, vec3 b, vec3 c, vec3 d, vec3 facing);
    /// A planar polygon counter-clockwise seen from the front; concave ones are triangulated by ear clipping.
    void AddPolygon(std::span<const vec3> points);

    /// Appends another mesh moved by a transform (mirroring transforms turn the triangles back over).
    void Append(const CKitMesh& other, const mat4& transform = mat4(1));
    void Transform(const mat4& transform);
    /// Splits triangles wider than the limit both ways until no edge is longer, so baked light has corners to vary
    /// across.
    void Subdivide(float maxEdge);
    /// Multiplies each facet's colour by a brightness drawn per facet, for a hand-painted look.
    void JitterColors(float amount, std::uint64_t seed);
    /// Gives every vertex the same bone weights.
    void SetAllSkins(SKitSkin skin);
    void SetCastsShadows(bool casts);

    vec3 BoundsMin() const;
    vec3 BoundsMax() const;

private:
    std::vector<SVertex> _vertices;
    vec4 _color{1};
    SKitSkin _skin;
};

} // namespace OrvaneEngine
