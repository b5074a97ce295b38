/*
 * Plays a character's grunt through PlaySound, or does nothing when no grunt is set.
 */
#include "game/characters/CharacterAudio.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace Morvik
{

void CCharacterAudio::PlayGruntSound()
{
    if (_gruntAudio)
    {
        PlaySound(*_gruntAudio, false);
    }
}

REGISTER_COMPONENT(CCharacterAudio);

} // namespace Morvik
