#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

/// A small hop of a rectangle, for a control that wants attention; calls during a hop add nothing.
class CJumpRectComponent final : public Platform::CComponent
{
public:
    void Jump();
    bool IsJumping() const { return _jumpTween.IsActive(); }

private:
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CTween _jumpTween;

    AUTHORED_FIELDS(CJumpRectComponent, _rectTransform)
};

} // namespace Morvik
