#pragma once

#include "platform/math/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Platform
{

class CTransform;

/// The arithmetic a value tween needs of its type: floats, vectors and anything with + - and * float use the
/// operators; integers round; rotations go the short way round.
template <class T>
struct STweenMath
{
    static T Lerp(const T& from, const T& to, float fraction) { return from + (to - from) * fraction; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& from, const T& to, int times) { return (to - from) * static_cast<float>(times); }
};

template <>
struct STweenMath<int>
{
    static int Lerp(int from, int to, float fraction)
    {
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * fraction));
    }
    static int Add(int a, int b) { return a + b; }
    static int Change(int from, int to, int times) { return (to - from) * times; }
};

template <>
struct STweenMath<quat>
{
    static quat Lerp(const quat& from, const quat& to, float fraction) { return glm::slerp(from, to, fraction); }
    static quat Add(const quat& a, const quat& b) { return a * b; }
    /// Rotations do not add up loop by loop; an incremental loop turns by the whole change again.
    static quat Change(const quat& from, const quat& to, int times)
    {
        quat step = glm::inverse(from) * to;
        quat total(1, 0, 0, 0);
        for (int i = 0; i < times; ++i)
        {
            total = total * step;
        }
        return total;
    }
};

namespace Detail
{

/// Moves a value from its start (read when the tween starts, or given) to an end.
template <class T>
class CValuePlugin final : public ITweenPlugin
{
public:
    CValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end)
    {
    }
    CValuePlugin(T from, T to, std::function<void(T)> setter) : _setter(std::move(setter)), _start(from), _end(to) {}

    void Begin() override
    {
        if (_getter)
        {
            _start = _getter();
        }
        if (_relative)
        {
            _end = STweenMath<T>::Add(_start, _end);
        }
    }
    void Apply(float fraction, int increments) override
    {
        if (increments == 0)
        {
            _setter(STweenMath<T>::Lerp(_start, _end, fraction));
            return;
        }
        T change = STweenMath<T>::Change(_start, _end, increments);
        _setter(STweenMath<T>::Lerp(STweenMath<T>::Add(_start, change), STweenMath<T>::Add(_end, change), fraction));
    }
    void SetRelative() override { _relative = true; }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end{};
    bool _relative = false;
};

/// Moves a vector along offsets from its start and back to it (punches and shakes).
class COffsetPathPlugin final : public ITweenPlugin
{
public:
    COffsetPathPlugin(std::function<vec3()> getter, std::function<void(vec3)> setter, std::vector<vec3> offsets, bool smooth, bool snap);
    void Begin() override;
    void Apply(float fraction, int increments) override;

private:
    std::function<vec3()> _getter;
    std::function<void(vec3)> _setter;
    /// Points after the start; the path begins at offset 0 and its last point is 0 again.
    std::vector<vec3> _offsets;
    vec3 _start{0};
    bool _smooth;
    bool _snap;
};

/// Moves a position to an end in hops of a height.
class CJumpPlugin final : public ITweenPlugin
{
public:
    CJumpPlugin(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 end, float power, int jumps);
    void Begin() override;
    void Apply(float fraction, int increments) override;
    void SetRelative() override { _relative = true; }

private:
    std::function<vec3()> _getter;
    std::function<void(vec3)> _setter;
    vec3 _start{0};
    vec3 _end;
    float _power;
    int _jumps;
    bool _relative = false;
};

/// Moves Euler angles in degrees, so that turns of 360 degrees and more happen.
class CEulerPlugin final : public ITweenPlugin
{
public:
    CEulerPlugin(CTransform& transform, vec3 end, bool local);
    void Begin() override;
    void Apply(float fraction, int increments) override;
    void SetRelative() override { _relative = true; }

private:
    CTransform& _transform;
    vec3 _start{0};
    vec3 _end;
    bool _local;
    bool _relative = false;
};

} // namespace Detail

