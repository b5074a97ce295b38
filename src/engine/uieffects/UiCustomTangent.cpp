/*
 * Replaces the tangent of each mesh vertex with the authored vector and a w of 0, whatever it held
 * before.
 */
#include "engine/uieffects/UiCustomTangent.h"

#include "platform/content/Template.h"
#include "platform/ui/graphics/UiMesh.h"

namespace OrvaneEngine
{

using namespace Platform;

void CUiCustomTangent::ModifyMesh(CUiMesh& mesh)
{
    for (auto& vertex : mesh.Vertices)
    {
        vertex.Tangent = vec4(_tangent, 0);
    }
}

REGISTER_COMPONENT(CUiCustomTangent);

} // namespace OrvaneEngine
