#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/events/Scrollbar.h"

namespace Platform
{

/// What a scroll view does at the ends of its content.
enum class EScrollMovement
{
    /// Scrolls without limit.
    Unrestricted,
    /// Goes past the ends with resistance and springs back.
    Elastic,
    /// Stops at the ends.
    Clamped,
};
ENUM_NAMES(EScrollMovement, Unrestricted, Elastic, Clamped)

/// Scrolls a content rectangle inside a viewport by dragging, with inertia after release, elastic or clamped ends,
/// and the wheel. Put a mask on the viewport to clip the content. Scrollbars it names show how much of the content
/// is in view and where, and scroll it when dragged.
class CScrollRect final : public CComponent,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IScrollHandler
{
public:
    CRectTransform& Content() const { return *_content; }
    /// The viewport: the one authored, else the scroll view's own rectangle.
    CRectTransform& Viewport() const;
    vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = vec2(0); }
    bool IsDragging() const { return _dragging; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }

    /// 0 at the left or bottom end, 1 at the right or top end, per axis.
    vec2 NormalizedPosition();
    void SetNormalizedPosition(vec2 position);
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAxis(1, position); }

    void OnInitializePotentialDrag(SPointerEventData& data) override;
    void OnBeginDrag(SPointerEventData& data) override;
    void OnDrag(SPointerEventData& data) override;
    void OnEndDrag(SPointerEventData& data) override;
    void OnScroll(SPointerEventData& data) override;

    /// Raised with the normalized position whenever the content moves.
    CSignal<vec2> ValueChanged;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct SBounds
    {
        SRect View;
        SRect Content;
    };
    SBounds Bounds() const;
    vec2 CalculateOffset(const SBounds& bounds, vec2 delta) const;
    vec2 ViewportPoint(vec2 screenPosition) const;
    void SetContentPosition(vec2 position);
    void SetNormalizedAxis(int axis, float value);
    void UpdateScrollbars(const SBounds& bounds);

    CRef<CRectTransform> _content;
    COptionalRef<CRectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    EScrollMovement _movementType = EScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    /// Canvas units per wheel notch.
    float _scrollSensitivity = 60;
    COptionalRef<CScrollbar> _horizontalScrollbar;
    COptionalRef<CScrollbar> _verticalScrollbar;

    bool _dragging = false;
    bool _scrolling = false;
    vec2 _velocity{0};
    vec2 _pointerStart{0};
    vec2 _contentStart{0};
    std::optional<vec2> _previousPosition;
    std::optional<SRect> _previousContent;
    std::optional<SRect> _previousView;

    AUTHORED_FIELDS(CScrollRect, _content, _viewport, _horizontal, _vertical, _movementType, _elasticity, _inertia, _decelerationRate,
                    _scrollSensitivity, _horizontalScrollbar, _verticalScrollbar)
};

} // namespace Platform
