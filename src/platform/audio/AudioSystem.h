#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct SAudioSettings
{
    /// Off for tools that must make no sound; with it on, a machine without a sound device is silent all the same.
    bool UseDevice = true;
    /// Where sound paths start; empty means the build's content folder.
    std::filesystem::path ContentFolder;
    SAudioMixerSettings Mixer = SAudioMixerSettings::Default();
};

namespace Detail
{
struct SAudioDevice;
}

/// The process's sound: the device (opened when something first plays), the mixer, the listener's volume and pose,
/// and the clips loaded from the content folder. Without a device everything still runs, silently: sources keep
/// their time and state. Main thread only.
class CAudioSystem final
{
public:
    explicit CAudioSystem(SAudioSettings settings = {});
    ~CAudioSystem();
    CAudioSystem(const CAudioSystem&) = delete;
    CAudioSystem& operator=(const CAudioSystem&) = delete;

    /// The system of this process, or null; sources play silently without one.
    static CAudioSystem* Find();
    /// Throws CReferenceError when there is none.
    static CAudioSystem& Current();

    /// Opens the device on the first call; false when there is none, which is said once in the log.
    bool HasDevice();
    CAudioMixer& Mixer() { return _mixer; }
    const CAudioMixer& Mixer() const { return _mixer; }

    /// The volume everything is heard at: 0 mutes all sound, positional or not.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    /// Where the ears are, in world space.
    void SetListenerPose(vec3 position, vec3 forward, vec3 up);

    /// A clip by its path below the content folder, loaded once (a long one again only after everything that held
    /// it let it go). A missing or unreadable file, or a path that leaves the folder, is logged as an error once and
    /// gives null.
    std::shared_ptr<CSoundClip> Clip(std::string_view path);
    /// Fills in the clip that an asset's path names; returns whether it has one now.
    bool Resolve(SSoundAsset& asset);

    /// Device voices in use, for tests and measures.
    int VoiceCount() const { return static_cast<int>(_busyVoices.size()); }

private:
    friend class CAudioSource;

    /// A device voice, or 0 when there is no device or no voice left.
    std::uint32_t AcquireVoice();
    void ReleaseVoice(std::uint32_t voice);
    /// The device's copy of a clip, made on first use; 0 without a device.
    std::uint32_t BufferOf(CSoundClip& clip);
    std::weak_ptr<void> DeviceToken() const;
    bool HasSourceDistanceModels() const;
    void ApplyListener();

    SAudioSettings _settings;
    CAudioMixer _mixer;
    std::shared_ptr<Detail::SAudioDevice> _device;
    bool _opened = false;
    bool _voicesExhausted = false;
    float _listenerVolume = 1;
    vec3 _listenerPosition{0, 0, 0};
    vec3 _listenerForward{0, 0, 1};
    vec3 _listenerUp{0, 1, 0};
    std::vector<std::uint32_t> _freeVoices;
    std::vector<std::uint32_t> _busyVoices;
    /// Short clips stay for the whole run, as effects come and go with the objects that play them. A long one (a
    /// level's ambience, the menu's music) is only shared while something holds it, so it goes with its level.
    struct SLoadedClip
    {
        std::weak_ptr<CSoundClip> Shared;
        std::shared_ptr<CSoundClip> Kept;
    };
    static constexpr std::size_t KeptClipBytes = 1024 * 1024;
    std::map<std::string, SLoadedClip, std::less<>> _clips;
    std::set<std::string, std::less<>> _failed;
};

} // namespace Platform
