#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

/// The base of the game's small UI parts (cards, footers, HUD panels): a rectangle and a canvas group whose alpha
/// says whether the panel shows. Both come from the panel's own object unless authored.
class CMonoPanel : public Platform::CComponent
{
public:
    Platform::CRectTransform& RectTransform() const;
    Platform::CCanvasGroup& CanvasGroup() const;
    bool IsVisible() const { return CanvasGroup().Alpha() > 0; }
    /// Alpha 1 or 0; touches are left as they are.
    virtual void SetVisible(bool visible);
    /// Touchable and raycast-blocking together.
    void SetInteractable(bool interactable);

protected:
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::COptionalRef<Platform::CCanvasGroup> _canvasGroup;

    AUTHORED_FIELDS(CMonoPanel, _rectTransform, _canvasGroup)
};

} // namespace Morvik
