/*
 * Shows the play style earned in the mission as a badge and animates it in one frame at a time.
 * Repaint comes first: it sets the two flags, has-style and is-new, that the duration, the
 * preparation, the playback and the instant show then read. PrepareForAnimation puts the section
 * in its starting pose, and PlayShowAsync either shakes the empty slot or drops the badge and then
 * fills the new-label mask. Badge poses come from SampleBadgeDropAnimation, so the animated and
 * the instant route end in the same pose.
 */
#include "game/ui/missionresult/reveal/ResultReworkMethodsManager.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;

// Expects keys in ascending time order. Halfway between (0, 2.2) and (0.6, 0.92), at time 0.3, the
// result is 2.2 - 1.28 * 0.5 = 1.56. Two keys with the same time make a step: at that time the
// earlier key's value holds, and just after it the blend starts from the later one.
float SBadgeDropClip::Sample(const std::vector<vec2>& keys, float time, float fallback)
{
    if (keys.empty())
    {
        return fallback;
    }
    if (time <= keys.front().x)
    {
        return keys.front().y;
    }
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        if (time <= keys[i].x)
        {
            const vec2 a = keys[i - 1];
            const vec2 b = keys[i];
            const float span = b.x - a.x;
            return span > 0 ? a.y + (b.y - a.y) * ((time - a.x) / span) : b.y;
        }
    }
    return keys.back().y;
}

void CResultReworkMethodsManager::SetSectionActive(bool active)
{
    Object().SetActive(active);
}

// A style without a resource config, or a missing config service, counts as no method, which hides
// the badge and the new-label and selects the shake.
void CResultReworkMethodsManager::Repaint(ServerData::EPlayStyleId playStyle, bool isNew)
{
    _isNew = isNew;
    const CPlayStyleResourceConfig* config = _resourceConfigs ? _resourceConfigs->PlayStyles.Find(playStyle) : nullptr;
    _hasMethod = config != nullptr;
    _badgeImage->Object().SetActive(_hasMethod);
    _newLabel->SetActive(isNew && _hasMethod);
    if (config)
    {
        _badgeImage->SetSpriteName(config->Badge);
    }
}

// Must mirror the steps of PlayShowAsync: the shake alone without a method, the clip alone for a
// repeated style, and the clip plus the fill's delay and duration for a new one. A step added
// there has to be added here too.
float CResultReworkMethodsManager::GetDuration(const CResultReworkAnimationConfig& config) const
{
    if (!_hasMethod)
    {
        return config.Methods().Shake.Duration;
    }
    const float clip = GetActiveBadgeDropClip().Length;
    return _isNew ? clip + config.Methods().FillDelay + config.Methods().FillDuration : clip;
}

void CResultReworkMethodsManager::ResetShakeTarget()
{
    _shakeTarget->Object().Transform().SetLocalEulerAngles(vec3(0));
}

