/*
 * Offers easing curves as plain function pointers of one shared signature, so that data can name a
 * curve and code can run it without knowing which one it is. A caller holds an Ease value, trades
 * it for a pointer through one of the two lookups, tests that pointer for null, and calls it with
 * the two ends and the progress. The same Ease value leads to the curve and to its derivative,
 * which lets value and slope be read side by side. No state is kept between calls, so they can
 * come in any order.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>

namespace OrvaneEngine
{

/// A catalogue of easing functions, each shaping a value from start to end as a progress goes from 0 to 1, and each
/// with its derivative, addressable by an enumeration so that data can choose a curve. Only Linear and Spring clamp
/// the progress; the others extrapolate outside 0 to 1. The derivatives of the in-out forms (but in-out sine) are
/// taken with respect to twice the progress, as the forms are built.
class CEasings final
{
public:
    // Everything here is static, so there is nothing to construct and an instance would carry no
    // data.
    CEasings() = delete;

    // Scoped, which is what allows Ease::Linear and the function CEasings::Linear to share a name.
    // The underlying type is fixed, so a number cast to Ease stays a valid value of the type even
    // when no member has it; that is how a lookup can meet a value outside the enumeration.
    enum class Ease : std::int32_t
    {
        // Numbering is implicit and starts at 0 here. A member inserted in the middle shifts the
        // ones after it, so any number stored earlier would then select a different curve; adding
        // at the end keeps existing numbers.
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
        // This is 21, not 0: a zero-initialised Ease means EaseInQuad, so a linear default has to
        // be set explicitly.
        Linear,
        Spring,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseInElastic,
        EaseOutElastic,
        // The last member, 31, so the numbers in use run from 0 to 31 without gaps.
        EaseInOutElastic,
    };

    using Function = float (*)(float start, float end, float value);

    // The factor that appears when a power of two is differentiated: the slope of 2^(10x) is 10 *
    // ln 2 * 2^(10x), about 6.93 at x = 0.
    static constexpr float NaturalLOGOf2 = 0.6931472f;

    /// The function of a member, or null for a value outside the enumeration.
    static Function GetEasingFunction(Ease easingFunction);
    // Returns the same pointer type as the lookup above, so the compiler cannot tell a curve from
    // its slope if the two are mixed up.
    static Function GetEasingFunctionDerivative(Ease easingFunction);

    // The order of arguments matters and is not checked by the compiler, as the three are floats:
    // start 10, end 20 and progress 0.25 give 12.5. A progress of 1.5 is held at 1 and gives 20.
    static float Linear(float start, float end, float value);
    static float Spring(float start, float end, float value);
    // From here on the progress is not limited, so a caller that may run past the end, such as a
    // timer on its last frame, should pass it through CMath::Clamp01 first if the value must stop
    // at the end.
    static float EaseInQuad(float start, float end, float value);
    static float EaseOutQuad(float start, float end, float value);
    static float EaseInOutQuad(float start, float end, float value);
    static float EaseInCubic(float start, float end, float value);
    static float EaseOutCubic(float start, float end, float value);
    static float EaseInOutCubic(float start, float end, float value);
    static float EaseInQuart(float start, float end, float value);
    static float EaseOutQuart(float start, float end, float value);
    static float EaseInOutQuart(float start, float end, float value);
    static float EaseInQuint(float start, float end, float value);
    static float EaseOutQuint(float start, float end, float value);
    static float EaseInOutQuint(float start, float end, float value);
    static float EaseInSine(float start, float end, float value);
    static float EaseOutSine(float start, float end, float value);
    static float EaseInOutSine(float start, float end, float value);
    static float EaseInExpo(float start, float end, float value);
    static float EaseOutExpo(float start, float end, float value);
    static float EaseInOutExpo(float start, float end, float value);
    static float EaseInCirc(float start, float end, float value);
    static float EaseOutCirc(float start, float end, float value);
    static float EaseInOutCirc(float start, float end, float value);
    static float EaseInBounce(float start, float end, float value);
    static float EaseOutBounce(float start, float end, float value);
    static float EaseInOutBounce(float start, float end, float value);
    static float EaseInBack(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);
    static float EaseInOutBack(float start, float end, float value);
    static float EaseInElastic(float start, float end, float value);
    static float EaseOutElastic(float start, float end, float value);
    static float EaseInOutElastic(float start, float end, float value);

    // The derivatives return a slope per unit of progress, not a position. When progress is time
    // divided by a duration, divide the slope by that duration to get a speed: a slope of 10 over
    // 2 seconds is 5 per second.
    static float LinearD(float start, float end, float value);
    static float SpringD(float start, float end, float value);
    static float EaseInQuadD(float start, float end, float value);
    static float EaseOutQuadD(float start, float end, float value);
    // Being taken over twice the progress, this result is half the slope over the progress itself:
    // by the chain rule, a returned 10 means 20.
    static float EaseInOutQuadD(float start, float end, float value);
    static float EaseInCubicD(float start, float end, float value);
    static float EaseOutCubicD(float start, float end, float value);
    static float EaseInOutCubicD(float start, float end, float value);
    static float EaseInQuartD(float start, float end, float value);
    static float EaseOutQuartD(float start, float end, float value);
    static float EaseInOutQuartD(float start, float end, float value);
    static float EaseInQuintD(float start, float end, float value);
    static float EaseOutQuintD(float start, float end, float value);
    static float EaseInOutQuintD(float start, float end, float value);
    static float EaseInSineD(float start, float end, float value);
    static float EaseOutSineD(float start, float end, float value);
    // Already taken over the progress itself, so it must not be doubled like the other in-out
    // derivatives.
    static float EaseInOutSineD(float start, float end, float value);
    static float EaseInExpoD(float start, float end, float value);
    static float EaseOutExpoD(float start, float end, float value);
    static float EaseInOutExpoD(float start, float end, float value);
    static float EaseInCircD(float start, float end, float value);
    static float EaseOutCircD(float start, float end, float value);
    static float EaseInOutCircD(float start, float end, float value);
    static float EaseInBounceD(float start, float end, float value);
    static float EaseOutBounceD(float start, float end, float value);
    static float EaseInOutBounceD(float start, float end, float value);
    static float EaseInBackD(float start, float end, float value);
    static float EaseOutBackD(float start, float end, float value);
    static float EaseInOutBackD(float start, float end, float value);
    static float EaseInElasticD(float start, float end, float value);
    static float EaseOutElasticD(float start, float end, float value);
    static float EaseInOutElasticD(float start, float end, float value);
};

// Repeats the members in their declared order; a member added, renamed or moved above needs the
// same change here.
ENUM_NAMES(CEasings::Ease, EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart, EaseOutQuart,
           EaseInOutQuart, EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo, EaseOutExpo,
           EaseInOutExpo, EaseInCirc, EaseOutCirc, EaseInOutCirc, Linear, Spring, EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInBack,
           EaseOutBack, EaseInOutBack, EaseInElastic, EaseOutElastic, EaseInOutElastic)

} // namespace OrvaneEngine
