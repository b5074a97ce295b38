/*
 * Moves the root vertically by a curve, with separate timing for opening and closing. Open and
 * Close pass their data to ApplyAnim, which has RunProgress call Apply with each frame's progress.
 */
#pragma once

#include "platform/content/Fields.h"
#include "engine/menus/strategies/BaseMenuStrategy.h"
#include "engine/menus/strategies/MenuCurve.h"

namespace OrvaneEngine
{

/// Slides the menu's root up from one screen height below its place (curve value 0) to its place (1); values
/// beyond overshoot.
class CMenuStrategySlideIn final : public CBaseMenuStrategy
{
public:
    /// One direction of the slide.
    class CAnimData
    {
    public:
        CAnimData() = default;
        CAnimData(float duration, SMenuCurve motion) : _duration(duration), _positionYMotionCurve(motion) {}

        float Duration() const { return _duration; }
        const SMenuCurve& PositionYMotionCurve() const { return _positionYMotionCurve; }

    private:
        float _duration = 0.2f;
        SMenuCurve _positionYMotionCurve;

        AUTHORED_FIELDS(CAnimData, _duration, _positionYMotionCurve)
    };

    Platform::CTask<> Open(Platform::CCancellationToken token) override { return ApplyAnim(token, _openAnim); }
    Platform::CTask<> Close(Platform::CCancellationToken token) override { return ApplyAnim(token, _closeAnim); }

    void SetAnimations(CAnimData openAnim, CAnimData closeAnim, bool ignoreTimeScale)
    {
        _openAnim = openAnim;
        _closeAnim = closeAnim;
        _ignoreTimeScale = ignoreTimeScale;
    }

private:
    // Takes the data by value: the progress callback refers to this copy across frames, and
    // SetAnimations can't change a slide already running.
    Platform::CTask<> ApplyAnim(Platform::CCancellationToken token, CAnimData anim);
    // The offset is height * (curve value - 1): at height 1000, the default opening is at -250
    // halfway, where OutQuad gives 0.75.
    void Apply(const CAnimData& anim, float progress);

    CAnimData _openAnim{0.2f, SMenuCurve(Platform::EEase::OutQuad, 0, 1)};
    CAnimData _closeAnim{0.2f, SMenuCurve(Platform::EEase::InQuad, 1, 0)};
    // When false, the slide follows scaled time and makes no progress while the time scale is 0.
    bool _ignoreTimeScale = false;

    AUTHORED_FIELDS(CMenuStrategySlideIn, _openAnim, _closeAnim, _ignoreTimeScale)
};

} // namespace OrvaneEngine
