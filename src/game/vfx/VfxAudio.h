#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioHandle.h"
#include "engine/pools/PooledObject.h"

namespace OrvaneEngine
{
class CAudioHandle;
}

namespace Morvik
{

/// Plays its sound once each time its effect is taken from the pool.
class CVfxAudio final : public Platform::CComponent, public OrvaneEngine::IOnGetFromPool
{
public:
    void OnGetFromPool() override;

private:
    Platform::CRef<OrvaneEngine::CAudioHandle> _audioHandler;
    OrvaneEngine::CAudioClip _audioClip;

    AUTHORED_FIELDS(CVfxAudio, _audioHandler, _audioClip)
};

} // namespace Morvik
