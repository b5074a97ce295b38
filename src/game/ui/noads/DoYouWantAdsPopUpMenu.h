#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// Asks the player, once, just before adverts start to show between missions, whether to keep playing with them or
/// to remove them. Its buttons (CDoYouWantAdsPopUpMenuButton) give the answer; the back key cannot dismiss it.
class CDoYouWantAdsPopUpMenu final : public CMorvikMenu<CDoYouWantAdsPopUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::DoYouWantAdsPopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }
};

} // namespace Morvik
