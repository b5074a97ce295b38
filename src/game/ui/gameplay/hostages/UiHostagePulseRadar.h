/*
 * Declares a ring effect that its owner drives: CUiHostage activates it, fades it as a whole and
 * advances it with OnLateUpdate while in handcuffs mode.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/menus/strategies/MenuCurve.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <vector>

namespace Morvik
{

/// Rings that close in on a hostage's hands, one after another, to show where to shoot.
class CUiHostagePulseRadar final : public Platform::CComponent
{
public:
    // Activating also restarts the clock and the rings, so the pulse begins anew.
    void SetRadarActive(bool active);
    // Acts on the canvas group, apart from the alpha each ring gets from its age.
    void SetFadeAlpha(float alpha);
    void OnLateUpdate(float deltaTime);

    float Time() const { return _time; }
    const std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>>& Rings() const { return _rings; }

private:
    void ResetRings();
    void RepaintRings();
    void RepaintSlot(int slot, long long lastSpawn, float interval);

    OrvaneEngine::SMenuCurve _ease;
    std::vector<Platform::CRef<OrvaneEngine::CUiComponentImage>> _rings;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    // Divides the lifetime into spawn intervals; at zero or below nothing is repainted.
    int _concurrentRingCount = 3;
    float _fadeOutDurationInSec = 0.125f;
    float _ringLifetimeInSec = 1.5f;
    float _startThickness = 6.0f;
    float _endThickness = 6.0f;
    // Larger than _endRadius, which is what makes the rings close in.
    float _startRadius = 120.0f;
    float _startAlpha = 0.15f;
    float _endRadius = 12.0f;
    // Time added up since the last activation.
    float _time = 0.0f;

    AUTHORED_FIELDS(CUiHostagePulseRadar, _ease, _rings, _canvasGroup, _concurrentRingCount, _fadeOutDurationInSec, _ringLifetimeInSec,
                    _startThickness, _endThickness, _startRadius, _startAlpha, _endRadius)
};

} // namespace Morvik
