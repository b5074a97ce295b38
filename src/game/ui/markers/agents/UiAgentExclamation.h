/*
 * Holds the state behind a marker's alert sign: whether the actor is alerted, the view last pushed
 * and a countdown, which IsVisible weighs together. The show and hide calls and SetVisibility
 * change that state, and OnLateUpdate runs the countdown down.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/pools/PooledObject.h"
#include "game/ui/markers/agents/UiEnemyElement.h"

namespace Platform
{
class CUiImage;
}

namespace Morvik
{

/// The alert sign of a marker: it pulses on the first alert, flashes with each shot, and in the zoomed scope shows
/// only inside the first alert's window.
class CUiAgentExclamation final : public CUiEnemyElement, public OrvaneEngine::IOnReturnToPool
{
public:
    static constexpr float AlertTimeInSec = 3.0f;
    static constexpr float PulseScale = 2.0f;
    static constexpr float AlertPulseScale = 1.5f;
    // Length of one leg of a pulse, and also of the countdown a shot starts.
    static constexpr float PulseDurationInSeconds = 0.2f;

    using CUiEnemyElement::SetVisibility;

    EUiEnemyVisibility Visibility() const override { return _visibility; }
    void OnLateUpdate(float deltaTime) override;
    void ShowAlerted();
    void HideAlerted();
    void ShowShooting();
    void SetVisibility(EUiEnemyVisibility visibility);
    void OnReturnToPool() override;

    bool IsVisible() const;
    void RefreshVisibility();

private:
    void Pulse(float scale, bool withColor);

    Platform::SColor _pulseColor{0.6f, 0.6f, 0.6f, 1};
    Platform::CRef<Platform::CUiImage> _exclamationIcon;
    bool _isAlerted = false;
    // Stays set through HideAlerted, so an actor that calms down and is alerted again does not
    // pulse until the marker has been pooled.
    bool _initialAlert = false;
    // Seconds left in which the base element's late update is held back; zero or less means it
    // runs.
    float _blockScaleTimer = 0;
    // True when the countdown came from a shot, which a view change may cut short; false for the
    // first alert's.
    bool _blockInterruptible = false;
    EUiEnemyVisibility _visibility = EUiEnemyVisibility::Visible;
    Platform::CTween _scaleTween;
    Platform::CTween _colorTween;
    Platform::SColor _iconColor;

    AUTHORED_FIELDS(CUiAgentExclamation, _pulseColor, _exclamationIcon)
};

} // namespace Morvik
