#include "game/characters/CharacterAudio.h"
#include "platform/content/Template.h"

namespace Morvik
{

void CCharacterAudio::PlayGruntSound()
{
    if (Platform::CAudioSource* source = _source.Get())
    {
        source->Play();
    }
}

REGISTER_COMPONENT(CCharacterAudio);

} // namespace Morvik
