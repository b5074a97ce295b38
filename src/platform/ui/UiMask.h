#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Platform
{

class CRectTransform;
struct SRect;

/// Space kept free inside each edge of a rectangle, in the rectangle's own units.
struct SUiPadding
{
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    friend bool operator==(const SUiPadding&, const SUiPadding&) = default;

    AUTHORED_FIELDS(SUiPadding, Left, Top, Right, Bottom)
};

/// Clips everything below its object to its rectangle, for drawing and for pointers alike. Masks inside masks clip
/// to the part they share. A rotated mask clips to the upright rectangle around it.
/// Padding moves the clipping edges inwards (a negative value outwards), so a ribbon can slide out from under its
/// mask's edge, or a fill bar can keep its fill inside the frame's border.
class CUiMask final : public CComponent
{
public:
    /// Whether the graphic on the mask's own object is drawn (it is still hit by pointers).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }

    const SUiPadding& Padding() const { return _padding; }
    void SetPadding(const SUiPadding& padding) { _padding = padding; }
    float PaddingLeft() const { return _padding.Left; }
    void SetPaddingLeft(float value) { _padding.Left = value; }
    float PaddingTop() const { return _padding.Top; }
    void SetPaddingTop(float value) { _padding.Top = value; }
    float PaddingRight() const { return _padding.Right; }
    void SetPaddingRight(float value) { _padding.Right = value; }
    float PaddingBottom() const { return _padding.Bottom; }
    void SetPaddingBottom(float value) { _padding.Bottom = value; }

    /// The canvas area that the mask lets through: its rectangle less the padding, mapped to the canvas. Padding
    /// larger than the rectangle leaves an empty area at the spot where the edges met.
    SRect ClipArea(const CRectTransform& rect) const;

private:
    bool _showMaskGraphic = true;
    SUiPadding _padding;

    AUTHORED_FIELDS(CUiMask, _showMaskGraphic, _padding)
};

} // namespace Platform
