#include "engine/sheetparticles/UiSheetParticle.h"

#include "platform/content/Template.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiGraphic.h"

#include <algorithm>
#include <cmath>

namespace OrvaneEngine
{

using namespace Platform;

float SMinMax::Value() const
{
    return Min == Max ? Min : CRandomSource::Global().Range(std::min(Min, Max), std::max(Min, Max));
}

void CUiSheetParticle::Refresh(double startTime, vec3 start, CRef<CRectTransform> target, float screenSizeFactor)
{
    _startTime = startTime;
    _forcedBlendOutTimeDuration = -1;
    _arrived = false;
    _start = start;
    _targetObject = std::move(target);
    _lastKnownTargetPos = start;
    ReadTarget();
    _popDuration = _popDurationMinMax.Value() * _moveSpeedMod;
    _stayDuration = _stayTimeMinMax.Value() * _moveSpeedMod;
    _moveDuration = _moveDurationMinMax.Value() * _moveSpeedMod;
    auto& random = CRandomSource::Global();
    float angle = random.Range(0.0f, 6.2831853f);
    float distance = _stayDistanceMinMax.Value() * screenSizeFactor;
    _stayPos = vec3(start.x + std::cos(angle) * distance, start.y + std::sin(angle) * distance, start.z);
    _initialRotation = _initialRotationMinMax.Value();
    _popTargetRotation = _popTargetRotationMinMax.Value();
    _currentAlpha = -1;
    Place(start, 0, _initialRotation);
    SetAlpha(0, startTime);
    if (!Object().ActiveSelf())
    {
        Object().SetActive(true);
    }
}

void CUiSheetParticle::ReadTarget()
{
    if (CRectTransform* target = _targetObject.Get())
    {
        vec2 centre = target->WorldRect().Center();
        _lastKnownTargetPos = vec3(centre.x, centre.y, _start.z);
    }
}

bool CUiSheetParticle::UpdateParticle(double now)
{
    float elapsed = static_cast<float>(now - _startTime);
    bool alive = true;
    if (elapsed < _popDuration)
    {
        float t = std::clamp(elapsed / _popDuration, 0.0f, 1.0f);
        vec3 position = _start + (_stayPos - _start) * std::clamp(Ease(_popMoveEase, t), 0.0f, 1.0f);
        Place(position, Ease(_popScaleEase, t), _initialRotation + (_popTargetRotation - _initialRotation) * t);
        SetAlpha(std::clamp(t * 3.0f, 0.0f, 1.0f), now);
    }
    else if (elapsed < _popDuration + _stayDuration)
    {
        Place(_stayPos, 1, _popTargetRotation);
        SetAlpha(1, now);
    }
    else if (elapsed < _popDuration + _stayDuration + _moveDuration)
    {
        float t = std::clamp((elapsed - _popDuration - _stayDuration) / _moveDuration, 0.0f, 1.0f);
        ReadTarget();
        float a = std::clamp(Ease(_moveEase, t), 0.0f, 1.0f);
        Place(_stayPos + (_lastKnownTargetPos - _stayPos) * a, 1 + (_moveEndScale - 1) * t, _popTargetRotation);
        SetAlpha(1, now);
    }
    else if (!_arrived)
    {
        // One frame at the target itself, so the particle is seen reaching it rather than vanishing just short.
        _arrived = true;
        ReadTarget();
        Place(_lastKnownTargetPos, _moveEndScale, _popTargetRotation);
    }
    else
    {
        alive = false;
    }
    if (alive && _forcedBlendOutTimeDuration >= 0 && _forcedBlendOutTimeDuration + _forcedBlendOutStartTime < now)
    {
        alive = false;
    }
    if (!alive)
    {
        Object().SetActive(false);
    }
    return alive;
}

void CUiSheetParticle::SetForceBlendOutTime(float duration, double now)
{
    _forcedBlendOutTimeDuration = duration;
    _forcedBlendOutStartTime = now;
}

void CUiSheetParticle::SetAlpha(float alpha, double now)
{
    if (_forcedBlendOutTimeDuration > 0)
    {
        alpha = static_cast<float>((_forcedBlendOutTimeDuration + _forcedBlendOutStartTime - now) / _forcedBlendOutTimeDuration);
    }
    if (std::abs(alpha - _currentAlpha) < 0.01f || !_image)
    {
        return;
    }
    SColor color = _image->Color();
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    _image->SetColor(color);
    _currentAlpha = alpha;
}

void CUiSheetParticle::Place(vec3 position, float scale, float rotation)
{
    Transform().SetPosition(position);
    Transform().SetLocalScale(vec3(scale, scale, 1));
    Transform().SetLocalEulerAngles(vec3(0, 0, rotation));
}

REGISTER_COMPONENT(CUiSheetParticle);

} // namespace OrvaneEngine
