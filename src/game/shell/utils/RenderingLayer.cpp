#include "game/shell/utils/RenderingLayer.h"

#include "platform/physics/PhysicsLayers.h"

namespace Morvik
{

namespace RenderingLayerDetail
{

// Past the game's physics layers, so no collider ever takes it.
constexpr int RedOutlineIndex = 20;

} // namespace RenderingLayerDetail

int CRenderingLayer::RedOutline()
{
    static const int layer = []
    {
        const int found = Platform::CPhysicsLayers::Find("RedOutline");
        if (found >= 0)
        {
            return found;
        }
        Platform::CPhysicsLayers::SetName(RenderingLayerDetail::RedOutlineIndex, "RedOutline");
        return RenderingLayerDetail::RedOutlineIndex;
    }();
    return layer;
}

} // namespace Morvik
