#include "platform/render/resources/Mesh.h"

#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>
#include <meshoptimizer.h>

#include <array>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace Platform
{

namespace
{

/// How far behind a triangle's plane, in the mesh's units, an eye may stand and still have it kept as facing it.
constexpr float FacingMargin = 0.01f;
/// Triangles reaching less than this many pixels from their centre are checked for a pixel centre they cover.
constexpr float SmallTrianglePixels = 2.0f;
/// How far, in pixels, a pixel's centre may lie outside a triangle's box on screen and still count as covered: well
/// over what the drawing's rounding of corners to a fraction of a pixel and its own sums could move it.
constexpr float PixelCentreMargin = 1.0f / 16.0f;

/// Whether the box of a triangle on screen holds a pixel's centre (or nearly does); a triangle that reaches behind
/// the eye counts as covering one.
bool CoversPixelCentre(const SMeshView& view, std::array<vec3, 3> corners)
{
    vec2 low(std::numeric_limits<float>::max());
    vec2 high(std::numeric_limits<float>::lowest());
    for (vec3 corner : corners)
    {
        vec4 clip = view.ToClip * vec4(corner, 1);
        if (clip.w <= 0)
        {
            return true;
        }
        vec2 pixel = (vec2(clip) / clip.w * 0.5f + 0.5f) * view.Pixels;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Centres stand at whole pixels and a half: is there one between low and high, either way?
    vec2 firstCentre = glm::ceil(low - 0.5f - PixelCentreMargin);
    vec2 lastCentre = glm::floor(high - 0.5f + PixelCentreMargin);
    return firstCentre.x <= lastCentre.x && firstCentre.y <= lastCentre.y;
}

/// The interleaved layout on the GPU: 44 bytes a vertex.
struct SGpuVertex
{
    float Position[3];
    float Normal[3];
    std::uint8_t Color[4];
    float Uv[2];
    std::uint8_t Joints[4];
    std::uint8_t Weights[4];
};
static_assert(sizeof(SGpuVertex) == 44);

std::uint8_t UnitToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

/// For each vertex, the first vertex at the same position: simplification and outlines treat them as one.
std::vector<std::uint32_t> WeldByPosition(const std::vector<vec3>& positions, std::size_t& uniqueCount)
{
    std::vector<unsigned int> remap(positions.size());
    uniqueCount = meshopt_generateVertexRemap(remap.data(), nullptr, positions.size(), positions.data(), positions.size(), sizeof(vec3));
    return remap;
}

/// Orders the triangles into parts and gives where each part ends: a run is halved across the middle of its
/// triangles' centres along the longer side of their box over the ground, until it holds PartTriangles or reaches
/// less than PartSize across. Dense streets so end in small parts and open ground in large ones. Within a part the
/// triangles keep the mesh's order, whose neighbours share vertices.
std::vector<std::size_t> SplitTriangles(const std::vector<vec3>& positions, const std::vector<std::uint32_t>& indices,
                                        std::vector<std::uint32_t>& triangles, const SLodOptions& options)
{
    std::vector<vec3> centres(triangles.size());
    for (std::size_t t = 0; t < centres.size(); ++t)
    {
        centres[t] = (positions[indices[t * 3]] + positions[indices[t * 3 + 1]] + positions[indices[t * 3 + 2]]) / 3.0f;
    }
    std::vector<std::size_t> ends;
    auto split = [&](auto& self, std::size_t begin, std::size_t end) -> void
    {
        auto first = triangles.begin() + static_cast<std::ptrdiff_t>(begin);
        auto last = triangles.begin() + static_cast<std::ptrdiff_t>(end);
        SBounds box(centres[*first], vec3(0));
        std::for_each(first, last, [&](std::uint32_t t) { box.Encapsulate(centres[t]); });
        int axis = box.Size().x >= box.Size().z ? 0 : 2;
        if (end - begin <= static_cast<std::size_t>(options.PartTriangles) || box.Size()[axis] < options.PartSize)
        {
            std::sort(first, last);
            ends.push_back(end);
            return;
        }
        // Both halves hold a triangle: the box's ends are centres.
        float middle = box.Center[axis];
        auto cut = std::partition(first, last, [&](std::uint32_t t) { return centres[t][axis] < middle; });
        auto at = static_cast<std::size_t>(cut - triangles.begin());
        self(self, begin, at);
        self(self, at, end);
    };
    split(split, 0, triangles.size());
    return ends;
}

void CopyVertex(const SMeshData& from, std::uint32_t index, SMeshData& to)
{
    to.Positions.push_back(from.Positions[index]);
    to.Normals.push_back(from.Normals[index]);
    to.Colors.push_back(from.Colors[index]);
    to.Uvs.push_back(from.Uvs[index]);
    if (!from.Joints.empty())
    {
        to.Joints.push_back(from.Joints[index]);
        to.Weights.push_back(from.Weights[index]);
    }
}

/// The vertices at each welded position, to turn a simplified triangle's corners back into vertices to draw.
class CCornerVertices
{
public:
    void Add(std::uint32_t welded, std::uint32_t vertex) { _byPosition.emplace_back(welded, vertex); }
    void Sort() { std::sort(_byPosition.begin(), _byPosition.end()); }

    /// Replaces welded corners by vertices. At a position where faces meet (a wall's foot on the ground) each vertex
    /// carries its own face's normal and baked colour: each corner takes the vertex that faces most as its triangle
    /// does, so that a simplified wall keeps the wall's colours.
    void Resolve(std::vector<std::uint32_t>& indices, const std::vector<vec3>& positions, const std::vector<vec3>& normals) const
    {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            vec3 a = positions[indices[i]];
            vec3 face = glm::cross(positions[indices[i + 2]] - a, positions[indices[i + 1]] - a);
            for (std::size_t k = 0; k < 3; ++k)
            {
                indices[i + k] = Closest(indices[i + k], face, normals);
            }
        }
    }

private:
    std::uint32_t Closest(std::uint32_t welded, vec3 face, const std::vector<vec3>& normals) const
    {
        auto first = std::lower_bound(_byPosition.begin(), _byPosition.end(), std::pair<std::uint32_t, std::uint32_t>(welded, 0));
        std::uint32_t best = first->second;
        float bestFacing = -std::numeric_limits<float>::infinity();
        for (auto at = first; at != _byPosition.end() && at->first == welded; ++at)
        {
            float facing = glm::dot(normals[at->second], face);
            if (facing > bestFacing)
            {
                best = at->second;
                bestFacing = facing;
            }
        }
        return best;
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> _byPosition;
};

} // namespace

CMesh::CMesh(SMeshData data, std::string name) : _name(std::move(name)), _data(std::move(data))
{
    std::size_t count = _data.Positions.size();
    auto sized = [count](std::size_t size) { return size == 0 || size == count; };
    if (_data.Indices.size() % 3 != 0)
    {
        throw CRenderError("mesh " + _name + " has an index count that is not a multiple of three");
    }
    if (!sized(_data.Normals.size()) || !sized(_data.Colors.size()) || !sized(_data.Uvs.size()) || !sized(_data.Joints.size()) ||
        _data.Joints.size() != _data.Weights.size())
    {
        throw CRenderError("mesh " + _name + " has attribute lists of different lengths");
    }
    for (std::uint32_t index : _data.Indices)
    {
        if (index >= count)
        {
            throw CRenderError("mesh " + _name + " has an index past its vertices");
        }
    }
    if (_data.Normals.empty())
    {
        _data.Normals.assign(count, vec3(0));
        for (std::size_t i = 0; i + 2 < _data.Indices.size(); i += 3)
        {
            vec3 a = _data.Positions[_data.Indices[i]];
            vec3 b = _data.Positions[_data.Indices[i + 1]];
            vec3 c = _data.Positions[_data.Indices[i + 2]];
            // Counter-clockwise from the front in a left-handed world: the front normal is (c - a) x (b - a).
            vec3 face = glm::cross(c - a, b - a);
            for (std::size_t k = 0; k < 3; ++k)
            {
                _data.Normals[_data.Indices[i + k]] += face;
            }
        }
        for (auto& normal : _data.Normals)
        {
            float length = glm::length(normal);
            normal = length > 0 ? normal / length : vec3(0, 1, 0);
        }
    }
    if (_data.Colors.empty())
    {
        _data.Colors.assign(count, vec4(1));
    }
    if (_data.Uvs.empty())
    {
        _data.Uvs.assign(count, vec2(0));
    }
    if (!_data.Positions.empty())
    {
        _bounds = SBounds(_data.Positions.front(), vec3(0));
    }
    for (vec3 position : _data.Positions)
    {
        _bounds.Encapsulate(position);
    }
    _lods.push_back(SMeshLod{0, static_cast<std::uint32_t>(_data.Indices.size()), 0});
}

CMesh::~CMesh()
{
    if (_vertexArray)
    {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
    if (_outlineBuffer)
    {
        glDeleteBuffers(1, &_outlineBuffer);
    }
}

void CMesh::GenerateLods(const SLodOptions& options)
{
    _lods.resize(1);
    _lods[0].MinScreenHeight = 0;
    _parts.clear();
    std::size_t full = _data.Indices.size();
    if (options.MaxLevels <= 1 || full / 3 < static_cast<std::size_t>(options.MinTriangles))
    {
        _indicesDirty = true;
        return;
    }
    // Faces of a flat-shaded mesh do not share vertices; welding by position lets the simplifier see one surface.
    std::size_t uniqueCount = 0;
    std::vector<std::uint32_t> remap = WeldByPosition(_data.Positions, uniqueCount);
    std::vector<vec3> uniquePositions(uniqueCount);
    for (std::size_t i = 0; i < _data.Positions.size(); ++i)
    {
        uniquePositions[remap[i]] = _data.Positions[i];
    }

    std::vector<std::uint32_t> triangles(full / 3);
    std::iota(triangles.begin(), triangles.end(), 0u);
    std::vector<std::size_t> ends{triangles.size()};
    bool split = !IsSkinned() && triangles.size() > 2 * static_cast<std::size_t>(options.PartTriangles) &&
                 std::max(_bounds.Size().x, _bounds.Size().z) > 2 * options.PartSize;
    if (split)
    {
        ends = SplitTriangles(_data.Positions, _data.Indices, triangles, options);
    }
    std::size_t partCount = ends.size();
    // A split mesh gets its vertices again, part by part, so that each part draws from a run of them of its own.
    SMeshData rebuilt;
    if (split)
    {
        rebuilt.Indices.reserve(full);
    }
    // Per part: its first level in the vertices drawn, the same over the welded ones, and each welded position's
    // vertices in the part.
    std::vector<std::vector<std::uint32_t>> original(partCount);
    std::vector<std::vector<std::uint32_t>> previous(partCount);
    std::vector<CCornerVertices> corners(partCount);
    std::vector<float> errors(partCount, options.MaxError);
    float meshSize = std::max({_bounds.Size().x, _bounds.Size().y, _bounds.Size().z});
    _parts.assign(split ? partCount : 0, SMeshPart{});
    for (std::size_t part = 0, begin = 0; part < partCount; begin = ends[part++])
    {
        std::unordered_map<std::uint32_t, std::uint32_t> copies;
        SBounds bounds(_data.Positions[_data.Indices[triangles[begin] * 3]], vec3(0));
        for (std::size_t t = begin; t < ends[part]; ++t)
        {
            for (std::size_t k = 0; k < 3; ++k)
            {
                std::uint32_t index = _data.Indices[triangles[t] * 3 + k];
                std::uint32_t drawn = index;
                if (split)
                {
                    auto [found, added] = copies.try_emplace(index, static_cast<std::uint32_t>(rebuilt.Positions.size()));
                    if (added)
                    {
                        CopyVertex(_data, index, rebuilt);
                        corners[part].Add(remap[index], found->second);
                    }
                    drawn = found->second;
                }
                original[part].push_back(drawn);
                previous[part].push_back(remap[index]);
                bounds.Encapsulate(_data.Positions[index]);
            }
        }
        if (split)
        {
            _parts[part].Bounds = bounds;
            // The simplifier's error is relative to every vertex it is given: the whole mesh's, not the part's.
            vec3 size = bounds.Size();
            errors[part] = meshSize > 0 ? options.MaxError * std::max({size.x, size.y, size.z}) / meshSize : options.MaxError;
            rebuilt.Indices.insert(rebuilt.Indices.end(), original[part].begin(), original[part].end());
        }
        else
        {
            for (std::size_t i = 0; i < remap.size(); ++i)
            {
                corners[part].Add(remap[i], static_cast<std::uint32_t>(i));
            }
        }
        corners[part].Sort();
    }
    if (split)
    {
        _data = std::move(rebuilt);
    }

    std::vector<std::vector<std::vector<std::uint32_t>>> levels{original};
    std::vector<std::uint32_t> simplified(full);
    for (int level = 1; level < options.MaxLevels; ++level)
    {
        std::vector<std::vector<std::uint32_t>> next(partCount);
        std::size_t before = 0;
        std::size_t after = 0;
        for (std::size_t part = 0; part < partCount; ++part)
        {
            const auto& source = previous[part];
            auto target = static_cast<std::size_t>(static_cast<float>(source.size()) * options.Reduction) / 3 * 3;
            std::size_t count = meshopt_simplify(simplified.data(), source.data(), source.size(), &uniquePositions[0].x, uniqueCount,
                                                 sizeof(vec3), target, errors[part], split ? meshopt_SimplifyLockBorder : 0u, nullptr);
            // A part that saves little keeps what it had; a level that saves little overall is not worth its memory or
            // its switch.
            bool saves = count > 0 && static_cast<float>(count) <= static_cast<float>(source.size()) * 0.85f;
            next[part] =
                saves ? std::vector<std::uint32_t>(simplified.begin(), simplified.begin() + static_cast<std::ptrdiff_t>(count)) : source;
            before += source.size();
            after += next[part].size();
        }
        if (after == 0 || static_cast<float>(after) > static_cast<float>(before) * 0.85f)
        {
            break;
        }
        previous = next;
        for (std::size_t part = 0; part < partCount; ++part)
        {
            corners[part].Resolve(next[part], uniquePositions, _data.Normals);
        }
        levels.push_back(std::move(next));
    }

    // Level by level, each level's parts one after another: the whole mesh's level is then one run too.
    std::vector<std::uint32_t> all;
    _lods.clear();
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        float minHeight = level + 1 < levels.size() && level < options.ScreenHeights.size() ? options.ScreenHeights[level] : 0.0f;
        auto first = static_cast<std::uint32_t>(all.size());
        for (std::size_t part = 0; part < partCount; ++part)
        {
            const auto& indices = levels[level][part];
            if (split)
            {
                _parts[part].Lods.push_back(
                    SMeshLod{static_cast<std::uint32_t>(all.size()), static_cast<std::uint32_t>(indices.size()), minHeight});
            }
            all.insert(all.end(), indices.begin(), indices.end());
        }
        _lods.push_back(SMeshLod{first, static_cast<std::uint32_t>(all.size()) - first, minHeight});
    }
    _lodIndices = std::move(all);
    _facePlanes.clear();
    _faceSpheres.clear();
    if (split)
    {
        _facePlanes.reserve(_lodIndices.size() / 3);
        _faceSpheres.reserve(_lodIndices.size() / 3);
        for (std::size_t i = 0; i + 2 < _lodIndices.size(); i += 3)
        {
            vec3 a = _data.Positions[_lodIndices[i]];
            vec3 b = _data.Positions[_lodIndices[i + 1]];
            vec3 c = _data.Positions[_lodIndices[i + 2]];
            vec3 face = glm::cross(c - a, b - a);
            float length = glm::length(face);
            vec3 normal = length > 0 ? face / length : vec3(0);
            _facePlanes.emplace_back(normal, glm::dot(normal, a));
            vec3 centre = (a + b + c) / 3.0f;
            _faceSpheres.emplace_back(centre, std::max({glm::length(a - centre), glm::length(b - centre), glm::length(c - centre)}));
        }
    }
    _indicesDirty = true;
    _verticesDirty = split && _vertexArray != 0;
}

std::uint32_t CMesh::AppendVisible(std::uint32_t first, std::uint32_t count, const SMeshView& view, std::vector<std::uint32_t>& visible,
                                   float* largest) const
{
    const auto& indices = _lodIndices.empty() ? _data.Indices : _lodIndices;
    std::size_t before = visible.size();
    if (_facePlanes.empty())
    {
        visible.insert(visible.end(), indices.begin() + first, indices.begin() + first + count);
        if (largest)
        {
            *largest = std::numeric_limits<float>::infinity();
        }
        return count;
    }
    float largestKept = 0;
    const vec4 depthRow(view.ToClip[0][3], view.ToClip[1][3], view.ToClip[2][3], view.ToClip[3][3]);
    const bool measures = view.Pixels.x > 0 && view.Pixels.y > 0 && view.PixelsAtUnitDepth > 0;
    for (std::uint32_t i = first, end = first + count; i < end; i += 3)
    {
        // The drawing culls back faces anyway, by the sign of the triangle's area on screen, which for a perspective
        // view is the side of its plane the eye is on. A triangle seen nearly edge-on is kept (FacingMargin), so
        // that rounding never drops one the drawing would have shown; one without area has a zero normal and is kept.
        const vec4& plane = _facePlanes[i / 3];
        if (glm::dot(vec3(plane), view.Eye) - plane.w <= -FacingMargin)
        {
            continue;
        }
        // Nor does the drawing shade a triangle that covers no pixel's centre, though it sets it up first. Only one
        // smaller than a few pixels is measured, and only when it lies wholly in front of the eye.
        if (measures)
        {
            const vec4& sphere = _faceSpheres[i / 3];
            float depth = glm::dot(depthRow, vec4(vec3(sphere), 1));
            float radius = sphere.w * view.Scale;
            if (depth > radius && radius * view.PixelsAtUnitDepth < SmallTrianglePixels * depth &&
                !CoversPixelCentre(view, {_data.Positions[indices[i]], _data.Positions[indices[i + 1]], _data.Positions[indices[i + 2]]}))
            {
                continue;
            }
        }
        visible.insert(visible.end(), {indices[i], indices[i + 1], indices[i + 2]});
        largestKept = std::max(largestKept, _faceSpheres[i / 3].w);
    }
    if (largest)
    {
        *largest = largestKept * view.Scale;
    }
    return static_cast<std::uint32_t>(visible.size() - before);
}

std::span<const std::uint32_t> CMesh::LodIndices(std::size_t level) const
{
    const SMeshLod& lod = _lods.at(level);
    const auto& indices = _lodIndices.empty() ? _data.Indices : _lodIndices;
    return std::span<const std::uint32_t>(indices).subspan(lod.FirstIndex, lod.IndexCount);
}

void CMesh::SetLods(const std::vector<std::vector<std::uint32_t>>& levels, const std::vector<float>& screenHeights, float lodRadius)
{
    if (levels.empty() || levels.front() != _data.Indices)
    {
        throw CRenderError("mesh " + _name + ": the first level of detail must be the full mesh");
    }
    _lods.clear();
    _parts.clear();
    _lodIndices.clear();
    _facePlanes.clear();
    _faceSpheres.clear();
    for (std::size_t level = 0; level < levels.size(); ++level)
    {
        for (std::uint32_t index : levels[level])
        {
            if (index >= _data.Positions.size())
            {
                throw CRenderError("mesh " + _name + " has a level of detail with an index past its vertices");
            }
        }
        bool last = level + 1 == levels.size();
        _lods.push_back(SMeshLod{static_cast<std::uint32_t>(_lodIndices.size()), static_cast<std::uint32_t>(levels[level].size()),
                                 last || level >= screenHeights.size() ? 0.0f : screenHeights[level]});
        _lodIndices.insert(_lodIndices.end(), levels[level].begin(), levels[level].end());
    }
    _lodRadius = lodRadius;
    _indicesDirty = true;
}

std::size_t SelectLevel(std::span<const SMeshLod> lods, float screenHeight, float bias, int minLevel)
{
    float height = screenHeight * bias;
    std::size_t last = lods.size() - 1;
    std::size_t chosen = last;
    for (std::size_t level = 0; level < last; ++level)
    {
        if (height >= lods[level].MinScreenHeight)
        {
            chosen = level;
            break;
        }
    }
    return std::max(chosen, std::min(static_cast<std::size_t>(std::max(minLevel, 0)), last));
}

std::size_t CMesh::SelectLod(float screenHeight, float bias, int minLevel) const
{
    return SelectLevel(_lods, screenHeight, bias, minLevel);
}

void CMesh::UploadVertices()
{
    std::vector<SGpuVertex> vertices(_data.Positions.size());
    bool skinned = IsSkinned();
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        SGpuVertex& out = vertices[i];
        for (int k = 0; k < 3; ++k)
        {
            out.Position[k] = _data.Positions[i][k];
            out.Normal[k] = _data.Normals[i][k];
        }
        for (int k = 0; k < 4; ++k)
        {
            out.Color[k] = UnitToByte(_data.Colors[i][k]);
            out.Joints[k] = skinned ? static_cast<std::uint8_t>(std::min<int>(_data.Joints[i][k], 255)) : 0;
            out.Weights[k] = skinned ? UnitToByte(_data.Weights[i][k]) : 0;
        }
        out.Uv[0] = _data.Uvs[i].x;
        out.Uv[1] = _data.Uvs[i].y;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SGpuVertex)), vertices.data(), GL_STATIC_DRAW);
    _verticesDirty = false;
}