// Brings an angle above 180 into the signed range, so 350 becomes -10. Without this a swing from
// -10 to 5 would start at 350 and spin the target nearly a full turn.
float CResultReworkMethodsManager::ShakeRotation() const
{
    const float z = _shakeTarget->Object().Transform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

float CResultReworkMethodsManager::NewLabelFill() const
{
    return _newLabelMask->FillAmount();
}

// Needs Repaint to have run, since the flags decide which clip is sampled and whether the badge is
// touched at all.
void CResultReworkMethodsManager::PrepareForAnimation()
{
    ResetShakeTarget();
    if (_hasMethod)
    {
        _newLabelMask->SetFill(0);
        SampleBadgeDropAnimation(GetActiveBadgeDropClip(), 0);
    }
}

void CResultReworkMethodsManager::ShowImmediately()
{
    ResetShakeTarget();
    if (_hasMethod)
    {
        SampleBadgeDropAnimation(GetActiveBadgeDropClip(), GetActiveBadgeDropClip().Length);
        _newLabelMask->SetFill(_isNew ? 1.0f : 0.0f);
    }
}

// Takes time in seconds, but the clip's keys are read at the fraction of its length, from 0 to 1.
// A clip with no length goes straight to its end pose.
void CResultReworkMethodsManager::SampleBadgeDropAnimation(const SBadgeDropClip& clip, float time)
{
    auto& badge = _badgeImage->Object();
    auto* rect = badge.GetComponent<CRectTransform>();
    // The rest position is read once, before the first offset is applied. Reading it again during
    // a drop would take the shifted position for the rest and make the badge drift.
    if (!_restKnown && rect)
    {
        _badgeRestPosition = rect->AnchoredPosition();
        _restKnown = true;
    }
    const float t = clip.Length > 0 ? std::clamp(time / clip.Length, 0.0f, 1.0f) : 1.0f;
    badge.Transform().SetLocalScale(vec3(SBadgeDropClip::Sample(clip.ScaleKeys, t, 1)));
    if (rect)
    {
        rect->SetAnchoredPosition(_badgeRestPosition + vec2(0, SBadgeDropClip::Sample(clip.OffsetYKeys, t, 0)));
    }
    if (_badgeGroup)
    {
        _badgeGroup->SetAlpha(SBadgeDropClip::Sample(clip.AlphaKeys, t, 1));
    }
}

// Even swings lean to MaxRotation and odd ones to MinRotation, each scaled by the damping to the
// power of the swing. With 10, -10 and a damping of 0.5, swings 0, 1 and 2 give 10, -5 and 2.5.
float CResultReworkMethodsManager::GetSwingAmplitude(const CMethodsShakeAnim& shake, int swing)
{
    const float base = swing % 2 == 1 ? shake.MinRotation : shake.MaxRotation;
    return base * std::pow(shake.Damping, static_cast<float>(swing));
}

CTask<> CResultReworkMethodsManager::PlayShowAsync(const CResultReworkAnimationConfig& config, CCancellationToken token)
{
    if (!_hasMethod)
    {
        co_await PlayShakeAsync(config.Methods().Shake, token);
        co_return;
    }
    co_await PlayBadgeDropAnimationAsync(token);
    if (_isNew)
    {
        co_await PlayNewLabelFillAsync(config.Methods(), token);
    }
}

// Jumps to the first amplitude without a tween, then swings from side to side until it rests at 0.
CTask<> CResultReworkMethodsManager::PlayShakeAsync(const CMethodsShakeAnim& shake, CCancellationToken token)
{
    const int pingPongs = shake.PingPongCount;
    if (pingPongs < 1)
    {
        co_return;
    }
    token.ThrowIfCancellationRequested();
    auto& target = _shakeTarget->Object().Transform();
    target.SetLocalEulerAngles(vec3(0, 0, GetSwingAmplitude(shake, 0)));
    // Each ping-pong is two swings that share the duration equally: 2 ping-pongs over 0.4 seconds
    // make 4 swings of 0.1 each.
    const int swings = 2 * pingPongs;
    const float step = shake.Duration / static_cast<float>(swings);
    for (int swing = 1; swing <= swings; ++swing)
    {
        // The last swing goes to 0 instead of its damped amplitude, so the shake ends upright
        // without a jump.
        const float to = swing == swings ? 0.0f : GetSwingAmplitude(shake, swing);
        const float from = ShakeRotation();
        co_await TweenFloat(*this, from, to, step, [&target](float z) { target.SetLocalEulerAngles(vec3(0, 0, z)); })
            .SetEase(shake.Ease)
            .SetUnscaled();
        token.ThrowIfCancellationRequested();
    }
    ResetShakeTarget();
}

// Advances on unscaled time, so the drop also runs while game time is slowed or paused. A clip of
// length 0 skips the loop, but PrepareForAnimation has then already sampled its end pose.
CTask<> CResultReworkMethodsManager::PlayBadgeDropAnimationAsync(CCancellationToken token)
{
    const SBadgeDropClip& clip = GetActiveBadgeDropClip();
    float elapsed = 0;
    while (elapsed < clip.Length)
    {
        elapsed += CScheduler::Current().UnscaledDeltaTime();
        // The last frame usually overshoots the length, and the clamp makes it land exactly on the
        // end pose.
        SampleBadgeDropAnimation(clip, std::min(elapsed, clip.Length));
        co_await NextFrame();
        token.ThrowIfCancellationRequested();
    }
}

// Starts from the mask's current fill, which PrepareForAnimation has set to 0.
CTask<> CResultReworkMethodsManager::PlayNewLabelFillAsync(const SResultMethodsAnim& methods, CCancellationToken token)
{
    co_await RevealDelay(methods.FillDelay, token);
    auto& mask = *_newLabelMask;
    co_await TweenFloat(*this, mask.FillAmount(), 1.0f, methods.FillDuration, [&mask](float fill) { mask.SetFill(fill); })
        .SetEase(methods.FillEase)
        .SetUnscaled();
}

REGISTER_COMPONENT(CResultReworkMethodsManager);

} // namespace Morvik
