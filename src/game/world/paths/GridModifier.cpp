#include "game/world/paths/GridModifier.h"

#include "platform/content/Template.h"
#include "game/world/paths/PathGraph.h"

namespace Morvik
{

REGISTER_COMPONENT(CGridModifier);

void CGridModifier::Initialize()
{
    _collider->SetEnabled(false);
}

void CGridModifier::CutOut()
{
    CPathGraph* graph = CPathGraph::Active();
    if (!graph)
    {
        return;
    }
    // The collider only marks the area; it must not stand in the world as a solid.
    _collider->SetEnabled(true);
    const Platform::SBounds bounds = _collider->WorldBounds();
    _collider->SetEnabled(false);
    Revert();
    _guo = graph->AddObstacle(bounds);
}

void CGridModifier::Revert()
{
    if (!_guo)
    {
        return;
    }
    if (CPathGraph* graph = CPathGraph::Active())
    {
        graph->RemoveObstacle(_guo);
    }
    _guo = {};
}

void CGridModifier::Clear()
{
    _guo = {};
}

} // namespace Morvik
