#pragma once

#include "platform/math/Math.h"

namespace Morvik
{

/// Something a tutorial arrow or hand points at.
class ITutorialGraphicsTarget
{
public:
    virtual ~ITutorialGraphicsTarget() = default;

    /// Where to point: x and y are the screen position. Asked anew each time, as the target may move.
    virtual Platform::vec3 GetScreenPosition() const = 0;
};

/// Where a tutorial highlight is centred and how large it is.
class ITutorialHighlightPoint
{
public:
    virtual ~ITutorialHighlightPoint() = default;

    virtual Platform::vec2 Point() const = 0;
    /// Width and height.
    virtual Platform::vec2 Size() const = 0;
};

} // namespace Morvik
