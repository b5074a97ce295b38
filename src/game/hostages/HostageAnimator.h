/*
 * Declares the component that turns a hostage's rescue state and the bullet time scale into
 * animation. The owner calls SetWaitingResque directly, while the speed arrives as a signal once
 * Initialize has subscribed.
 */
#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CBulletTimeScaleChangeSignal;

/// Plays the hostage: tied and scared, then struggling while a rescue is awaited; slowed with the kill camera.
class CHostageAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // The animator finds its parameters by these strings, so they must match the names in the
    // animation content letter for letter.
    static constexpr const char* WaitingRescueParameter = "IsWaitingResque";
    static constexpr const char* SpeedParameter = "AnimationSpeed";

    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    void SetWaitingResque(bool isWaitingResque);
    bool IsWaitingResque() const { return _isWaitingResque; }
    float Speed() const { return _speed; }

private:
    void OnBulletTimeScaleChange(const CBulletTimeScaleChangeSignal& signal);

    Platform::COptionalRef<Platform::CAnimator> _animator;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isWaitingResque = false;
    // Normal speed until the first signal; a time scale of 0.5 then plays the animation at half
    // speed.
    float _speed = 1.0f;

    AUTHORED_FIELDS(CHostageAnimator, _animator)
};

} // namespace Morvik
