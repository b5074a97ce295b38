/*
 * Answers bus requests on whether a point lies inside a box centred on this object.
 */
#include "game/shooting/LevelShootBounds.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplayRequests.h"

namespace Morvik
{

REGISTER_COMPONENT(CLevelShootBounds);

void CLevelShootBounds::Initialize()
{
    // The bus must be injected before this runs.
    _eventBus->AddTaskHandler(this, &CLevelShootBounds::OnGetLevelBounds);
}

bool CLevelShootBounds::IsWithinLevelBounds(Platform::vec3 position) const
{
    // Only the position is read, so turning or scaling the object leaves the box as it is. With
    // the centre at y 10 and _height 200, y from -190 to 210 passes.
    const Platform::vec3 center = Transform().Position();
    return position.y >= center.y - _height && position.y <= center.y + _height && position.x >= center.x - _width &&
           position.x <= center.x + _width && position.z >= center.z - _length && position.z <= center.z + _length;
}

void CLevelShootBounds::SetHalfExtents(Platform::vec3 halfExtents)
{
    _width = halfExtents.x;
    _height = halfExtents.y;
    _length = halfExtents.z;
}

CGetLevelBoundsResponse CLevelShootBounds::OnGetLevelBounds(const CGetLevelBoundsRequest& request)
{
    return CGetLevelBoundsResponse(IsWithinLevelBounds(request.Position));
}

} // namespace Morvik
