#include "game/ui/blacklist/BlacklistEventMenu.h"

#include "platform/content/Template.h"
#include "game/input/InputLock.h"

namespace Morvik
{

EInputLockLayer CBlacklistEventMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

REGISTER_COMPONENT(CBlacklistEventMenu);

} // namespace Morvik
