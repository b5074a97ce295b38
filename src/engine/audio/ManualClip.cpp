/*
 * Starts a ready clip on the given source and changes no other setting.
 */
#include "engine/audio/ManualClip.h"

#include "platform/audio/AudioSource.h"

namespace OrvaneEngine
{

void CManualClip::Play(Platform::CAudioSource& source)
{
    source.SetClip(_clip);
    source.Play();
}

} // namespace OrvaneEngine
