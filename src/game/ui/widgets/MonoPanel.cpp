/*
 * Both getters look for the authored reference on each call and otherwise fall back to the panel's
 * own object, so the setters work without a setup step.
 */
#include "game/ui/widgets/MonoPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMonoPanel);

CRectTransform& CMonoPanel::RectTransform() const
{
    if (auto* own = _rectTransform.Get())
    {
        return *own;
    }
    return CRectTransform::Of(Object());
}

CCanvasGroup& CMonoPanel::CanvasGroup() const
{
    if (auto* own = _canvasGroup.Get())
    {
        return *own;
    }
    return Object().RequireComponent<CCanvasGroup>();
}

void CMonoPanel::SetVisible(bool visible)
{
    CanvasGroup().SetAlpha(visible ? 1.0f : 0.0f);
}

void CMonoPanel::SetInteractable(bool interactable)
{
    auto& group = CanvasGroup();
    group.SetInteractable(interactable);
    // With blocking off, raycasts can reach whatever lies behind the panel.
    group.SetBlocksRaycasts(interactable);
}

} // namespace Morvik
