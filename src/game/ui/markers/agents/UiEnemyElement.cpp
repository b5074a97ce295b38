/*
 * Moves the scale of a marker part toward its expected visibility at a fixed rate, a step each
 * frame. CUiAgentMark first chooses the target from its visibility mode and its offset from the
 * anchor, then lets the base class take the step. While a part is NotVisible its scale stays
 * frozen where it was.
 */
#include "game/ui/markers/agents/UiEnemyElement.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiAgentMark);

namespace Detail
{

bool VisibilityApprox(float a, float b)
{
    // The tolerance grows with the values, and its tiny floor lets two zeros pass the strict
    // comparison.
    float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(a - b) < tolerance;
}

} // namespace Detail

void CUiEnemyElement::Setup()
{
    CurrentVisibility = ExpectedVisibility;
    SetVisibility();
}

void CUiEnemyElement::OnLateUpdate(float deltaTime)
{
    if (Visibility() == EUiEnemyVisibility::NotVisible || Detail::VisibilityApprox(CurrentVisibility, ExpectedVisibility))
    {
        return;
    }
    float step = deltaTime * ChangeCoef;
    // Lands on the target instead of swinging past it: at 0.1 seconds a frame the step is 0.4, so
    // 0 goes to 0.4, 0.8 and then 1.
    if (std::abs(ExpectedVisibility - CurrentVisibility) <= step)
    {
        CurrentVisibility = ExpectedVisibility;
    }
    else
    {
        CurrentVisibility += ExpectedVisibility > CurrentVisibility ? step : -step;
    }
    SetVisibility();
}

void CUiEnemyElement::SetVisibility()
{
    Object().Transform().SetLocalScale(vec3(CurrentVisibility));
}

void CUiEnemyElement::ForceSetVisibility(float value)
{
    // Sets the numbers and leaves the scale alone. As both are now equal, OnLateUpdate returns
    // early, so the caller must use SetVisibility() to show the change at once.
    ExpectedVisibility = value;
    CurrentVisibility = value;
}

CRectTransform& CUiAgentMark::RectTransform() const
{
    return Object().RequireComponent<CRectTransform>();
}

void CUiAgentMark::OnLateUpdate(float deltaTime)
{
    if (_visibility == EUiEnemyVisibility::NotVisible)
    {
        return;
    }
    if (_visibility == EUiEnemyVisibility::Visible)
    {
        ExpectedVisibility = 1;
    }
    else
    {
        vec2 offset = _rootTransform->AnchoredPosition();
        // Compares squares to spare a square root. With _distance at 150, an offset of (90, 120)
        // gives 22500 on both sides and counts as far, so the mark shows.
        bool farFromAnchor = dot(offset, offset) >= _distance * _distance;
        ExpectedVisibility = farFromAnchor || _alwaysVisible ? 1.0f : 0.0f;
    }
    CUiEnemyElement::OnLateUpdate(deltaTime);
}

} // namespace Morvik
