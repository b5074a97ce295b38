/*
 * Swings an object's scale back and forth with one countdown for both directions, starting from
 * the initial size whenever it is enabled.
 */
#include "game/ui/markers/agents/UiEnemyTweener.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiEnemyTweener);

void CUiEnemyTweener::OnEnable()
{
    _scaleDown = false;
    _scaleTime = ScaleDuration;
}

void CUiEnemyTweener::Update()
{
    // Without a current scheduler no time passes and the scale holds still.
    _scaleTime -= CScheduler::HasCurrent() ? CScheduler::Current().DeltaTime() : 0.0f;
    // The factor 4 is one over ScaleDuration, so t falls from 1 to 0 in each phase: with 0.125
    // seconds left it is 0.5, halfway between the sizes.
    float t = std::clamp(_scaleTime * 4, 0.0f, 1.0f);
    vec3 scale = _scaleDown ? InitialScale + (_targetScale - InitialScale) * t : _targetScale + (InitialScale - _targetScale) * t;
    Object().Transform().SetLocalScale(scale);
    if (_scaleTime <= 0)
    {
        _scaleTime = ScaleDuration;
        _scaleDown = !_scaleDown;
    }
}

} // namespace Morvik
