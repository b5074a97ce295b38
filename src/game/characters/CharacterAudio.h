#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// The character's voice: a positional source that plays a grunt when the character is hit.
class CCharacterAudio final : public Platform::CComponent
{
public:
    void PlayGruntSound();

private:
    Platform::CRef<Platform::CAudioSource> _source;

    AUTHORED_FIELDS(CCharacterAudio, _source)
};

} // namespace Morvik
