#include "game/shell/utils/Simple3DObjectRotator.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

void CSimple3DObjectRotator::Update()
{
    const float delta = Platform::CScheduler::Current().DeltaTime();
    const Platform::vec3 step = _rotationSpeed * delta;
    // About the object's own axes: the step is applied after (to the right of) its current rotation.
    Platform::CTransform& transform = Transform();
    transform.SetLocalRotation(transform.LocalRotation() * Platform::EulerToQuat(step));
}

REGISTER_COMPONENT(CSimple3DObjectRotator);

} // namespace Morvik
