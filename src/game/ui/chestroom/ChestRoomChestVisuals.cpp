/*
 * Moves, scales and fades the parts of a chest by building tweens and awaiting them as tasks under
 * the caller's cancellation token. Tweens start from where a part stands now, so a prepare or
 * instant call has to set the starting look first: PrepareAppear before PlayAppearAsync,
 * PrepareRewardReveal before PlayRewardRevealAsync. Targets and resets are worked out from one
 * recorded pose rather than from the current look, which keeps repeated or interrupted animations
 * from drifting. The locked shake and the idle pulse share one sequence slot, because both move
 * the shake target. Cancellation handlers check that the parts still exist before they put
 * anything back.
 */
#include "game/ui/chestroom/ChestRoomChestVisuals.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/widgets/Tweener.h"
#include "game/player/chestroom/ChestRoomRewardIconProvider.h"

#include <vector>

namespace Morvik
{

using namespace Platform;

namespace ChestVisualsDetail
{

// Turns a tween into a task, so that several can be collected in one vector and waited for by
// WhenAll.
CTask<> AwaitTween(CTween tween)
{
    co_await tween;
}

/// Waits for the tweens together; the token kills every one of them where it stands.
CTask<> AwaitTweens(std::vector<CTween> tweens, CCancellationToken token)
{
    std::vector<CTask<>> waits;
    waits.reserve(tweens.size());
    for (const auto& tween : tweens)
    {
        waits.push_back(AwaitTween(tween));
    }
    // The wait ends with the longest tween, delays included. On cancellation CTaskCancelled comes
    // out of this line, and the animations that have to tidy up catch it.
    co_await WhenAll(std::move(waits)).CancelledBy(token);
}

// Wraps the delay in a task of its own, so that CancelledBy can be applied to it.
CTask<> WaitUnscaled(double seconds)
{
    co_await DelayUnscaled(seconds);
}

// Changes the alpha only and keeps red, green and blue, so a fade does not disturb the tint that
// SetGlowColor gave the glow.
void SetAlpha(CUiImage& image, float alpha)
{
    SColor color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}

// The starting alpha is read when the tween is built, not when a later SetDelay runs out, so the
// image must already have its start alpha. The tween is unscaled on return; callers add only ease
// and delay.
CTween TweenAlpha(CUiImage& image, float to, float duration)
{
    // The setter may still be called after the image is destroyed, so it holds a checked reference
    // instead of a plain one.
    CRef<CUiImage> target(image);
    return TweenFloat(image, image.Color().a, to, duration,
                      [target](float alpha)
                      {
                          if (target)
                          {
                              SetAlpha(*target, alpha);
                          }
                      })
        .SetUnscaled();
}

// Works like TweenAlpha: it starts from the position at the time of the call, skips the write once
// the rect is gone, and is already unscaled.
CTween TweenAnchoredPosition(CRectTransform& rect, vec2 to, float duration)
{
    CRef<CRectTransform> target(rect);
    return TweenValue<vec2>(rect, rect.AnchoredPosition(), to, duration,
                            [target](vec2 position)
                            {
                                if (target)
                                {
                                    target->SetAnchoredPosition(position);
                                }
                            })
        .SetUnscaled();
}

} // namespace ChestVisualsDetail

using namespace ChestVisualsDetail;

// The answer is all or nothing: a single missing part makes the callers skip their whole reset,
// even for parts that are still there.
bool CChestRoomChestVisuals::PartsAlive() const
{
    // The chest's pieces go one by one when the room is torn down; a clean-up that runs then has nothing to put back.
    return _glowFx && _glowPulseTweener && _multiplierRibbon && _multiplierTextTransform && _ribbonMask && _appearWrapper && _shakeTarget &&
           _fromSideKeyImage && _fromFrontKeyImage && _rewardIconImage && _weaponRewardIconImage && _avatarRewardIconImage &&
           _rewardCountTabTransform;
}

void CChestRoomChestVisuals::Awake()
{
    RecordInitialPose();
}

// Whatever the parts look like at this moment becomes the rest pose for later targets and resets,
// so no animation may have moved them yet. The front key's scale is not recorded because nothing
// here changes it.
void CChestRoomChestVisuals::RecordInitialPose()
{
    SInitialPose pose;
    pose.RibbonScale = _multiplierRibbon->Object().Transform().LocalScale();
    pose.MultiplierTextScale = _multiplierTextTransform->Object().Transform().LocalScale();
    pose.GlowScale = _glowFx->Object().Transform().LocalScale();
    pose.RewardIconScale = _rewardIconImage->Object().Transform().LocalScale();
    pose.WeaponIconScale = _weaponRewardIconImage->Object().Transform().LocalScale();
    pose.AvatarIconScale = _avatarRewardIconImage->Object().Transform().LocalScale();
    pose.CountTabScale = _rewardCountTabTransform->Object().Transform().LocalScale();
    pose.ShakePosition = _shakeTarget->AnchoredPosition();
    pose.ShakeRotation = _shakeTarget->Object().Transform().LocalRotation();
    pose.ShakeScale = _shakeTarget->Object().Transform().LocalScale();
    pose.SideKeyPosition = _fromSideKeyImage->RectTransform().AnchoredPosition();
    pose.SideKeyScale = _fromSideKeyImage->Object().Transform().LocalScale();
    pose.FrontKeyPosition = _fromFrontKeyImage->RectTransform().AnchoredPosition();
    pose.FrontKeyRotation = _fromFrontKeyImage->Object().Transform().LocalRotation();
    _initial = pose;
}

const CChestRoomChestVisuals::SInitialPose& CChestRoomChestVisuals::Initial()
{
    // The room may set its chests up before they first wake; the authored look is the pose either way.
    if (!_initial)
    {
        RecordInitialPose();
    }
    return *_initial;
}

// Shrinks the wrapper to nothing, which hides the chest without deactivating it and gives
// PlayAppearAsync a scale to grow from.
void CChestRoomChestVisuals::PrepareAppear()
{
    _appearWrapper->Object().Transform().SetLocalScale(vec3(0));
}

void CChestRoomChestVisuals::FinishAppearInstant()
{
    _appearWrapper->Object().Transform().SetLocalScale(vec3(1));
}

// Grows the wrapper from its current scale to 1. A cancelled entrance does not stay half grown:
// the chest jumps to full size and the cancellation still reaches the caller.
CTask<> CChestRoomChestVisuals::PlayAppearAsync(CCancellationToken token)
{
    CTween grow = TweenScale(_appearWrapper->Object().Transform(), vec3(1), _appearDuration).SetEase(_appearEase).SetUnscaled();
    try
    {
        co_await AwaitTweens({grow}, token);
    }
    catch (const CTaskCancelled&)
    {
        if (PartsAlive())
        {
            FinishAppearInstant();
        }
        throw;
    }
}

SColor CChestRoomChestVisuals::GlowColorFor(ServerData::EValueEntity id) const
{
    return _glowColorsByCurrency.GetOrDefault(id, _glowFallbackColor);
}

void CChestRoomChestVisuals::SetGlowColor(ServerData::EValueEntity id)
{
    // The alpha from the table or the fallback is dropped here. If the glow is hidden at alpha 0
    // and the table's colour has alpha 1, the glow takes the new tint and stays hidden.
    SColor color = GlowColorFor(id);
    // The glow's own alpha belongs to its reveal.
    color.a = _glowFx->Color().a;
    _glowFx->SetColor(color);
}

void CChestRoomChestVisuals::SetGlowPulseActive(bool active)
{
    if (active)
    {
        _glowPulseTweener->Enable();
    }
    else
    {
        _glowPulseTweener->Disable();
    }
}

// Hides both keys and undoes what the intro changed: position and scale of the side key, rotation
// of the front key. The intro calls it before it starts and again when it is cancelled.
void CChestRoomChestVisuals::ResetOpeningKeys()
{
    const SInitialPose& initial = Initial();
    for (auto* key : {_fromSideKeyImage.Get(), _fromFrontKeyImage.Get()})
    {
        SetAlpha(*key, 0);
    }
    _fromSideKeyImage->RectTransform().SetAnchoredPosition(initial.SideKeyPosition);
    _fromSideKeyImage->Object().Transform().SetLocalScale(initial.SideKeyScale);
    _fromFrontKeyImage->RectTransform().SetAnchoredPosition(initial.FrontKeyPosition);
    _fromFrontKeyImage->Object().Transform().SetLocalRotation(initial.FrontKeyRotation);
}

// Runs in two phases: the side key fades in while it grows and slides, then the front key replaces
// it and turns. With the default durations that is 0.2 + 0.25 = 0.45 seconds. After a normal end
// the front key stays visible and turned until ResetOpeningKeys is called.
CTask<> CChestRoomChestVisuals::PlayOpeningKeyIntroAsync(CCancellationToken token)
{
    // Held by value, so the pose lives in the coroutine's own frame and does not depend on the
    // member across the waits.
    const SInitialPose initial = Initial();
    ResetOpeningKeys();
    CUiImage& side = *_fromSideKeyImage;
    CUiImage& front = *_fromFrontKeyImage;
    side.Object().Transform().SetLocalScale(initial.SideKeyScale * _keyScaleInStartMultiplier);
    try
    {
        co_await AwaitTweens(
            {TweenAlpha(side, 1, _keyIntroDuration).SetEase(DefaultEase),
             TweenScale(side.Object().Transform(), initial.SideKeyScale, _keyIntroDuration).SetEase(EEase::OutSine).SetUnscaled(),
             TweenAnchoredPosition(side.RectTransform(), initial.SideKeyPosition + _keySlideOffset, _keyIntroDuration)
                 .SetEase(EEase::InOutSine)},
            token);
        // The two images are swapped in one go, without a wait between them, so the side view is
        // replaced by the front view with no gap or overlap.
        SetAlpha(side, 0);
        SetAlpha(front, 1);
        // Multiplying on the right turns the key about its own z axis, starting from its authored
        // rotation. The default of -90 degrees makes a quarter turn.
        quat turned = front.Object().Transform().LocalRotation() * glm::angleAxis(glm::radians(_keyRotationAngleZ), vec3(0, 0, 1));
        co_await AwaitTweens(
            {TweenRotateLocal(front.Object().Transform(), turned, _keyRotationDuration).SetEase(EEase::InOutSine).SetUnscaled()}, token);
    }
    catch (const CTaskCancelled&)
    {
        if (PartsAlive())
        {
            ResetOpeningKeys();
        }
        throw;
    }
}

// Wobbles the shake target between wide and tall, each step weaker than the one before at equal
// randomness, then returns it to the recorded scale. It does not use the shared shake slot, so a
// running shake or idle pulse has to be stopped beforehand or both would write the same scale.
CTask<> CChestRoomChestVisuals::PlayOpeningPulseAsync(CCancellationToken token)
{
    const SInitialPose initial = Initial();
    CTransform& target = _shakeTarget->Object().Transform();
    CRandomSource& random = CRandomSource::Global();
    // A coin toss picks whether the first step is wide or tall, so chests do not all wobble alike.
    bool wide = random.NextDouble() < 0.5;
    // The extra step is the return to rest. With the defaults each step takes 0.5 / (4 + 1) = 0.1
    // seconds, and the whole wobble keeps to its tuned duration.
    float step = _openingPulseDuration / static_cast<float>(OpeningPulseStepCount + 1);
    CSequence sequence = MakeSequence(*this);
    for (int i = 0; i < OpeningPulseStepCount; ++i)
    {
        // The factor falls 1, 0.75, 0.5, 0.25 over the four steps. With strength 0.15 the first
        // step is between 0.09 and 0.15 and the last between 0.0225 and 0.0375. From a sixth step
        // on the factor would be negative and would swap wide and tall.
        float strength = _openingPulseStrength * (1 - 0.25f * static_cast<float>(i)) * random.Range(OpeningPulseMinRandomness, 1.0f);
        // Each step starts again from the recorded scale, so the strengths do not multiply up. At
        // strength 0.1 a wide step gives x 1.1 and y 0.9 of that scale.
        vec3 scale = initial.ShakeScale;
        scale.x *= wide ? 1 + strength : 1 - strength;
        scale.y *= wide ? 1 - strength : 1 + strength;
        sequence.Append(TweenScale(target, scale, step).SetEase(EEase::InOutSine));
        wide = !wide;
    }
    sequence.Append(TweenScale(target, initial.ShakeScale, step).SetEase(EEase::OutSine));
    // Set on the sequence as a whole, which is why the single steps do not ask for unscaled time.
    sequence.SetUnscaled();
    try
    {
        co_await AwaitTweens({sequence}, token);
    }
    catch (const CTaskCancelled&)
    {
        if (PartsAlive())
        {
            ResetShakeTarget();
        }
        throw;
    }
}

// Weapons and avatars have images of their own; any other kind falls back to the common reward
// image. IconInitialScale has to keep the same cases, or an image would be scaled by another one's
// recorded size.
CUiImage& CChestRoomChestVisuals::IconImage(EChestRoomRewardIcon icon) const
{
    switch (icon)
    {
    case EChestRoomRewardIcon::Weapon:
        return *_weaponRewardIconImage;
    case EChestRoomRewardIcon::Avatar:
        return *_avatarRewardIconImage;
    default:
        return *_rewardIconImage;
    }
}

// Not const, because Initial may have to record the pose first.
vec3 CChestRoomChestVisuals::IconInitialScale(EChestRoomRewardIcon icon)
{
    switch (icon)
    {
    case EChestRoomRewardIcon::Weapon:
        return Initial().WeaponIconScale;
    case EChestRoomRewardIcon::Avatar:
        return Initial().AvatarIconScale;
    default:
        return Initial().RewardIconScale;
    }
}

// Sets the starting look of the glow, the icon and the count tab. PlayRewardRevealAsync does not
// set it itself and would otherwise tween from whatever look is there.
void CChestRoomChestVisuals::PrepareRewardReveal(EChestRoomRewardIcon icon)
{
    const SInitialPose& initial = Initial();
    _glowFx->Object().Transform().SetLocalScale(initial.GlowScale * _glowStartScaleMultiplier);
    SetAlpha(*_glowFx, _glowStartAlpha);
    // All three icons are hidden, so one shown for an earlier reward cannot remain behind the new
    // one. This has to come before the chosen icon gets its start alpha, or a tuned value above 0
    // would be wiped out.
    for (auto* image : {_rewardIconImage.Get(), _weaponRewardIconImage.Get(), _avatarRewardIconImage.Get()})
    {
        SetAlpha(*image, 0);
    }
    CUiImage& shown = IconImage(icon);
    shown.Object().Transform().SetLocalScale(IconInitialScale(icon) * _rewardIconStartScaleMultiplier);
    SetAlpha(shown, _rewardIconStartAlpha);
    _rewardCountTabTransform->Object().Transform().SetLocalScale(initial.CountTabScale * _countTabStartScaleMultiplier);
}

CTask<> CChestRoomChestVisuals::WaitBeforeRewardRevealAsync(CCancellationToken token)
{
    co_await WaitUnscaled(_revealStartDelay).CancelledBy(token);
}

// Runs glow, icon and count tab side by side with staggered starts. With the defaults the glow
// runs from 0 to 0.25 seconds, the icon from 0.1 to 0.35 and the tab from 0.15 to 0.4, so the call
// takes 0.4 seconds. A cancellation restores nothing and passes straight to the caller.
CTask<> CChestRoomChestVisuals::PlayRewardRevealAsync(EChestRoomRewardIcon icon, CCancellationToken token)
{
    const SInitialPose initial = Initial();
    CUiImage& shown = IconImage(icon);
    vec3 iconScale = IconInitialScale(icon) * _rewardIconFinishScaleMultiplier;
    co_await AwaitTweens({TweenAlpha(*_glowFx, _glowFinishAlpha, _glowRevealDuration).SetEase(_glowRevealEase),
                          TweenScale(_glowFx->Object().Transform(), initial.GlowScale * _glowFinishScaleMultiplier, _glowRevealDuration)
                              .SetEase(_glowRevealEase)
                              .SetUnscaled(),
                          TweenAlpha(shown, _rewardIconFinishAlpha, _rewardIconRevealDuration)
                              .SetEase(_rewardIconRevealEase)
                              .SetDelay(_rewardIconStartDelay),
                          TweenScale(shown.Object().Transform(), iconScale, _rewardIconRevealDuration)
                              .SetEase(_rewardIconRevealEase)
                              .SetDelay(_rewardIconStartDelay)
                              .SetUnscaled(),
                          TweenScale(_rewardCountTabTransform->Object().Transform(), initial.CountTabScale, _countTabRevealDuration)
                              .SetEase(_countTabRevealEase)
                              .SetDelay(_countTabStartDelay)
                              .SetUnscaled()},
                         token);
}

// Plays the count tab's part of the reveal by itself, with the same delay, duration and ease. The
// tab must have been shrunk first, or there is nothing to see.
CTask<> CChestRoomChestVisuals::PlayCountTabRevealAsync(CCancellationToken token)
{
    const SInitialPose initial = Initial();
    co_await AwaitTweens({TweenScale(_rewardCountTabTransform->Object().Transform(), initial.CountTabScale, _countTabRevealDuration)
                              .SetEase(_countTabRevealEase)
                              .SetDelay(_countTabStartDelay)
                              .SetUnscaled()},
                         token);
}

// Gives onValue the running number from 0 up to count. After a cancellation the final number is
// not reported, so a caller that needs it has to write it itself.
CTask<> CChestRoomChestVisuals::PlayRewardCountUpAsync(int count, std::function<void(int)> onValue, CCancellationToken token)
{
    co_await AwaitTweens({TweenInt(*this, 0, count, _rewardCountUpDuration, std::move(onValue)).SetUnscaled()}, token);
}

void CChestRoomChestVisuals::SetRibbonRevealedInstant(bool revealed)
{
    _ribbonMask->SetPaddingLeft(revealed ? 0 : _ribbonHiddenPaddingLeft);
}

// Slides the mask's left padding to 0 to reveal the ribbon, or to the hidden padding to cover it.
// It starts from the present padding, so reversing a half-done slide does not jump, though it
// still takes the full duration.
CTask<> CChestRoomChestVisuals::PlayRibbonRevealAsync(bool revealed, CCancellationToken token)
{
    CUiMask& mask = *_ribbonMask;
    float target = revealed ? 0 : _ribbonHiddenPaddingLeft;
    CRef<CUiMask> maskRef(mask);
    CTween slide = TweenFloat(mask, mask.PaddingLeft(), target, _ribbonRevealDuration,
                              [maskRef](float padding)
                              {
                                  if (maskRef)
                                  {
                                      maskRef->SetPaddingLeft(padding);
                                  }
                              })
                       .SetEase(_ribbonRevealEase)
                       .SetUnscaled();
    try
    {
        co_await AwaitTweens({slide}, token);
    }
    catch (const CTaskCancelled&)
    {
        if (PartsAlive())
        {
            // A cancelled slide goes straight to its end, so the ribbon is never left half covered
            // while its mask exists.
            mask.SetPaddingLeft(target);
        }
        throw;
    }
}

// Enlarges ribbon and text while the number runs, then shrinks them back. The first phase lasts as
// long as its longest tween: by default both are enlarged after 0.12 seconds, hold until the count
// ends at 0.35, and are back at 0.47. Cancellation is absorbed here, so the awaiting caller
// carries on as after a normal end and has to look at its token to tell the two apart.
CTask<> CChestRoomChestVisuals::PlayMultiplierCountUpAsync(int from, int to, std::function<void(int)> onValue, CCancellationToken token)
{
    const SInitialPose initial = Initial();
    CTransform& ribbon = _multiplierRibbon->Object().Transform();
    CTransform& text = _multiplierTextTransform->Object().Transform();
    try
    {
        co_await AwaitTweens({TweenScale(ribbon, initial.RibbonScale + vec3(_ribbonScaleUpAmount), _ribbonScaleDuration)
                                  .SetEase(EEase::OutSine)
                                  .SetUnscaled(),
                              TweenScale(text, initial.MultiplierTextScale * _ribbonTextScaleUpMultiplier, _ribbonScaleDuration)
                                  .SetEase(EEase::OutSine)
                                  .SetUnscaled(),
                              TweenInt(*this, from, to, _multiplierCountUpDuration, std::move(onValue)).SetUnscaled()},
                             token);
        co_await AwaitTweens({TweenScale(ribbon, initial.RibbonScale, _ribbonScaleDuration).SetEase(EEase::InSine).SetUnscaled(),
                              TweenScale(text, initial.MultiplierTextScale, _ribbonScaleDuration).SetEase(EEase::InSine).SetUnscaled()},
                             token);
    }
    catch (const CTaskCancelled&)
    {
        // A newer multiplier took over: the punch settles at once and the newer change goes on from there.
        if (PartsAlive())
        {
            ribbon.SetLocalScale(initial.RibbonScale);
            text.SetLocalScale(initial.MultiplierTextScale);
        }
    }
}

void CChestRoomChestVisuals::ResetShakeTarget()
{
    const SInitialPose& initial = Initial();
    _shakeTarget->SetAnchoredPosition(initial.ShakePosition);
    _shakeTarget->Object().Transform().SetLocalRotation(initial.ShakeRotation);
    _shakeTarget->Object().Transform().SetLocalScale(initial.ShakeScale);
}

// A stored sequence alone is not proof of motion, so its state is asked as well.
bool CChestRoomChestVisuals::IsShaking() const
{
    return _lockedShakeSequence && _lockedShakeSequence->IsActive();
}

// Ends whichever of the two motions holds the slot. The pose is restored even when nothing was
// running, so callers can rely on a chest at rest afterwards.
void CChestRoomChestVisuals::StopLockedShake()
{
    if (_lockedShakeSequence)
    {
        _lockedShakeSequence->Kill();
        _lockedShakeSequence.reset();
    }
    ResetShakeTarget();
}

void CChestRoomChestVisuals::PlayLockedShake()
{
    // Has to come first: the shakes read their starting values from the target, and a second tap
    // during a shake would otherwise take a displaced pose as its centre.
    StopLockedShake();
    const SInitialPose initial = Initial();
    CRectTransform& rect = *_shakeTarget;
    CRef<CRectTransform> target(rect);
    // One set of settings serves all three shakes, so position, rotation and scale share their
    // rhythm and fade.
    SShakeSettings settings{.Vibrato = _shakeVibrato, .Randomness = _shakeRandomness, .Snapping = false, .FadeOut = _shakeFadeOut};
    CTween move = TweenShake(
        rect, [target] { return vec3(target->AnchoredPosition(), 0); },
        [target](vec3 position)
        {
            if (target)
            {
                target->SetAnchoredPosition(vec2(position));
            }
        },
        _shakeDuration, vec3(_shakeMoveStrengthX, 0, 0), settings);
    quat rest = initial.ShakeRotation;
    // The rotation is shaken as plain degrees around zero and then applied on top of the rest
    // rotation. A value of 5 on z, for example, leaves the target 5 degrees away from its authored
    // angle.
    CTween turn = TweenShake(
        rect, [] { return vec3(0); },
        [target, rest](vec3 degrees)
        {
            if (target)
            {
                target->Object().Transform().SetLocalRotation(rest * glm::angleAxis(glm::radians(degrees.z), vec3(0, 0, 1)));
            }
        },
        _shakeDuration, vec3(0, 0, _shakeRotationStrengthZ), settings);
    CTween squash = TweenShake(
        rect, [target] { return target->Object().Transform().LocalScale(); },
        [target](vec3 scale)
        {
            if (target)
            {
                target->Object().Transform().SetLocalScale(scale);
            }
        },
        _shakeDuration, vec3(_shakeScaleStrength, 0), settings);
    CSequence sequence = MakeSequence(*this);
    sequence.Join(move).Join(turn).Join(squash).SetUnscaled();
    // Runs when the shake plays to its end; an early stop is cleaned up by StopLockedShake. It
    // frees the slot and sets the recorded pose exactly, whatever offsets the last frame left.
    sequence.OnComplete(
        [this]
        {
            _lockedShakeSequence.reset();
            if (PartsAlive())
            {
                ResetShakeTarget();
            }
        });
    _lockedShakeSequence = sequence;
}

// Plays two beats, the second half as strong. With the defaults the scale goes 1.06, 1, 1.03, 1
// times the recorded one in steps of 0.25 seconds, so the call lasts one second.
CTask<> CChestRoomChestVisuals::PlayIdlePulseAsync(CCancellationToken token)
{
    StopLockedShake();
    const SInitialPose initial = Initial();
    CTransform& target = _shakeTarget->Object().Transform();
    float half = _idlePulseDuration / 2;
    CSequence sequence = MakeSequence(*this);
    sequence.Append(TweenScale(target, initial.ShakeScale * (1 + _idlePulseScaleAmount), half).SetEase(_idlePulseEase))
        .Append(TweenScale(target, initial.ShakeScale, half).SetEase(_idlePulseEase))
        .Append(TweenScale(target, initial.ShakeScale * (1 + _idlePulseScaleAmount / 2), half).SetEase(_idlePulseEase))
        .Append(TweenScale(target, initial.ShakeScale, half).SetEase(_idlePulseEase))
        .SetUnscaled();
    // Sharing the slot with the locked shake lets PlayLockedShake find this pulse and kill it.
    _lockedShakeSequence = sequence;
    try
    {
        co_await AwaitTweens({sequence}, token);
    }
    catch (const CTaskCancelled&)
    {
        // Killed by a shake that took over, or by the caller: either way the pulse is over and the pose restored.
        if (_lockedShakeSequence && *_lockedShakeSequence == sequence)
        {
            _lockedShakeSequence.reset();
            if (PartsAlive())
            {
                ResetShakeTarget();
            }
        }
        throw;
    }
    if (_lockedShakeSequence && *_lockedShakeSequence == sequence)
    {
        _lockedShakeSequence.reset();
    }
    ResetShakeTarget();
}

REGISTER_COMPONENT(CChestRoomChestVisuals);

} // namespace Morvik
