/*
 * Shows or hides the notice through its canvas group and remembers the choice for IsVisible.
 */
#include "game/ui/gameplay/health/GameplayDuelDiedPanel.h"

#include "platform/content/Template.h"
#include "game/ui/gameplay/HudPanel.h"

namespace Morvik
{

REGISTER_COMPONENT(CGameplayDuelDiedPanel);

void CGameplayDuelDiedPanel::SetVisible(bool visible)
{
    _visible = visible;
    SetEnableCanvasGroup(*_canvasGroup, visible);
}

} // namespace Morvik
