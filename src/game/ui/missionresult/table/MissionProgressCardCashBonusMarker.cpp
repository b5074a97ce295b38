/*
 * Shows its panel when the menu starts to open if the current game mode's bonuses include the cash
 * bonus, and hides it otherwise.
 */
#include "game/ui/missionresult/table/MissionProgressCardCashBonusMarker.h"

#include "platform/content/Template.h"
#include "data/values/IBonusValue.h"
#include "game/messages/modes/GameModeData.h"
#include "game/modes/GameModeManager.h"

#include <algorithm>

namespace Morvik
{

void CMissionProgressCardCashBonusMarker::Repaint()
{
    auto mode = _gameModeManager->GetGameModeData<CGamePlayMode>();
    // Without gameplay mode data the tag keeps the visibility it had.
    if (!mode)
    {
        return;
    }
    const auto& bonuses = mode->GameplayBonuses();
    // Empty entries in the bonus list are skipped.
    const bool visible = std::any_of(bonuses.begin(), bonuses.end(),
                                     [](const auto& bonus) { return bonus && bonus->Id() == ServerData::EBonusValueId::BonusCash; });
    SetVisible(visible);
    if (visible)
    {
        _panelResizer->Resize();
    }
}

REGISTER_COMPONENT(CMissionProgressCardCashBonusMarker);

} // namespace Morvik
