/*
 * Keeps two colour arrays for one skinned mesh, the clean colours and the ones on show, and paints
 * hits into the second. The constructor fills both. BakePose stores the vertices as currently
 * posed, in the object's local space, and painting measures its distances against that store;
 * until a pose is baked, painting only hands the array back unchanged. Stains add up from hit to
 * hit until GetResetVertexColor copies the clean colours over them.
 */
#include "game/characters/visuals/MeshVertexColor.h"

#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Mesh.h"
#include "platform/scene/Object.h"

namespace Morvik
{

namespace
{
const Platform::vec4 CleanColor{1, 1, 1, 1};
const Platform::vec4 WoundColor{0, 0, 0, 1};
} // namespace

CMeshVertexColor::CMeshVertexColor(Platform::CSkinnedMeshRenderer& meshRender, CBloodGradient bloodGradient)
    : _meshRender(meshRender), _bloodGradient(std::move(bloodGradient))
{
    // The mesh's colours are taken only when there is one for each vertex; otherwise each vertex
    // starts white. Without a mesh the count is 0 and both arrays stay empty.
    const auto& mesh = meshRender.Mesh();
    const std::size_t count = mesh ? mesh->Data().Positions.size() : 0;
    if (mesh && mesh->Data().Colors.size() == count)
    {
        _cleanColors = mesh->Data().Colors;
    }
    else
    {
        _cleanColors.assign(count, CleanColor);
    }
    _vertexColors = _cleanColors;
}

void CMeshVertexColor::BakePose()
{
    Platform::CSkinnedMeshRenderer* renderer = _meshRender.Get();
    if (!renderer || !renderer->Mesh())
    {
        _bakedVertices.clear();
        return;
    }
    const Platform::SMeshData& data = renderer->Mesh()->Data();
    std::vector<Platform::mat4> bones;
    renderer->ComputeBoneMatrices(bones);
    // The skinned sum is in world space, as is the LocalToWorld result for a vertex without
    // joints. This matrix brings both back to the object's space, where the painter's localHit
    // lies too.
    const Platform::mat4 toLocal = renderer->Object().Transform().WorldToLocal();
    _bakedVertices.resize(data.Positions.size());
    for (std::size_t i = 0; i < data.Positions.size(); ++i)
    {
        const Platform::vec4 position(data.Positions[i], 1);
        Platform::vec4 skinned(0);
        if (i < data.Joints.size())
        {
            for (int k = 0; k < 4; ++k)
            {
                const float weight = data.Weights[i][k];
                const std::size_t joint = data.Joints[i][k];
                // A joint index past the end of the bone list must not be read.
                if (weight > 0 && joint < bones.size())
                {
                    skinned += bones[joint] * position * weight;
                }
            }
        }
        else
        {
            skinned = renderer->Object().Transform().LocalToWorld() * position;
        }
        _bakedVertices[i] = Platform::vec3(toLocal * skinned);
    }
}

int CMeshVertexColor::GetClosestVertex(const std::vector<Platform::vec3>& bakedVertices, Platform::vec3 localHitPoint)
{
    int closest = -1;
    float closestDistance = 0;
    for (std::size_t i = 0; i < bakedVertices.size(); ++i)
    {
        const float distance = glm::length(bakedVertices[i] - localHitPoint);
        // The strict comparison keeps the lowest index among equally near vertices. An empty list
        // leaves -1, which the painter rules out before it casts the result to an index.
        if (closest < 0 || distance < closestDistance)
        {
            closest = static_cast<int>(i);
            closestDistance = distance;
        }
    }
    return closest;
}

Platform::CTask<const std::vector<Platform::vec4>*>
CMeshVertexColor::GetBloodVertexColor(Platform::vec3 pointHit, float radiusBlood, float radiusHole, Platform::CCancellationToken token)
{
    Platform::CSkinnedMeshRenderer* renderer = _meshRender.Get();
    // The paint loop uses one index for both arrays, so their lengths must agree.
    if (!renderer || _bakedVertices.empty() || _bakedVertices.size() != _vertexColors.size())
    {
        co_return &_vertexColors;
    }
    const Platform::vec3 localHit = renderer->Object().Transform().InverseTransformPoint(pointHit);
    // The centre is a posed vertex, not the hit point, so even a hit off the surface has a vertex
    // at distance 0 to blacken.
    const Platform::vec3 centre = _bakedVertices[static_cast<std::size_t>(GetClosestVertex(_bakedVertices, localHit))];
    const float hole2 = radiusHole * radiusHole;
    const float blood2 = radiusBlood * radiusBlood;
    const std::size_t count = _bakedVertices.size();
    // A third of the vertices a frame, so that a hit on a dense mesh never costs one frame the whole of it.
    const std::size_t batch = std::max<std::size_t>(count / 3, 1);
    // Ten vertices make batches of 3, 3, 3 and 1. Below three vertices the batch is 1, since a
    // step of 0 would never end.
    for (std::size_t start = 0; start < count; start += batch)
    {
        const std::size_t end = std::min(start + batch, count);
        for (std::size_t i = start; i < end; ++i)
        {
            const Platform::vec3 offset = _bakedVertices[i] - centre;
            // With radii 1 and 3, a vertex 2 away has d2 = 4 and asks the gradient for (4 - 1) /
            // (9 - 1) = 0.375. The divisor is above 0 because the ring needs hole2 <= d2 < blood2.
            const float d2 = glm::dot(offset, offset);
            if (d2 < hole2)
            {
                _vertexColors[i] = WoundColor;
            }
            else if (d2 < blood2)
            {
                // The gradient's alpha is how much blood covers what the vertex shows: the colours are the cloth's
                // own, so a stain soaks into them towards its rim instead of painting whole panels red.
                const Platform::vec4 blood = _bloodGradient((d2 - hole2) / (blood2 - hole2));
                // Mixes over the colour on show, not the clean one, so overlapping stains build
                // up.
                const Platform::vec4 under = _vertexColors[i];
                _vertexColors[i] = Platform::vec4(glm::mix(Platform::vec3(under), Platform::vec3(blood), blood.a), under.a);
            }
        }
        // The token is checked after the wait, so the first batch is painted even if it was
        // cancelled beforehand.
        co_await Platform::NextFrame();
        if (token.IsCancellationRequested())
        {
            // A newer hit took over: what was painted stays.
            break;
        }
    }
    co_return &_vertexColors;
}

const std::vector<Platform::vec4>& CMeshVertexColor::GetResetVertexColor()
{
    _vertexColors = _cleanColors;
    return _vertexColors;
}

} // namespace Morvik
