#include "game/ui/league/LeaguePromotedMenu.h"

#include "game/input/InputLock.h"
#include "platform/content/Template.h"

namespace Morvik
{

EInputLockLayer CLeaguePromotedMenu::InputLockLayer() const
{
    // A full-screen celebration over everything else.
    return EInputLockLayer::FullscreenOverlay;
}

REGISTER_COMPONENT(CLeaguePromotedMenu);

} // namespace Morvik
