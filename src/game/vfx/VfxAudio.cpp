/*
 * The pool's OnGetFromPool callback hands the authored clip to the audio handle.
 */
#include "game/vfx/VfxAudio.h"

#include "platform/content/Template.h"
#include "engine/audio/AudioHandle.h"

namespace Morvik
{

REGISTER_COMPONENT(CVfxAudio);

void CVfxAudio::OnGetFromPool()
{
    _audioHandler->Play(_audioClip, false);
}

} // namespace Morvik
