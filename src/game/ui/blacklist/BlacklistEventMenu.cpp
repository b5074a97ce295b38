#include "game/ui/blacklist/BlacklistEventMenu.h"

#include "game/input/InputLock.h"
#include "platform/content/Template.h"

namespace Morvik
{

EInputLockLayer CBlacklistEventMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

REGISTER_COMPONENT(CBlacklistEventMenu);

} // namespace Morvik
