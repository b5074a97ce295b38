/*
 * Clears sparks left from an earlier insert before playing, so each insert starts afresh.
 */
#include "game/ui/chestroom/ChestRoomKeyFlightKeyEntry.h"

#include "platform/content/Template.h"

namespace Morvik
{

void CChestRoomKeyFlightKeyEntry::PlayInsertEffect()
{
    _insertParticle->Clear();
    _insertParticle->Play();
}

REGISTER_COMPONENT(CChestRoomKeyFlightKeyEntry);

} // namespace Morvik
