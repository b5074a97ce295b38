/*
 * Holds the animator and the variant number that camera animations for the rifle's states depend
 * on, with the library injected and the variant set from outside.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

#include <string>

namespace Platform
{
class CAnimationLibrary;
}

namespace Morvik
{

enum class EGunAnimatorState : int;

/// Small camera animations that go with the rifle's states; switched by a remote variant (0 turns them off).
class CCameraAnimator final : public Platform::CComponent
{
public:
    void Inject(Platform::CAnimationLibrary* library) { _library = library; }
    void SetupAnimatorController(const std::string& controller);
    // Only stores the number; nothing is played or stopped here.
    void SetupAbTestVariant(int variant) { _cameraAnimationsVariant = variant; }
    void GunStateChange(EGunAnimatorState state);
    void SetReloadSpeed(float speed);
    void SetAnimationSpeed(float speed);

    int Variant() const { return _cameraAnimationsVariant; }

private:
    Platform::CServiceRef<Platform::CAnimationLibrary> _library;
    Platform::CRef<Platform::CAnimator> _animator;
    // Starts at 0, so the animations are off until a variant is set.
    int _cameraAnimationsVariant = 0;

    // Only the animator is authored; the library and the variant arrive at run time.
    AUTHORED_FIELDS(CCameraAnimator, _animator)
};

} // namespace Morvik
