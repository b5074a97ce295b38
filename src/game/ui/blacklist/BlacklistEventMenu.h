#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// The blacklist event's screen, over everything: the time left until the event ends, or that the game is offline.
// PENDING: the reward track with the main reward, the event's contracts, the offline overlay, the hint cards and the
// opening animation come with the event's menus; until then it shows the time left.
class CBlacklistEventMenu final : public CMorvikMenu<CBlacklistEventMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::BlacklistEventMenu; }
    EInputLockLayer InputLockLayer() const override;
};

} // namespace Morvik
