#include "platform/render/resources/Mesh.h"

#include "platform/render/resources/Gpu.h"

#include <GLES3/gl3.h>
#include <meshoptimizer.h>

namespace Platform
{

namespace
{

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
    std::vector<std::uint32_t> firstVertex(uniqueCount);
    for (std::size_t i = _data.Positions.size(); i-- > 0;)
    {
        uniquePositions[remap[i]] = _data.Positions[i];
        firstVertex[remap[i]] = static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint32_t> welded(full);
    for (std::size_t i = 0; i < full; ++i)
    {
        welded[i] = remap[_data.Indices[i]];
    }
    std::vector<std::uint32_t> all(_data.Indices);
    std::vector<std::uint32_t> previous = welded;
    std::vector<std::uint32_t> simplified(full);
    for (int level = 1; level < options.MaxLevels; ++level)
    {
        auto target = static_cast<std::size_t>(static_cast<float>(previous.size()) * options.Reduction) / 3 * 3;
        std::size_t count = meshopt_simplify(simplified.data(), previous.data(), previous.size(), &uniquePositions[0].x, uniqueCount,
                                             sizeof(vec3), target, options.MaxError, 0, nullptr);
        // A level that saves little is not worth its memory or its switch.
        if (count == 0 || static_cast<float>(count) > static_cast<float>(previous.size()) * 0.85f)
        {
            break;
        }
        previous.assign(simplified.begin(), simplified.begin() + static_cast<std::ptrdiff_t>(count));
        SMeshLod lod{static_cast<std::uint32_t>(all.size()), static_cast<std::uint32_t>(count), 0};
        for (std::uint32_t index : previous)
        {
            all.push_back(firstVertex[index]);
        }
        _lods.push_back(lod);
    }
    for (std::size_t level = 0; level + 1 < _lods.size(); ++level)
    {
        _lods[level].MinScreenHeight = level < options.ScreenHeights.size() ? options.ScreenHeights[level] : 0.0f;
    }
    _lodIndices = std::move(all);
    _indicesDirty = true;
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
    _lodIndices.clear();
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

std::size_t CMesh::SelectLod(float screenHeight, float bias, int minLevel) const
{
    float height = screenHeight * bias;
    std::size_t last = _lods.size() - 1;
    std::size_t chosen = last;
    for (std::size_t level = 0; level < last; ++level)
    {
        if (height >= _lods[level].MinScreenHeight)
        {
            chosen = level;
            break;
        }
    }
    return std::max(chosen, std::min(static_cast<std::size_t>(std::max(minLevel, 0)), last));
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
    auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(VertexPosition);
    glVertexAttribPointer(VertexPosition, 3, GL_FLOAT, GL_FALSE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Position)));
    glEnableVertexAttribArray(VertexNormal);
    glVertexAttribPointer(VertexNormal, 3, GL_FLOAT, GL_FALSE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Normal)));
    glEnableVertexAttribArray(VertexColor);
    glVertexAttribPointer(VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Color)));
    glEnableVertexAttribArray(VertexUv);
    glVertexAttribPointer(VertexUv, 2, GL_FLOAT, GL_FALSE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Uv)));
    glEnableVertexAttribArray(VertexJoints);
    glVertexAttribIPointer(VertexJoints, 4, GL_UNSIGNED_BYTE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Joints)));
    glEnableVertexAttribArray(VertexWeights);
    glVertexAttribPointer(VertexWeights, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SGpuVertex), offset(offsetof(SGpuVertex, Weights)));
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
    copy->_lodIndices = _lodIndices;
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
    glEnableVertexAttribArray(VertexOutlineNormal);
    glVertexAttribPointer(VertexOutlineNormal, 3, GL_FLOAT, GL_FALSE, sizeof(vec3), nullptr);
    CGpu::CheckErrors("making outline normals for " + _name);
}

} // namespace Platform
