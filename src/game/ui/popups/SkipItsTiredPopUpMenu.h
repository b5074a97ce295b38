#pragma once

#include "game/ui/popups/SkipItsPackMenu.h"

namespace Morvik
{

/// Offers skip-its to a player who keeps failing a mission, for watching an advert.
class CSkipItsTiredPopUpMenu final : public CSkipItsPackMenu<CSkipItsTiredPopUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SkipItsTiredPopUpMenu; }
};

} // namespace Morvik
