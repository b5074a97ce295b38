#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Morvik
{

class CBulletTimeScaleHandler;

/// One slow-motion camera animation of the kill camera and how it bends time.
struct CSlowmoAnimation
{
    /// The camera clip; its name is also the camera animator's state name.
    std::string Clip;
    /// The bullet-time scale over normalised time, as (time, scale) keys joined linearly. Every scale must stay above 0.
    std::vector<Platform::vec2> TimeChangeCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    /// Length of the approach in bullet-time seconds.
    float BaseTimeCameraAnimation = 1.0f;
    /// Relative weight of the pick.
    float Chance = 1.0f;

    /// The curve as the scale handler plays it.
    Platform::CAnimationCurve BuildCurve() const;
    /// The lowest scale the curve reaches.
    float MinimumScale() const;

    AUTHORED_FIELDS(CSlowmoAnimation, Clip, TimeChangeCurve, BaseTimeCameraAnimation, Chance)
};

/// Picks and plays one of the kill camera's slow-motion camera animations and keeps the animators' speeds in step
/// with the bullet-time scale.
class CBulletTimeAnimation final : public Platform::CComponent
{
public:
    static constexpr const char* TimeScaleParameter = "BulletTimeScale";

    void Setup(CBulletTimeScaleHandler& scaleHandler);
    void PlayRandomAnimation();
    const CSlowmoAnimation& GetCurrentAnimationSlowmo() const;
    void UpdateTimeScale();

    const std::vector<CSlowmoAnimation>& Animations() const { return _chanceAnimations; }
    /// Where uniform numbers in [0, 1) come from; the engine's global generator unless a test says otherwise.
    void SetRandom(std::function<float()> random) { _random = std::move(random); }

private:
    Platform::COptionalRef<Platform::CAnimator> _bulletTimeAnimator;
    Platform::COptionalRef<Platform::CAnimator> _cameraAnimator;
    std::vector<CSlowmoAnimation> _chanceAnimations;

    int _timeScaleHash = Platform::CAnimator::StringToHash(TimeScaleParameter);
    Platform::CRef<CBulletTimeScaleHandler> _bulletTimeScaleHandler;
    int _currentAnimationIndex = 0;
    float _currentBulletTime = 1.0f;
    std::function<float()> _random;

    AUTHORED_FIELDS(CBulletTimeAnimation, _bulletTimeAnimator, _cameraAnimator, _chanceAnimations)
};

/// An animation-event receiver on the kill camera's animated object; the post-processing cue it hears needs no action.
class CBulletTimeAnimatorListener final : public Platform::CComponent, public Platform::IAnimationEventListener
{
public:
    void OnAnimationEvent(Platform::CAnimator& animator, const Platform::SAnimationEvent& event) override;
    void ShowPostProcess() {}
};

} // namespace Morvik
