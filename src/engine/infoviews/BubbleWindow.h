#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentCanvasGroup.h"

#include <optional>

namespace OrvaneEngine
{

/// A speech bubble with a pin arrow, opened at a canvas point: above a point in the lower half of the screen,
/// below one in the upper half, kept on screen; it fades in and out on real time and closes when tapped.
class CBubbleWindow : public Platform::CComponent,
                      public Platform::IPointerDownHandler,
                      public OrvaneFramework::IConstructable,
                      public OrvaneFramework::IInitializable
{
public:
    void Construct() override;
    void OnPointerDown(Platform::SPointerEventData& data) override;
    void Initialize() override;
    /// Fades a showing bubble out first, then opens it at the point.
    void ShowAt(Platform::vec3 pPos, float pOffset);
    virtual void Hide();
    void Disable();
    void Enable() { _canvasGroup->SetInteractable(true); }
    void KillTween();
    float FadeDuration() const { return _fadeDuration; }

protected:
    virtual void ClampToWindow(float pOffset);

private:
    void ShowUp(Platform::vec3 pPos, float pOffset);
    Platform::CTween Fade(float to, float duration);

    Platform::CRef<Platform::CRectTransform> _childContentHolder;
    Platform::CRef<Platform::CRectTransform> _pinArrow;
    std::optional<Platform::CTween> _fadeTween;
    Platform::CRef<CUiComponentCanvasGroup> _canvasGroup;
    float _fadeDuration = 0.2f;

    AUTHORED_FIELDS(CBubbleWindow, _childContentHolder, _pinArrow)
};

} // namespace OrvaneEngine
