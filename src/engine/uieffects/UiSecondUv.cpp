/*
 * Sets Uv1 by position for a sliced image, but by vertex index otherwise, where only the first
 * four vertices are written.
 */
#include "engine/uieffects/UiSecondUv.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiMesh.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiSecondUv::ModifyMesh(CUiMesh& mesh)
{
    auto& vertices = mesh.Vertices;
    if (vertices.empty())
    {
        return;
    }
    float fill = _image ? _image->FillAmount() : 1.0f;
    if (_image && _image->Type() == EImageType::Sliced)
    {
        // Spanned by the outer corners, whatever order the slices' vertices come in.
        vec2 low = vertices[0].Position;
        vec2 high = low;
        for (const auto& vertex : vertices)
        {
            low = glm::min(low, vertex.Position);
            high = glm::max(high, vertex.Position);
        }
        // The floor keeps a mesh with no width or height from dividing by zero.
        vec2 span = glm::max(high - low, vec2(1e-6f));
        for (auto& vertex : vertices)
        {
            vertex.Uv1 = (vertex.Position - low) / span;
        }
        return;
    }
    if (vertices.size() < 4)
    {
        return;
    }
    // Counts on the quad's corners coming in this order; with a fill of 0.25 the last two get 0.25
    // across.
    vertices[0].Uv1 = vec2(0, 0);
    vertices[1].Uv1 = vec2(0, 1);
    vertices[2].Uv1 = vec2(fill, 1);
    vertices[3].Uv1 = vec2(fill, 0);
}

REGISTER_COMPONENT(CUiSecondUv);

} // namespace OrvaneEngine
