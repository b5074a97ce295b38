/*
 * Shows, turns and hides an arrow in answer to event bus signals. A show signal stores the target
 * and sets the rotation once, while LateUpdate moves the arrow to the target's screen position for
 * as long as the root object is active. That active flag is the shown state, which the hide and
 * load signals clear.
 */
#include "game/ui/tutorial/UiTutorialArrow.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"

#include <numbers>

namespace Morvik
{

REGISTER_COMPONENT(CUiTutorialArrow);

void CUiTutorialArrow::Initialize()
{
    SetShown(false);
    _eventBus->Subscribe(this, &CUiTutorialArrow::ShowTutorialArrow);
    _eventBus->Subscribe(this, &CUiTutorialArrow::HideTutorialArrow);
    _eventBus->Subscribe(this, &CUiTutorialArrow::OnGameModeLoadStarted);
}

void CUiTutorialArrow::SetShown(bool shown)
{
    if (_root)
    {
        _root->SetActive(shown);
    }
}

void CUiTutorialArrow::ShowTutorialArrow(const CShowTutorialArrowSignal& signal)
{
    if (!signal.Target)
    {
        Platform::LogError("Tutorial arrow target cannot be null!");
        return;
    }
    // Shared ownership keeps the target alive, and hiding does not release it; the next show
    // replaces it.
    _target = signal.Target;
    SetShown(true);
    // The arrow's picture points up and to the right; these turns make it point left or down at the target.
    float radians = 0.0f;
    switch (signal.Direction)
    {
    case ETutorialArrowDirection::PointLeft:
        radians = std::numbers::pi_v<float> / 4.0f;
        break;
    case ETutorialArrowDirection::PointDown:
        radians = 3.0f * std::numbers::pi_v<float> / 4.0f;
        break;
    default:
        // An unknown direction leaves the arrow shown with its previous rotation.
        return;
    }
    if (_rotatorRectTransform)
    {
        // The angle is set in degrees: 45 for left, 135 for down.
        _rotatorRectTransform->Transform().SetLocalEulerAngles({0.0f, 0.0f, radians * 180.0f / std::numbers::pi_v<float>});
    }
}

void CUiTutorialArrow::HideTutorialArrow(const CHideTutorialArrowSignal&)
{
    SetShown(false);
}

void CUiTutorialArrow::LateUpdate()
{
    if (!_root || !_root->ActiveSelf())
    {
        return;
    }
    if (!_target)
    {
        SetShown(false);
        return;
    }
    // Read anew each frame, so the arrow follows a moving target.
    const Platform::vec3 screen = _target->GetScreenPosition();
    if (_rootRectTransform)
    {
        _rootRectTransform->Transform().SetPosition({screen.x, screen.y, 0.0f});
    }
}

} // namespace Morvik
