#pragma once

#include "platform/audio/SoundClip.h"
#include "engine/audio/IAudioClip.h"

#include <memory>

namespace OrvaneEngine
{

/// A clip played as it is: no mixer group, pitch or volume of its own.
class CManualClip final : public IAudioClip
{
public:
    explicit CManualClip(std::shared_ptr<Platform::CSoundClip> clip) : _clip(std::move(clip)) {}

    void Play(Platform::CAudioSource& source) override;

private:
    std::shared_ptr<Platform::CSoundClip> _clip;
};

} // namespace OrvaneEngine
