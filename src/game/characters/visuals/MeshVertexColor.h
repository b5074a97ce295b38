#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class CSkinnedMeshRenderer;
}

namespace Morvik
{

/// The colour of blood by its strength, 0 at the wound's edge to 1 at the ring's outside.
using CBloodGradient = std::function<Platform::vec4(float)>;

/// Paints blood into the vertex colours of one skinned mesh around a hit: a black wound core and a ring coloured by
/// the blood gradient, a third of the vertices per frame.
class CMeshVertexColor final
{
public:
    CMeshVertexColor(Platform::CSkinnedMeshRenderer& meshRender, CBloodGradient bloodGradient);

    /// Bakes the current pose; the next painting measures against it.
    void BakePose();
    /// Paints around the hit point and hands back the colour array (always the same one).
    Platform::CTask<const std::vector<Platform::vec4>*> GetBloodVertexColor(Platform::vec3 pointHit, float radiusBlood, float radiusHole,
                                                                            Platform::CCancellationToken token);
    /// Back to the model's own colours.
    const std::vector<Platform::vec4>& GetResetVertexColor();
    const std::vector<Platform::vec4>& VertexColors() const { return _vertexColors; }
    static int GetClosestVertex(const std::vector<Platform::vec3>& bakedVertices, Platform::vec3 localHitPoint);

private:
    Platform::CRef<Platform::CSkinnedMeshRenderer> _meshRender;
    CBloodGradient _bloodGradient;
    std::vector<Platform::vec3> _bakedVertices;
    /// The colours the model was made with (white where it has none): a character's clothes and skin are vertex
    /// colours, so a clean body is these, and blood is painted over them.
    std::vector<Platform::vec4> _cleanColors;
    std::vector<Platform::vec4> _vertexColors;
};

} // namespace Morvik
