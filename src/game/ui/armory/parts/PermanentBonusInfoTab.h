#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"

namespace OrvaneEngine
{
class CUiComponentCanvasGroup;
}

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

/// The small tab at the side of the weapon panel that tells of the explosive-ammo bonus: it slides in while the
/// chosen weapon carries the bonus and out when it does not. Its content is laid out in the scene.
class CPermanentBonusInfoTab final : public Platform::CComponent
{
public:
    bool IsVisible() const { return _isVisible; }
    float OnscreenX() const { return _onscreenX; }

    void SetVisibleImmediate(bool visible);
    /// Ends with cancellation when the token is cancelled, where the slide stands.
    Platform::CTask<> SlideInAsync(float duration, Platform::EEase moveEase, Platform::EEase fadeEase, Platform::CCancellationToken token);
    Platform::CTask<> SlideOutAsync(float duration, Platform::EEase moveEase, Platform::EEase fadeEase, Platform::CCancellationToken token);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::CTween StartSlide(float x, float alpha, float duration, Platform::EEase moveEase, Platform::EEase fadeEase);
    void SetX(float x);

    Platform::CRef<OrvaneEngine::CUiComponentCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _target;
    float _offscreenX = 400.0f;

    Platform::CTween _activeTween;
    float _onscreenX = 0.0f;
    bool _isVisible = false;

    AUTHORED_FIELDS(CPermanentBonusInfoTab, _canvasGroup, _target, _offscreenX)
};

} // namespace Morvik
