/*
 * Picks one slow-motion camera clip by weighted chance, starts it on the camera animator and works
 * out the speed at which the clip fills its authored approach time. Setup ties the component to
 * the scale handler, whose change event then runs UpdateTimeScale to pass the new scale to both
 * animators. PlayRandomAnimation stores the chosen index, and GetCurrentAnimationSlowmo reads it
 * back for the controller, which takes the time curve and approach length from that entry.
 */
#include "game/bullettime/BulletTimeAnimation.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/core/lifetime/Errors.h"
#include "game/bullettime/BulletTimeScaleHandler.h"

#include <algorithm>
#include <array>

namespace Morvik
{

Platform::CAnimationCurve CSlowmoAnimation::BuildCurve() const
{
    Platform::CAnimationCurve curve;
    for (const auto& key : TimeChangeCurve)
    {
        const std::array<float, 1> value{key.y};
        curve.AddKey(key.x, value, Platform::EKeyInterpolation::Linear);
    }
    return curve;
}

float CSlowmoAnimation::MinimumScale() const
{
    float minimum = std::numeric_limits<float>::max();
    for (const auto& key : TimeChangeCurve)
    {
        minimum = std::min(minimum, key.y);
    }
    // An empty curve reports 0 instead of the float maximum, so the controller's check for a scale
    // above 0 rejects it.
    return TimeChangeCurve.empty() ? 0.0f : minimum;
}

void CBulletTimeAnimation::Setup(CBulletTimeScaleHandler& scaleHandler)
{
    _bulletTimeScaleHandler = &scaleHandler;
    scaleHandler.OnBulletTimeScaleChanged.Subscribe(this, &CBulletTimeAnimation::UpdateTimeScale);
}

void CBulletTimeAnimation::PlayRandomAnimation()
{
    if (_chanceAnimations.empty())
    {
        throw Platform::CReferenceError("the kill camera has no slow-motion animations");
    }
    float sum = 0;
    for (const auto& animation : _chanceAnimations)
    {
        sum += animation.Chance;
    }
    // The weights need not add up to 1: with chances 1 and 3 and a random 0.5 the draw is 2, the
    // running sums are 1 and 4, and the second entry wins.
    const float draw = _random ? _random() * sum : Platform::CRandomSource::Global().Range(0.0f, sum);
    // The last entry stands when no running sum exceeds the draw, as happens when every chance is
    // 0.
    _currentAnimationIndex = static_cast<int>(_chanceAnimations.size()) - 1;
    float running = 0;
    for (std::size_t i = 0; i < _chanceAnimations.size(); ++i)
    {
        running += _chanceAnimations[i].Chance;
        if (running > draw)
        {
            _currentAnimationIndex = static_cast<int>(i);
            break;
        }
    }
    const CSlowmoAnimation& chosen = GetCurrentAnimationSlowmo();
    _currentBulletTime = 1.0f;
    if (_cameraAnimator && !chosen.Clip.empty())
    {
        Platform::CAnimator& animator = *_cameraAnimator;
        animator.Play(chosen.Clip, 0, 0);
        animator.Advance(0);
        const float length = animator.CurrentStateInfo(0).Length;
        // The clip lasts exactly the approach at bullet-time scale 1.
        if (length > 0 && chosen.BaseTimeCameraAnimation > 0)
        {
            // A 3 s clip with a 2 s approach gives 1.5, which UpdateTimeScale later multiplies by
            // the current scale: at scale 0.2 the camera animator gets 0.3, the other animator
            // 0.2.
            _currentBulletTime = length / chosen.BaseTimeCameraAnimation;
        }
        animator.SetFloat(_timeScaleHash, _currentBulletTime);
    }
}

const CSlowmoAnimation& CBulletTimeAnimation::GetCurrentAnimationSlowmo() const
{
    return _chanceAnimations.at(static_cast<std::size_t>(_currentAnimationIndex));
}

void CBulletTimeAnimation::UpdateTimeScale()
{
    const float scale = _bulletTimeScaleHandler ? _bulletTimeScaleHandler->BulletTimeScale() : 1.0f;
    if (_cameraAnimator && _cameraAnimator->HasParameter(_timeScaleHash))
    {
        _cameraAnimator->SetFloat(_timeScaleHash, _currentBulletTime * scale);
    }
    if (_bulletTimeAnimator && _bulletTimeAnimator->HasParameter(_timeScaleHash))
    {
        _bulletTimeAnimator->SetFloat(_timeScaleHash, scale);
    }
}

void CBulletTimeAnimatorListener::OnAnimationEvent(Platform::CAnimator& /*animator*/, const Platform::SAnimationEvent& event)
{
    if (event.Name() == "ShowPostProcess")
    {
        ShowPostProcess();
    }
}

REGISTER_COMPONENT(CBulletTimeAnimation);
REGISTER_COMPONENT(CBulletTimeAnimatorListener);

} // namespace Morvik
