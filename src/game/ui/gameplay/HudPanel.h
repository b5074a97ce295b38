#pragma once

#include "platform/ui/CanvasGroup.h"
#include "game/ui/hud/TweenExtensions.h"

namespace Morvik
{

/// Shows a HUD group and lets it take touches, or hides it and lets touches through to the game view.
inline void SetEnableCanvasGroup(Platform::CCanvasGroup& group, bool enable)
{
    CCanvasGroupExtensions::SetEnableCanvasGroup(group, enable);
}

} // namespace Morvik
