#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform
{

using u16vec4 = glm::u16vec4;

/// The vertex attributes' fixed locations, shared by the mesh and every shader.
enum EVertexAttribute : unsigned int
{
    VertexPosition = 0,
    VertexNormal = 1,
    VertexColor = 2,
    VertexUv = 3,
    VertexJoints = 4,
    VertexWeights = 5,
    VertexOutlineNormal = 6,
};

/// A mesh's vertices and triangles in memory. Normals, colours and texture coordinates may be left empty
/// (flat normals are then made, colours are white, coordinates zero); joints and weights go together.
struct SMeshData
{
    std::vector<vec3> Positions;
    std::vector<vec3> Normals;
    std::vector<vec4> Colors;
    std::vector<vec2> Uvs;
    std::vector<u16vec4> Joints;
    std::vector<vec4> Weights;
    /// Three a triangle, counter-clockwise seen from the front.
    std::vector<std::uint32_t> Indices;
};

/// One level of detail: a run of the index buffer, used while the mesh covers at least MinScreenHeight
/// of the view's height.
struct SMeshLod
{
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    float MinScreenHeight = 0;
};

/// How levels of detail are made: each level keeps about Reduction of the triangles of the one before, while the
/// simplifier's error stays below MaxError (relative to the mesh's size). Level i is drawn while the mesh covers
/// at least ScreenHeights[i] of the view's height; the last level is drawn below that.
struct SLodOptions
{
    int MaxLevels = 3;
    float Reduction = 0.5f;
    float MaxError = 0.05f;
    std::vector<float> ScreenHeights{0.3f, 0.12f};
    /// Meshes with fewer triangles keep one level.
    int MinTriangles = 48;
    /// A still mesh of more than twice PartTriangles that reaches further than twice PartSize across (a level's
    /// scenery) is split into parts of about PartTriangles, or PartSize across, each culled and given its level on
    /// its own; as one piece it would always be drawn whole, and at its full level, from inside it.
    int PartTriangles = 2500;
    float PartSize = 30;
};

/// A perspective view of a mesh, as its own space sees it: enough to tell which of its triangles the view can show.
/// A triangle is shown only when the eye is on its front side, and only when it covers a pixel's centre.
struct SMeshView
{
    /// The eye, in the mesh's space.
    vec3 Eye{0};
    /// From the mesh's space to clip space.
    mat4 ToClip{1};
    /// The viewport's size; zero keeps triangles however small.
    vec2 Pixels{0};
    /// Pixels across a unit at one unit's depth, the larger of the view's two ways.
    float PixelsAtUnitDepth = 0;
    /// The largest scale of the mesh's transform: a unit of the mesh in the world's units.
    float Scale = 1;
};

/// A piece of a split mesh: the box around its triangles and its levels of detail, runs of the same index buffer
/// as the whole mesh's.
struct SMeshPart
{
    SBounds Bounds;
    std::vector<SMeshLod> Lods;
};

/// The level to draw of these at a screen height, scaled by the bias and never finer than minLevel.
std::size_t SelectLevel(std::span<const SMeshLod> lods, float screenHeight, float bias, int minLevel);

/// A mesh: vertices, triangles and levels of detail, kept in memory (for merging and bounds) and uploaded to the
/// GPU on first draw. Shared by every renderer that shows it.
class CMesh final
{
public:
    explicit CMesh(SMeshData data, std::string name = {});
    ~CMesh();
    CMesh(const CMesh&) = delete;
    CMesh& operator=(const CMesh&) = delete;

    const std::string& Name() const { return _name; }
    const SMeshData& Data() const { return _data; }
    const SBounds& Bounds() const { return _bounds; }
    bool IsSkinned() const { return !_data.Joints.empty(); }
    int TriangleCount(std::size_t lod = 0) const { return static_cast<int>(_lods.at(lod).IndexCount / 3); }

    /// Replaces the levels of detail with simplified ones; the first stays the full mesh. A large still mesh is split
    /// into parts as it goes (see SLodOptions), whose seams every level keeps, so that parts at different levels meet.
    void GenerateLods(const SLodOptions& options = {});
    const std::vector<SMeshLod>& Lods() const { return _lods; }
    /// The parts of a split mesh; empty for one drawn whole. Level i of the whole mesh is every part's level i.
    const std::vector<SMeshPart>& Parts() const { return _parts; }
    /// The indices of one level.
    std::span<const std::uint32_t> LodIndices(std::size_t level) const;
    /// Keeps, of the triangles in a run of the levels' indices (a level of a part), those a view may show, appending
    /// their indices to visible; returns how many indices it added. Only a split mesh knows its triangles' planes and
    /// sizes: any other keeps the whole run. With largest, also gives the farthest any kept triangle's corner lies from
    /// its centre, in the world's units (infinity for a mesh that does not know).
    std::uint32_t AppendVisible(std::uint32_t first, std::uint32_t count, const SMeshView& view, std::vector<std::uint32_t>& visible,
                                float* largest = nullptr) const;
    /// Whether AppendVisible can leave triangles out.
    bool KnowsFacing() const { return !_facePlanes.empty(); }
    /// The buffer the mesh's own indices live in once uploaded, which its vertex array draws from.
    unsigned int IndexBuffer() const { return _indexBuffer; }
    /// Sets levels made elsewhere (a merged batch: every member at its own level i); the first must be the full mesh.
    /// lodRadius is the size the levels are chosen by, when that is not the whole mesh's.
    void SetLods(const std::vector<std::vector<std::uint32_t>>& levels, const std::vector<float>& screenHeights, float lodRadius);
    /// The radius levels of detail are chosen by; 0 means the mesh's bounds.
    float LodRadius() const { return _lodRadius; }
    /// The level to draw at a screen height (the mesh's bounding sphere over the view's height), scaled by the
    /// quality's bias and never finer than minLevel.
    std::size_t SelectLod(float screenHeight, float bias, int minLevel) const;

    /// The skin's inverse bind matrices, one per joint, for a skinned mesh.
    std::vector<mat4> InverseBindMatrices;

    /// A mesh of its own with the same vertices, levels and skin, for a renderer that changes its vertex colours.
    std::shared_ptr<CMesh> Clone(std::string name = {}) const;
    /// Replaces the vertex colours, one per vertex; the next draw uploads them.
    void SetColors(std::span<const vec4> colors);

    /// Binds the vertex array for drawing, uploading first when needed.
    void Bind();
    /// Adds normals averaged over every corner at one position, which outlines push out along without cracks.
    void EnsureOutlineNormals();

private:
    void Upload();
    void UploadVertices();

    std::string _name;
    SMeshData _data;
    SBounds _bounds;
    std::vector<SMeshLod> _lods;
    std::vector<SMeshPart> _parts;
    /// Every level's indices, one after another, once levels exist.
    std::vector<std::uint32_t> _lodIndices;
    /// One plane a triangle of _lodIndices, for a split mesh: its front normal (unit length) and that normal's
    /// distance from the origin along itself.
    std::vector<vec4> _facePlanes;
    /// For the same triangles, the centre of their corners and the distance from it to the farthest corner.
    std::vector<vec4> _faceSpheres;
    float _lodRadius = 0;
    unsigned int _vertexArray = 0;
    unsigned int _vertexBuffer = 0;
    unsigned int _indexBuffer = 0;
    unsigned int _outlineBuffer = 0;
    bool _indicesDirty = true;
    bool _verticesDirty = false;
};

} // namespace Platform
