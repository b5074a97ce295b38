#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"

#include <vector>

namespace Platform
{

/// Space kept free inside a layout's rectangle.
struct SPadding
{
    float _left = 0;
    float _right = 0;
    float _top = 0;
    float _bottom = 0;

    float Horizontal() const { return _left + _right; }
    float Vertical() const { return _top + _bottom; }

    AUTHORED_FIELDS(SPadding, _left, _right, _top, _bottom)
};

/// The base of layout groups: it places its active children (those that do not ignore layout) inside its padding
/// and reports the sizes it needs to the layout above it.
class CLayoutGroup : public CComponent, public ILayoutElement, public ILayoutGroup, public IRectChangeListener
{
public:
    const SPadding& Padding() const { return _padding; }
    void SetPadding(const SPadding& padding);
    void SetChildAlignment(EAlignment alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    void OnRectChanged() override { SetDirty(); }

protected:
    CRectTransform& Rect() const { return CRectTransform::Of(Object()); }
    const std::vector<CRectTransform*>& Children() const { return _children; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    /// Where content of a size (without padding) starts along an axis; the vertical axis counts from the top.
    float StartOffset(int axis, float requiredSpace) const;
    /// 0, 0.5 or 1: how far along the free space the alignment puts children (vertically, from the top).
    float AlignmentOnAxis(int axis) const;
    /// Places a child from the left edge (axis 0) or the top edge (axis 1), sizing it when a size is given.
    void SetChildAlongAxis(CRectTransform& child, int axis, float position, std::optional<float> size = std::nullopt) const;
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    SPadding _padding;
    EAlignment _childAlignment = EAlignment::TopLeft;

private:
    std::vector<CRectTransform*> _children;
    vec2 _totalMin{0};
    vec2 _totalPreferred{0};
    vec2 _totalFlexible{0};

    AUTHORED_FIELDS(CLayoutGroup, _padding, _childAlignment)
};

/// What horizontal and vertical layout groups share: a row or column of children with spacing between them.
class CLinearLayoutGroup : public CLayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    /// Whether the group sizes its children along each axis, or leaves them their own sizes.
    void SetChildControlSize(bool width, bool height);
    /// Whether children stretch to share spare room along each axis.
    void SetChildForceExpand(bool width, bool height);

protected:
    void CalculateAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _reverseArrangement = false;

private:
    void ChildSizes(const CRectTransform& child, int axis, bool control, bool expand, float& min, float& preferred, float& flexible) const;

    AUTHORED_FIELDS_EXTEND(CLinearLayoutGroup, CLayoutGroup, _spacing, _childControlWidth, _childControlHeight, _childForceExpandWidth,
                           _childForceExpandHeight, _reverseArrangement)
};

} // namespace Platform
