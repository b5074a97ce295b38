/*
 * Plays camera animations that follow the gun's state, with a variant number choosing how much is
 * played. Variant 0 turns off both the states and the speed settings.
 */
#include "game/camera/CameraAnimator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Template.h"
#include "game/gun/EGunAnimatorState.h"

namespace Morvik
{

void CCameraAnimator::SetupAnimatorController(const std::string& controller)
{
    // An empty name keeps the graph already set.
    if (!controller.empty() && _animator && _library)
    {
        _animator->SetGraph(_library->Graph(controller));
    }
}

void CCameraAnimator::GunStateChange(EGunAnimatorState state)
{
    if (_cameraAnimationsVariant == 0 || !_animator)
    {
        return;
    }
    switch (state)
    {
    case EGunAnimatorState::Shoot:
    case EGunAnimatorState::Reload:
    case EGunAnimatorState::QuickReload:
    case EGunAnimatorState::Zoom:
    case EGunAnimatorState::Unzoom:
    case EGunAnimatorState::Aim:
        // The enum's name is the animation state's name, so renaming one without the other breaks
        // the match.
        _animator->Play(Platform::EnumName(state), 0, 0);
        break;
    case EGunAnimatorState::Idle:
        // Only variant 1 plays Idle; other variants let the last animation stand.
        if (_cameraAnimationsVariant == 1)
        {
            _animator->Play("Idle", 0, 0);
        }
        break;
    default:
        break;
    }
}

void CCameraAnimator::SetReloadSpeed(float speed)
{
    // Graphs may lack this parameter, so it is looked up before being set.
    if (_cameraAnimationsVariant != 0 && _animator && _animator->HasParameter(Platform::CAnimator::StringToHash("ReloadSpeed")))
    {
        _animator->SetFloat("ReloadSpeed", speed);
    }
}

void CCameraAnimator::SetAnimationSpeed(float speed)
{
    if (_cameraAnimationsVariant != 0 && _animator && _animator->HasParameter(Platform::CAnimator::StringToHash("AnimationSpeed")))
    {
        _animator->SetFloat("AnimationSpeed", speed);
    }
}

REGISTER_COMPONENT(CCameraAnimator);

} // namespace Morvik