/// Tweens a value from what the getter reads when the tween starts to an end; the setter receives each step.
/// The tween ends with its owner, which the getter and setter may capture.
template <class T>
CTween TweenValue(const CLifetimeOwner& owner, std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
{
    return CTweenRunner::Current().Create(owner, std::make_unique<Detail::CValuePlugin<T>>(std::move(getter), std::move(setter), end),
                                          duration);
}

/// Tweens a value between two given ends.
template <class T>
CTween TweenValue(const CLifetimeOwner& owner, T from, T to, float duration, std::function<void(T)> setter)
{
    return CTweenRunner::Current().Create(owner, std::make_unique<Detail::CValuePlugin<T>>(from, to, std::move(setter)), duration);
}

CTween TweenFloat(const CLifetimeOwner& owner, float from, float to, float duration, std::function<void(float)> setter);
/// Counts whole numbers (each step rounds to the nearest).
CTween TweenInt(const CLifetimeOwner& owner, int from, int to, float duration, std::function<void(int)> setter);
CSequence MakeSequence(const CLifetimeOwner& owner);

/// Fades anything that has an alpha (a canvas group, a graphic, or their wrappers) between two ends. The tween ends with
/// the faded component, and KillTweensOf finds it by that component.
template <class TFaded>
    requires requires(TFaded& faded, float alpha) {
        faded.SetAlpha(alpha);
        { faded.Alpha() } -> std::convertible_to<float>;
    }
CTween TweenFade(TFaded& faded, float from, float to, float duration)
{
    CTween tween = TweenFloat(faded, from, to, duration, [&faded](float alpha) { faded.SetAlpha(alpha); });
    tween.SetTarget(&faded);
    return tween;
}

/// Fades from the alpha the component has when the tween starts.
template <class TFaded>
    requires requires(TFaded& faded, float alpha) {
        faded.SetAlpha(alpha);
        { faded.Alpha() } -> std::convertible_to<float>;
    }
CTween TweenFade(TFaded& faded, float to, float duration)
{
    CTween tween = TweenValue<float>(
        faded, [&faded] { return static_cast<float>(faded.Alpha()); }, [&faded](float alpha) { faded.SetAlpha(alpha); }, to, duration);
    tween.SetTarget(&faded);
    return tween;
}

/// How a rotation tween goes: the short way, or through the Euler angles so that whole turns are made.
enum class ERotateMode
{
    Fast,
    FastBeyond360,
};
ENUM_NAMES(ERotateMode, Fast, FastBeyond360)

/// How a shake chooses its next direction: freely, or mostly back and forth.
enum class EShakeRandomness
{
    Full,
    Harmonic,
};
ENUM_NAMES(EShakeRandomness, Full, Harmonic)

struct SPunchSettings
{
    /// Swings after the first push.
    int Vibrato = 10;
    /// How far, as a share of the push, it swings back past the start: 0 never, 1 as far.
    float Elasticity = 1;
};

struct SShakeSettings
{
    /// Direction changes per second.
    int Vibrato = 10;
    /// Degrees by which each new direction may stray from straight back.
    float Randomness = 90;
    bool Snapping = false;
    bool FadeOut = true;
    EShakeRandomness Mode = EShakeRandomness::Full;
};

// Transforms. The tween's owner is the transform's object and its target the transform.
CTween TweenMove(CTransform& transform, vec3 end, float duration);
CTween TweenMoveLocal(CTransform& transform, vec3 end, float duration);
CTween TweenScale(CTransform& transform, vec3 end, float duration);
CTween TweenScale(CTransform& transform, float end, float duration);
CTween TweenRotate(CTransform& transform, quat end, float duration);
CTween TweenRotateLocal(CTransform& transform, quat end, float duration);
/// Euler degrees; FastBeyond360 turns through the angles as given, so (0, 0, -360) is one whole turn.
CTween TweenRotateEuler(CTransform& transform, vec3 degrees, float duration, ERotateMode mode = ERotateMode::Fast, bool local = true);
CTween TweenJumpLocal(CTransform& transform, vec3 end, float power, int jumps, float duration);

/// A push by an offset that springs back to the start.
CTween TweenPunchPosition(CTransform& transform, vec3 punch, float duration, SPunchSettings settings = {});
CTween TweenPunchScale(CTransform& transform, vec3 punch, float duration, SPunchSettings settings = {});
CTween TweenShakePosition(CTransform& transform, float duration, vec3 strength, SShakeSettings settings = {});

/// A shake of any vector value, such as a UI element's anchored position.
CTween TweenShake(const CLifetimeOwner& owner, std::function<vec3()> getter, std::function<void(vec3)> setter, float duration,
                  vec3 strength, SShakeSettings settings = {});

namespace Detail
{
/// The offsets a punch passes through.
std::vector<vec3> PunchOffsets(vec3 punch, SPunchSettings settings);
/// The offsets a shake passes through, drawn from the global random source.
std::vector<vec3> ShakeOffsets(float duration, vec3 strength, SShakeSettings settings);
} // namespace Detail

} // namespace Platform
