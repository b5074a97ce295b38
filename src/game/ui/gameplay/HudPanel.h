#pragma once

#include "platform/ui/CanvasGroup.h"

namespace Morvik
{

/// Shows a HUD group and lets it take touches, or hides it and lets touches through to the game view.
inline void SetEnableCanvasGroup(Platform::CCanvasGroup& group, bool enable)
{
    group.SetAlpha(enable ? 1.0f : 0.0f);
    group.SetInteractable(enable);
    group.SetBlocksRaycasts(enable);
}

} // namespace Morvik
