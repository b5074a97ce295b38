#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Platform
{

/// Clips everything below its object to its rectangle, for drawing and for pointers alike. Masks inside masks clip
/// to the part they share. A rotated mask clips to the upright rectangle around it.
class CUiMask final : public CComponent
{
public:
    /// Whether the graphic on the mask's own object is drawn (it is still hit by pointers).
    bool ShowMaskGraphic() const { return _showMaskGraphic; }

private:
    bool _showMaskGraphic = true;

    AUTHORED_FIELDS(CUiMask, _showMaskGraphic)
};

} // namespace Platform
