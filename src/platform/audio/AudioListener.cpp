/*
 * Hands its transform's position, forward and up vectors to the audio system when enabled and
 * again in each LateUpdate, doing nothing while no audio system is found.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Platform
{

REGISTER_COMPONENT(CAudioListener);

void CAudioListener::OnEnable()
{
    Apply();
}

void CAudioListener::LateUpdate()
{
    Apply();
}

void CAudioListener::Apply()
{
    if (CAudioSystem* system = CAudioSystem::Find())
    {
        const CTransform& transform = Transform();
        system->SetListenerPose(transform.Position(), transform.Forward(), transform.Up());
    }
}

} // namespace Platform
