#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Platform
{

class CRectTransform;

/// Something that tells layouts how big it wants to be. A negative answer means "no opinion": the next
/// element of lower priority on the same object is asked. Horizontal sizes are asked for first, then vertical
/// ones, so a wrapping text can answer its height for the width it was given.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// Something that sets sizes and places: its children (a layout group) or its own object (a size fitter).
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController
{
};

/// A controller of its own object's rectangle.
class ILayoutSelfController : public ILayoutController
{
};

/// The layout answers of an object, read the way layout groups read them.
namespace LayoutUtility
{
/// Axis 0 is the width, 1 the height.
float MinSize(const CRectTransform& rect, int axis);
/// Never below the minimum.
float PreferredSize(const CRectTransform& rect, int axis);
float FlexibleSize(const CRectTransform& rect, int axis);
/// Whether the object takes no part in its parent's layout.
bool IgnoresLayout(const CRectTransform& rect);
} // namespace LayoutUtility

/// Overrides the sizes that an object's other elements report, for the layout group above it.
/// Values below zero leave the others' answers in place.
class CLayoutElement final : public CComponent, public ILayoutElement
{
public:
    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }
    bool IgnoreLayout() const { return _ignoreLayout; }

    /// Leaves the object out of its layout group (a hidden entry that should take no room).
    void SetIgnoreLayout(bool ignore);
    void SetMinSize(vec2 size);
    void SetPreferredSize(vec2 size);
    void SetFlexibleSize(vec2 size);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;

    AUTHORED_FIELDS(CLayoutElement, _ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth,
                    _flexibleHeight, _layoutPriority)
};

} // namespace Platform
