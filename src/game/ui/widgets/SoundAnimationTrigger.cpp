#include "game/ui/widgets/SoundAnimationTrigger.h"

#include "platform/content/Template.h"
#include "engine/audio/AudioHandle.h"
#include "engine/audio/IAudioManager.h"

namespace Morvik
{

REGISTER_COMPONENT(CSoundAnimationTrigger2D);
REGISTER_COMPONENT(CSoundAnimationTrigger3D);

void CSoundAnimationTrigger2D::PlaySound(OrvaneEngine::CAudioClip& clip)
{
    _audioManager->PlaySound2D(clip, false);
}

void CSoundAnimationTrigger2D::OnAnimationEvent(Platform::CAnimator& /*animator*/, const Platform::SAnimationEvent& event)
{
    if (_audioClip && event.Name() == _event)
    {
        PlaySound(*_audioClip);
    }
}

void CSoundAnimationTrigger3D::PlaySound()
{
    // The handle plays only a named clip, so the trigger names the one authored beside it.
    if (_audioClip)
    {
        _handle->Play(*_audioClip, false);
    }
}

} // namespace Morvik
