/*
 * Plays a short upward punch of 5 units over 0.1 seconds, with the tween handle itself telling
 * whether a hop is still running.
 */
#include "game/ui/menus/animation/JumpRectComponent.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

void CJumpRectComponent::Jump()
{
    if (_jumpTween.IsActive())
    {
        return;
    }
    _jumpTween = TweenPunchPosition(_rectTransform->Transform(), vec3(0, 5, 0), 0.1f, {.Vibrato = 0, .Elasticity = 0});
}

REGISTER_COMPONENT(CJumpRectComponent);

} // namespace Morvik
