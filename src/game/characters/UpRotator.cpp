/*
 * Sets the identity rotation in LateUpdate, overriding turns made earlier in the frame.
 */
#include "game/characters/UpRotator.h"

#include "platform/content/Template.h"
#include "platform/scene/Transform.h"

namespace Morvik
{

void CUpRotator::LateUpdate()
{
    Transform().SetRotation(Platform::quat(1, 0, 0, 0));
}

REGISTER_COMPONENT(CUpRotator);

} // namespace Morvik
