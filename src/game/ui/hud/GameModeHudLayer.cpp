/*
 * Hands the layer's holder and canvas group to the HUD manager at injection; with a factory
 * present, making a HUD before that throws.
 */
#include "game/ui/hud/GameModeHudLayer.h"

#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "game/ui/hud/GameModeHudManager.h"

namespace Morvik
{

REGISTER_COMPONENT(CGameModeHudLayer);

void CGameModeHudLayer::Inject(CGameModeHudManager& gameModeHudManager)
{
    gameModeHudManager.SetHolder(_holder.Get());
    gameModeHudManager.SetHudLayer(_canvasGroup.Get());
}

} // namespace Morvik
