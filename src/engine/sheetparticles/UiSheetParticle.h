#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/graphics/UiGraphic.h"

namespace Platform
{
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{

/// A range that a particle draws a value from for each life.
struct SMinMax
{
    float Min = 0;
    float Max = 0;

    float Value() const;

    AUTHORED_FIELDS(SMinMax, Min, Max)
};

/// One flying sprite of a sheet-particle module. Each life pops out of the start point to a resting place near it,
/// rests there a moment and then flies to the target, growing in, then shrinking as it arrives.
// PENDING: the authored curve lists, the noise jitter, the sprite-sheet frames, the arc placement and turning along
// the flight; a life is shaped by the eases below instead.
class CUiSheetParticle final : public Platform::CComponent
{
public:
    /// Starts a new life from the start point towards the target; the factor scales distances to the canvas.
    void Refresh(double startTime, Platform::vec3 start, Platform::CRef<Platform::CRectTransform> target, float screenSizeFactor);
    /// Advances the life to now; false once it has ended (the particle is then switched off).
    bool UpdateParticle(double now);
    /// Fades the particle out from now over the duration; 0 ends it at the next update.
    void SetForceBlendOutTime(float duration, double now);
    /// Stretches the durations of later lives.
    void SetMoveSpeedMod(float factor) { _moveSpeedMod = factor; }

    float MaxPopDuration() const { return _popDurationMinMax.Max; }
    float MaxStayTime() const { return _stayTimeMinMax.Max; }
    float MaxMoveDuration() const { return _moveDurationMinMax.Max; }

private:
    void ReadTarget();
    void SetAlpha(float alpha, double now);
    void Place(Platform::vec3 position, float scale, float rotation);

    SMinMax _initialRotationMinMax;
    SMinMax _popDurationMinMax{0.25f, 0.35f};
    SMinMax _popTargetRotationMinMax;
    SMinMax _stayDistanceMinMax{40, 120};
    SMinMax _stayTimeMinMax{0.05f, 0.2f};
    SMinMax _moveDurationMinMax{0.45f, 0.65f};
    Platform::EEase _popMoveEase = Platform::EEase::OutCubic;
    Platform::EEase _popScaleEase = Platform::EEase::OutBack;
    Platform::EEase _moveEase = Platform::EEase::InCubic;
    float _moveEndScale = 0.6f;
    Platform::COptionalRef<Platform::CUiGraphic> _image;

    Platform::vec3 _start{0};
    Platform::vec3 _stayPos{0};
    Platform::vec3 _lastKnownTargetPos{0};
    Platform::CRef<Platform::CRectTransform> _targetObject;
    double _startTime = 0;
    float _popDuration = 0;
    float _stayDuration = 0;
    float _moveDuration = 0;
    float _initialRotation = 0;
    float _popTargetRotation = 0;
    float _currentAlpha = 1;
    float _forcedBlendOutTimeDuration = -1;
    double _forcedBlendOutStartTime = 0;
    float _moveSpeedMod = 1;
    bool _arrived = false;

    AUTHORED_FIELDS(CUiSheetParticle, _initialRotationMinMax, _popDurationMinMax, _popTargetRotationMinMax, _stayDistanceMinMax,
                    _stayTimeMinMax, _moveDurationMinMax, _popMoveEase, _popScaleEase, _moveEase, _moveEndScale, _image)
};

} // namespace OrvaneEngine
