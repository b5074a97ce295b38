#pragma once

#include "game/ui/popups/SkipItsPackMenu.h"

namespace Morvik
{

/// Offers a pack of skip-its for watching an advert.
class CSkipItsPopUpMenu final : public CSkipItsPackMenu<CSkipItsPopUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SkipItsPopUpMenu; }
};

} // namespace Morvik
