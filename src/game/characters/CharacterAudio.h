#pragma once

#include "platform/content/Fields.h"
#include "engine/audio/AudioClip.h"
#include "game/shell/audio/AudioEntities.h"

#include <memory>

namespace Morvik
{

/// The character's voice from where the character stands: a grunt when the character is hit.
class CCharacterAudio final : public C3DAudioEntity
{
public:
    void PlayGruntSound();

private:
    std::shared_ptr<OrvaneEngine::CAudioClip> _gruntAudio;

    AUTHORED_FIELDS_EXTEND(CCharacterAudio, C3DAudioEntity, _gruntAudio)
};

} // namespace Morvik
