#pragma once

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHandle.h"

#include <memory>

namespace OrvaneEngine
{
class CAudioHandle;
class IAudioManager;
} // namespace OrvaneEngine

namespace Morvik
{

/// Lets an animation's events play a flat sound: each event of its name on the animated object plays its clip once.
class CSoundAnimationTrigger2D final : public Platform::CComponent, public Platform::IAnimationEventListener
{
public:
    void Inject(OrvaneEngine::IAudioManager& audioManager) { _audioManager = &audioManager; }
    void PlaySound(OrvaneEngine::CAudioClip& clip);
    void OnAnimationEvent(Platform::CAnimator& animator, const Platform::SAnimationEvent& event) override;

private:
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    /// The clips' event this trigger answers.
    std::string _event;
    std::shared_ptr<OrvaneEngine::CAudioClip> _audioClip;

    AUTHORED_FIELDS(CSoundAnimationTrigger2D, _event, _audioClip)
};

/// Lets an animation's events play the positional sound authored beside its audio handle.
class CSoundAnimationTrigger3D final : public Platform::CComponent
{
public:
    void PlaySound();

private:
    Platform::CRef<OrvaneEngine::CAudioHandle> _handle;
    std::shared_ptr<OrvaneEngine::CAudioClip> _audioClip;

    AUTHORED_FIELDS(CSoundAnimationTrigger3D, _handle, _audioClip)
};

} // namespace Morvik
