#pragma once

#include <string_view>

namespace OrvaneEngine
{

/// The game's sound: mixer groups whose exposed volume parameters the settings turn up and down.
// PENDING: playing, pooling and pausing sounds are to come with the audio service.
class IAudioManager
{
public:
    virtual ~IAudioManager() = default;

    /// Sets an exposed volume parameter of a mixer group, as a linear volume from 0 to 1.
    virtual void SetVolume(std::string_view mixerGroup, std::string_view parameter, float volume) = 0;
};

} // namespace OrvaneEngine
