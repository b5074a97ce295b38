/*
 * Keeps a caller's mesh and marks the graphic dirty whenever it is replaced.
 */
#include "platform/ui/graphics/UiRawMesh.h"

#include "platform/content/Template.h"

namespace Platform
{

void CUiRawMesh::SetMesh(CUiMesh mesh)
{
    _source = std::move(mesh);
    SetVerticesDirty();
}

REGISTER_COMPONENT(CUiRawMesh);

} // namespace Platform
