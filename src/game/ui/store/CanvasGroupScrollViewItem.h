#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "game/ui/widgets/scroll/ScrollAreaRectElement.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// A block of a scroll view that is drawn only while the viewer counts it in sight: its canvas group goes to full
/// alpha when seen and to nothing when it leaves. Its rectangle and group are its own object's unless authored.
class CCanvasGroupScrollViewItem final : public Platform::CComponent, public IScrollAreaRectElement
{
public:
    Platform::CRectTransform* ElementRect() const override;
    EScrollRectElementId Id() const override { return _id; }
    EContentVisibleMethodType VisibleMethodType() const override { return _visibleMethodType; }
    void OnSeen() override;
    void OnHidden() override;

protected:
    void Awake() override;

private:
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::COptionalRef<Platform::CCanvasGroup> _canvasGroup;
    EContentVisibleMethodType _visibleMethodType = EContentVisibleMethodType::Start;
    EScrollRectElementId _id = EScrollRectElementId::None;

    AUTHORED_FIELDS(CCanvasGroupScrollViewItem, _rectTransform, _canvasGroup, _visibleMethodType, _id)
};

} // namespace Morvik