void CMesh::Upload()
{
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    UploadVertices();
    CGpu::SetVertexLayout(sizeof(SGpuVertex), {{VertexPosition, 3, EVertexComponents::Float, offsetof(SGpuVertex, Position)},
                                               {VertexNormal, 3, EVertexComponents::Float, offsetof(SGpuVertex, Normal)},
                                               {VertexColor, 4, EVertexComponents::UnitBytes, offsetof(SGpuVertex, Color)},
                                               {VertexUv, 2, EVertexComponents::Float, offsetof(SGpuVertex, Uv)},
                                               {VertexJoints, 4, EVertexComponents::IntegerBytes, offsetof(SGpuVertex, Joints)},
                                               {VertexWeights, 4, EVertexComponents::UnitBytes, offsetof(SGpuVertex, Weights)}});
    // Without outline normals the attribute reads as the vertex's own normal direction of zero length.
    glVertexAttrib3f(VertexOutlineNormal, 0, 0, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBindVertexArray(0);
    CGpu::CheckErrors("uploading mesh " + _name);
}

std::shared_ptr<CMesh> CMesh::Clone(std::string name) const
{
    auto copy = std::make_shared<CMesh>(_data, name.empty() ? _name : std::move(name));
    copy->InverseBindMatrices = InverseBindMatrices;
    copy->_bounds = _bounds;
    copy->_lods = _lods;
    copy->_parts = _parts;
    copy->_lodIndices = _lodIndices;
    copy->_facePlanes = _facePlanes;
    copy->_faceSpheres = _faceSpheres;
    copy->_lodRadius = _lodRadius;
    return copy;
}

void CMesh::SetColors(std::span<const vec4> colors)
{
    if (colors.size() != _data.Positions.size())
    {
        throw CRenderError("mesh " + _name + " takes one colour per vertex");
    }
    _data.Colors.assign(colors.begin(), colors.end());
    _verticesDirty = true;
}

void CMesh::Bind()
{
    if (!_vertexArray)
    {
        Upload();
    }
    glBindVertexArray(_vertexArray);
    if (_verticesDirty)
    {
        UploadVertices();
    }
    if (_indicesDirty)
    {
        const auto& indices = _lodIndices.empty() ? _data.Indices : _lodIndices;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        _indicesDirty = false;
    }
}

void CMesh::EnsureOutlineNormals()
{
    if (_outlineBuffer)
    {
        return;
    }
    Bind();
    std::size_t uniqueCount = 0;
    std::vector<std::uint32_t> remap = WeldByPosition(_data.Positions, uniqueCount);
    std::vector<vec3> summed(uniqueCount, vec3(0));
    for (std::size_t i = 0; i < remap.size(); ++i)
    {
        summed[remap[i]] += _data.Normals[i];
    }
    std::vector<vec3> normals(remap.size());
    for (std::size_t i = 0; i < remap.size(); ++i)
    {
        float length = glm::length(summed[remap[i]]);
        normals[i] = length > 0 ? summed[remap[i]] / length : _data.Normals[i];
    }
    glGenBuffers(1, &_outlineBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _outlineBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(normals.size() * sizeof(vec3)), normals.data(), GL_STATIC_DRAW);
    CGpu::SetVertexLayout(sizeof(vec3), {{VertexOutlineNormal, 3, EVertexComponents::Float, 0}});
    CGpu::CheckErrors("making outline normals for " + _name);
}

} // namespace Platform
