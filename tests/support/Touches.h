#pragma once

#include "platform/input/InputSystem.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace TestSupport
{

/// The middle of a UI object in window pixels from the top left, where a finger or the driver would tap it.
inline Platform::vec2 WindowCentre(Platform::CObject& object)
{
    auto& rect = object.RequireComponent<Platform::CRectTransform>();
    return rect.Canvas()->CanvasToWindow(rect.WorldRect().Center());
}

/// A UI object's rectangle in window pixels from the top left.
inline Platform::SRect WindowRect(Platform::CObject& object)
{
    auto& rect = object.RequireComponent<Platform::CRectTransform>();
    const Platform::vec2 a = rect.Canvas()->CanvasToWindow(rect.WorldRect().Min);
    const Platform::vec2 b = rect.Canvas()->CanvasToWindow(rect.WorldRect().Max());
    return Platform::SRect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

/// A finger down and up at once at that point; the next frame's input phase hands the touch out.
inline void FeedTap(Platform::CInputSystem& input, Platform::vec2 at)
{
    input.Feed({Platform::SWindowEvent::EKind::PointerDown, at.x, at.y});
    input.Feed({Platform::SWindowEvent::EKind::PointerUp, at.x, at.y});
}

} // namespace TestSupport
