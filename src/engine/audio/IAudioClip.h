#pragma once

namespace Platform
{
class CAudioSource;
}

namespace OrvaneEngine
{

/// A sound as the game names it: it sets up a source for itself and starts it.
class IAudioClip
{
public:
    virtual ~IAudioClip() = default;
    virtual void Play(Platform::CAudioSource& source) = 0;
};

} // namespace OrvaneEngine
