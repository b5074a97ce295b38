/*
 * Decides when an alert sign shows and plays its pulses. Alerts, shots and view changes set a
 * target in ExpectedVisibility, which the base element works with in its late update. The first
 * alert and each visible shot instead force the sign on and start a countdown, and OnLateUpdate
 * holds the base update back until that runs out.
 */
#include "game/ui/markers/agents/UiAgentExclamation.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiImage.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiAgentExclamation);

bool CUiAgentExclamation::IsVisible() const
{
    // In the scope the sign shows only while the first alert's countdown runs; a shot's countdown
    // does not count.
    return _isAlerted && (_visibility == EUiEnemyVisibility::Visible ||
                          (_visibility == EUiEnemyVisibility::ScopeVisible && !_blockInterruptible && _blockScaleTimer > 0));
}

void CUiAgentExclamation::RefreshVisibility()
{
    ExpectedVisibility = IsVisible() ? 1.0f : 0.0f;
    SetVisibility();
}

void CUiAgentExclamation::ShowAlerted()
{
    _isAlerted = true;
    // Later alerts in the same use only set the target, without a pulse or a countdown.
    if (!_initialAlert)
    {
        _initialAlert = true;
        _blockInterruptible = false;
        _blockScaleTimer = AlertTimeInSec;
        ForceSetVisibility(1);
        // The sign itself is scaled in at once, so the first alert is seen the moment it happens.
        SetVisibility();
        Pulse(AlertPulseScale, false);
        return;
    }
    ExpectedVisibility = IsVisible() ? 1.0f : 0.0f;
}

void CUiAgentExclamation::HideAlerted()
{
    _isAlerted = false;
    ExpectedVisibility = 0;
}

void CUiAgentExclamation::ShowShooting()
{
    if (!IsVisible())
    {
        return;
    }
    _blockScaleTimer = PulseDurationInSeconds;
    _blockInterruptible = true;
    ForceSetVisibility(1);
    SetVisibility();
    _exclamationIcon->Object().Transform().SetLocalScale(vec3(1));
    Pulse(PulseScale, true);
}

void CUiAgentExclamation::Pulse(float scale, bool withColor)
{
    // The old tween is stopped and the scale reset first, so a pulse cut short does not become the
    // new one's resting size.
    _scaleTween.Kill();
    auto& icon = _exclamationIcon->Object().Transform();
    icon.SetLocalScale(vec3(1));
    // Six legs there and back: three pulses.
    _scaleTween = TweenScale(icon, vec3(scale), PulseDurationInSeconds).SetLoops(6, ELoopType::Yoyo);
    if (withColor)
    {
        _colorTween.Kill();
        _iconColor = _exclamationIcon->Color();
        auto* image = _exclamationIcon.Get();
        _colorTween = TweenValue<vec4>(*this, vec4(_iconColor), vec4(_pulseColor), PulseDurationInSeconds,
                                       [image](vec4 color) { image->SetColor(SColor(color)); })
                          .SetLoops(6, ELoopType::Yoyo);
    }
}

void CUiAgentExclamation::SetVisibility(EUiEnemyVisibility visibility)
{
    _visibility = visibility;
    // A new view ends a shot's flash.
    if (_blockInterruptible)
    {
        _blockScaleTimer = 0;
    }
    ExpectedVisibility = IsVisible() ? 1.0f : 0.0f;
}

void CUiAgentExclamation::OnLateUpdate(float deltaTime)
{
    if (_blockScaleTimer > 0)
    {
        _blockScaleTimer -= deltaTime;
        if (_blockScaleTimer <= 0)
        {
            // The countdown is over, so only the open view can keep the sign; the base update
            // resumes on the next call.
            ExpectedVisibility = _isAlerted && _visibility == EUiEnemyVisibility::Visible ? 1.0f : 0.0f;
        }
        return;
    }
    CUiEnemyElement::OnLateUpdate(deltaTime);
}

void CUiAgentExclamation::OnReturnToPool()
{
    // Lets the marker's next actor have a first alert of its own.
    _initialAlert = false;
    _blockInterruptible = false;
    _blockScaleTimer = 0;
    _scaleTween.Kill();
    _colorTween.Kill();
}

} // namespace Morvik
