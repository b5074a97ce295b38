/*
 * Builds tweens that animate numbers, transforms and caller-supplied vectors, and does the
 * per-step arithmetic for offset paths, jumps and Euler turns. The public functions wrap a getter,
 * a setter and an end or a list of offsets in a plugin and hand it to the current tween runner. A
 * plugin reads its start in Begin, which has to come before Apply, and Apply then turns a fraction
 * of the duration into a value for the setter. Punches and shakes work out their whole path when
 * the tween is made, so stepping it draws no random numbers.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{

namespace Detail
{

namespace
{

// Half a cosine wave from 0 to 1, flat at both ends: 0.25 gives about 0.15, 0.5 gives 0.5 and 1
// gives 1.
float SmoothStepOf(float t)
{
    return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
}

vec3 RandomUnitVector(CRandomSource& random)
{
    // Uniform on the sphere: a height and an angle around it.
    float z = random.Range(-1.0f, 1.0f);
    float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Rounding could push 1 - z * z just below 0 near the poles, where the square root would be
    // NaN.
    float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return vec3(radius * std::cos(angle), radius * std::sin(angle), z);
}

/// A direction that turns back from the previous one, straying from straight back by up to the randomness.
vec3 NextShakeDirection(CRandomSource& random, vec3 previous, float randomnessDegrees, vec3 strength)
{
    float stray = random.Range(0.0f, randomnessDegrees) * std::numbers::pi_v<float> / 180.0f;
    // The previous direction has unit length, so this has too, and the projection below relies on
    // that.
    vec3 back = -previous;
    vec3 side = RandomUnitVector(random);
    // A strength of 0 on an axis keeps the shake out of it (a flat UI shake stays flat).
    for (int axis = 0; axis < 3; ++axis)
    {
        if (strength[axis] == 0)
        {
            side[axis] = 0;
        }
    }
    // Takes out the part of side that lies along back. The rest is at a right angle to it, and
    // axes without strength stay 0 because both vectors are 0 there.
    side -= back * glm::dot(side, back);
    float sideLength = glm::length(side);
    // With strength on a single axis, side is parallel to back and nothing is left of it.
    // Returning back avoids a division by about 0, and the shake simply flips sign at each point.
    if (sideLength < 1e-4f)
    {
        return back;
    }
    side /= sideLength;
    // For two unit vectors at a right angle, this mix is back turned by exactly stray towards
    // side.
    return glm::normalize(back * std::cos(stray) + side * std::sin(stray));
}

vec3 FirstShakeDirection(CRandomSource& random, vec3 strength)
{
    // Clearing axes can leave a vector too short to normalize, so a few draws are tried before the
    // fixed fallback.
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        vec3 direction = RandomUnitVector(random);
        for (int axis = 0; axis < 3; ++axis)
        {
            if (strength[axis] == 0)
            {
                direction[axis] = 0;
            }
        }
        if (float length = glm::length(direction); length > 1e-4f)
        {
            return direction / length;
        }
    }
    // The first axis with strength, tried in the order x, y, z. If all are 0 this gives z, which
    // does no harm since the caller multiplies by the strength.
    return vec3(strength.x != 0 ? 1.0f : 0.0f, strength.x == 0 && strength.y != 0 ? 1.0f : 0.0f,
                strength.x == 0 && strength.y == 0 ? 1.0f : 0.0f);
}

} // namespace

// Alternates between the punch and its elastic counter-swing while both shrink linearly. With 4
// swings and an elasticity of 0.5 the factors are 1, -0.375, 0.5, -0.125 and then the closing 0.
std::vector<vec3> PunchOffsets(vec3 punch, SPunchSettings settings)
{
    int swings = std::clamp(settings.Vibrato, 1, 50);
    float elasticity = std::clamp(settings.Elasticity, 0.0f, 1.0f);
    std::vector<vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(swings) + 1);
    for (int i = 0; i < swings; ++i)
    {
        float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        float side = i % 2 == 0 ? 1.0f : -elasticity;
        offsets.push_back(punch * (decay * side));
    }
    // The closing 0 brings the value back to its start, and it keeps the path from being empty,
    // which COffsetPathPlugin::Apply needs.
    offsets.push_back(vec3(0));
    return offsets;
}

std::vector<vec3> ShakeOffsets(float duration, vec3 strength, SShakeSettings settings)
{
    CRandomSource& random = CRandomSource::Global();
    // A rate of 10 over 0.5 seconds gives 5 points. Very short shakes still get 2, and beyond 200
    // points a longer duration spreads the changes out instead of adding more.
    int points = std::clamp(static_cast<int>(std::lround(static_cast<float>(settings.Vibrato) * duration)), 2, 200);
    float randomness = std::clamp(settings.Randomness, 0.0f, 180.0f);
    std::vector<vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(points) + 1);
    vec3 direction = FirstShakeDirection(random, strength);
    for (int i = 0; i < points; ++i)
    {
        // Falls in equal steps: 5 points give 1, 0.8, 0.6, 0.4 and 0.2, and the closing 0 follows.
        float fade = settings.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(points) : 1.0f;
        float magnitude = fade;
        if (settings.Mode == EShakeRandomness::Full)
        {
            magnitude *= random.Range(0.5f, 1.0f);
            direction = i == 0 ? direction : NextShakeDirection(random, direction, randomness, strength);
        }
        else
        {
            // Back and forth along one line, with a little of the randomness.
            direction = i == 0 ? direction : NextShakeDirection(random, direction, randomness * 0.25f, strength);
        }
        // The product is per axis, so each axis is scaled by its own strength.
        offsets.push_back(direction * strength * magnitude);
    }
    offsets.push_back(vec3(0));
    return offsets;
}

COffsetPathPlugin::COffsetPathPlugin(std::function<vec3()> getter, std::function<void(vec3)> setter, std::vector<vec3> offsets, bool smooth,
                                     bool snap)
    : _getter(std::move(getter)), _setter(std::move(setter)), _offsets(std::move(offsets)), _smooth(smooth), _snap(snap)
{
}

void COffsetPathPlugin::Begin()
{
    _start = _getter();
}

// The loop count is ignored because the path ends where it began, so a further loop needs no
// shift.
void COffsetPathPlugin::Apply(float fraction, int)
{
    // An ease that overshoots is cut off here, since there is no path before the first point or
    // after the last.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const float segments = static_cast<float>(_offsets.size());
    float at = fraction * segments;
    // Fraction 1 would land one past the last segment. With 5 offsets, 0.5 gives at 2.5, so index
    // 2 and local 0.5; 1 gives at 5, held to index 4 with local 1.
    auto index = static_cast<std::size_t>(std::min(at, segments - 1.0f));
    float local = at - static_cast<float>(index);
    vec3 from = index == 0 ? vec3(0) : _offsets[index - 1];
    vec3 to = _offsets[index];
    float shaped = _smooth ? SmoothStepOf(local) : local;
    // The offset first, so that the end of the path (offset 0) gives the start back exactly.
    vec3 value = _start + (from + (to - from) * shaped);
    if (_snap)
    {
        // Rounds the final value rather than the offset, so the setter gets whole numbers even
        // from a fractional start.
        value = glm::round(value);
    }
    _setter(value);
}

// At least one jump is kept, as a count of 0 would flatten the hop to nothing.
CJumpPlugin::CJumpPlugin(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 end, float power, int jumps)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _power(power), _jumps(std::max(1, jumps))
{
}

void CJumpPlugin::Begin()
{
    _start = _getter();
    if (_relative)
    {
        // Turns the relative end into an absolute one in place, so Begin must run once: a second
        // run would add the start again.
        _end += _start;
    }
}

void CJumpPlugin::Apply(float fraction, int)
{
    vec3 value = _start + (_end - _start) * fraction;
    // The absolute sine gives one arch per jump: 2 jumps touch the straight line at 0, 0.5 and 1
    // and peak at 0.25 and 0.75. The clamp stops an overshooting ease from beginning another hop,
    // while the straight movement may still pass the end.
    float hop = std::abs(std::sin(std::numbers::pi_v<float> * static_cast<float>(_jumps) * std::clamp(fraction, 0.0f, 1.0f)));
    value.y += _power * hop;
    _setter(value);
}

CEulerPlugin::CEulerPlugin(CTransform& transform, vec3 end, bool local) : _transform(transform), _end(end), _local(local) {}

void CEulerPlugin::Begin()
{
    _start = _local ? _transform.LocalEulerAngles() : _transform.EulerAngles();
    if (_relative)
    {
        _end += _start;
    }
}

// Works on plain degrees without wrapping: a start that reads 350 with an end of 10 turns back
// through 340 degrees.
void CEulerPlugin::Apply(float fraction, int increments)
{
    // Each finished incremental loop shifts the range by the whole change. From 0 to -360, one
    // increment and a fraction of 0.5 give -540.
    vec3 change = (_end - _start) * static_cast<float>(increments);
    vec3 angles = _start + change + (_end - _start) * fraction;
    if (_local)
    {
        _transform.SetLocalEulerAngles(angles);
    }
    else
    {
        _transform.SetEulerAngles(angles);
    }
}

} // namespace Detail

// Both ends are given, so the plugin has no getter and its start is fixed now, not read when the
// tween begins.
CTween TweenFloat(const CLifetimeOwner& owner, float from, float to, float duration, std::function<void(float)> setter)
{
    return TweenValue<float>(owner, from, to, duration, std::move(setter));
}

CTween TweenInt(const CLifetimeOwner& owner, int from, int to, float duration, std::function<void(int)> setter)
{
    return TweenValue<int>(owner, from, to, duration, std::move(setter));
}

CSequence MakeSequence(const CLifetimeOwner& owner)
{
    return CTweenRunner::Current().CreateSequence(owner);
}

namespace
{

// The transform tweens all pass through here, which keeps their owner and target the same whatever
// plugin drives them.
CTween TransformTween(CTransform& transform, std::unique_ptr<Detail::ITweenPlugin> plugin, float duration)
{
    CTween tween = CTweenRunner::Current().Create(transform.Object(), std::move(plugin), duration);
    tween.SetTarget(&transform);
    return tween;
}

// The getter runs in the plugin's Begin, so the start is where the transform stands then, not when
// the tween was made.
template <class T>
CTween TransformValueTween(CTransform& transform, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    return TransformTween(transform, std::make_unique<Detail::CValuePlugin<T>>(std::move(getter), std::move(setter), end), duration);
}

CTween PathTween(CTransform& transform, std::function<vec3()> getter, std::function<void(vec3)> setter, std::vector<vec3> offsets,
                 float duration, bool smooth, bool snap)
{
    CTween tween = TransformTween(
        transform, std::make_unique<Detail::COffsetPathPlugin>(std::move(getter), std::move(setter), std::move(offsets), smooth, snap),
        duration);
    // The offsets already carry the decay and the smoothing between points. Another ease over the
    // whole path would make some swings longer than others.
    tween.SetEase(EEase::Linear);
    return tween;
}

} // namespace

CTween TweenMove(CTransform& transform, vec3 end, float duration)
{
    return TransformValueTween<vec3>(
        transform, [&transform] { return transform.Position(); }, [&transform](vec3 value) { transform.SetPosition(value); }, end,
        duration);
}

CTween TweenMoveLocal(CTransform& transform, vec3 end, float duration)
{
    return TransformValueTween<vec3>(
        transform, [&transform] { return transform.LocalPosition(); }, [&transform](vec3 value) { transform.SetLocalPosition(value); }, end,
        duration);
}

CTween TweenScale(CTransform& transform, vec3 end, float duration)
{
    return TransformValueTween<vec3>(
        transform, [&transform] { return transform.LocalScale(); }, [&transform](vec3 value) { transform.SetLocalScale(value); }, end,
        duration);
}

CTween TweenScale(CTransform& transform, float end, float duration)
{
    return TweenScale(transform, vec3(end), duration);
}

// Interpolates quaternions with slerp, so whole turns are lost; TweenRotateEuler can keep them.
CTween TweenRotate(CTransform& transform, quat end, float duration)
{
    return TransformValueTween<quat>(
        transform, [&transform] { return transform.Rotation(); }, [&transform](quat value) { transform.SetRotation(value); }, end,
        duration);
}

CTween TweenRotateLocal(CTransform& transform, quat end, float duration)
{
    return TransformValueTween<quat>(
        transform, [&transform] { return transform.LocalRotation(); }, [&transform](quat value) { transform.SetLocalRotation(value); }, end,
        duration);
}

CTween TweenRotateEuler(CTransform& transform, vec3 degrees, float duration, ERotateMode mode, bool local)
{
    // A quaternion cannot tell 360 degrees from 0, so this mode keeps the angles as numbers. The
    // other mode converts them and takes the short way.
    if (mode == ERotateMode::FastBeyond360)
    {
        return TransformTween(transform, std::make_unique<Detail::CEulerPlugin>(transform, degrees, local), duration);
    }
    return local ? TweenRotateLocal(transform, EulerToQuat(degrees), duration) : TweenRotate(transform, EulerToQuat(degrees), duration);
}

CTween TweenJumpLocal(CTransform& transform, vec3 end, float power, int jumps, float duration)
{
    return TransformTween(transform,
                          std::make_unique<Detail::CJumpPlugin>([&transform] { return transform.LocalPosition(); }, [&transform](vec3 value)
                                                                { transform.SetLocalPosition(value); }, end, power, jumps),
                          duration);
}

CTween TweenPunchPosition(CTransform& transform, vec3 punch, float duration, SPunchSettings settings)
{
    return PathTween(
        transform, [&transform] { return transform.LocalPosition(); }, [&transform](vec3 value) { transform.SetLocalPosition(value); },
        Detail::PunchOffsets(punch, settings), duration, true, false);
}

// The punch is added to the scale, not multiplied: a scale of 1 with a punch of 0.2 first swells
// to 1.2.
CTween TweenPunchScale(CTransform& transform, vec3 punch, float duration, SPunchSettings settings)
{
    return PathTween(
        transform, [&transform] { return transform.LocalScale(); }, [&transform](vec3 value) { transform.SetLocalScale(value); },
        Detail::PunchOffsets(punch, settings), duration, true, false);
}

// Runs in straight lines between points, without the smoothing a punch has, which keeps the jolts
// sharp.
CTween TweenShakePosition(CTransform& transform, float duration, vec3 strength, SShakeSettings settings)
{
    return PathTween(
        transform, [&transform] { return transform.LocalPosition(); }, [&transform](vec3 value) { transform.SetLocalPosition(value); },
        Detail::ShakeOffsets(duration, strength, settings), duration, false, settings.Snapping);
}

// There is no transform to take an owner from, so the caller names one, and no target is set here.
CTween TweenShake(const CLifetimeOwner& owner, std::function<vec3()> getter, std::function<void(vec3)> setter, float duration,
                  vec3 strength, SShakeSettings settings)
{
    CTween tween = CTweenRunner::Current().Create(
        owner,
        std::make_unique<Detail::COffsetPathPlugin>(std::move(getter), std::move(setter),
                                                    Detail::ShakeOffsets(duration, strength, settings), false, settings.Snapping),
        duration);
    tween.SetEase(EEase::Linear);
    return tween;
}

} // namespace Platform
