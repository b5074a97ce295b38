/*
 * Keeps one audio system per process, which opens an OpenAL device late, lends out its sources as
 * voices and copies clips into its buffers. AcquireVoice and BufferOf both go through HasDevice,
 * so whichever runs first opens the device and later calls reuse the outcome, success or failure.
 * Listener volume and pose live in members and are sent by ApplyListener, so values set before the
 * device opens still take effect. Clips are found by path in a cache, and paths that failed are
 * remembered and not tried again. Teardown must go from sources to clips to device.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/render/resources/RenderAssets.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <dlfcn.h>

namespace Platform
{

namespace Detail
{

/// An open device and its context; sources and buffers made on it are valid while it lives.
struct SAudioDevice
{
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    bool SourceDistanceModels = false;

    // Also cleans up a half-opened device when HasDevice gives up, so either pointer may be null.
    // The context must stop being current before it is destroyed, and must be gone before its
    // device is closed.
    ~SAudioDevice()
    {
        alcMakeContextCurrent(nullptr);
        if (Context)
        {
            alcDestroyContext(Context);
        }
        if (Device)
        {
            alcCloseDevice(Device);
        }
    }
};

// Returns a reference to the pointer itself, so the constructor and destructor can register and
// clear the system through it.
CAudioSystem*& CurrentAudio()
{
    static CAudioSystem* current = nullptr;
    return current;
}

/// Our world is left-handed and OpenAL's right-handed: mirroring depth keeps +X on the right ear.
void ToOpenAl(vec3 v, float* out)
{
    out[0] = v.x;
    out[1] = v.y;
    // For example, (1, 2, 3) goes out as (1, 2, -3).
    out[2] = -v.z;
}

} // namespace Detail

using namespace Detail;

namespace AudioSystemDetail
{

void IgnoreSoundCardLibraryMessage(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, looking for a device made the sound libraries print ten lines of their own on standard
/// error before the one line the game gives. Done as the application starts, before the game starts threads of its
/// own: the library reads its log level once.
void QuietenTheSearchForADevice()
{
    // A level the user chose is kept.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The sound library opens this same one when it tries the card; it stays open for it.
    if (void* cardLibrary = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL))
    {
        // A library without this symbol gives null, and its messages are then left as they are.
        if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(::dlsym(cardLibrary, "snd_lib_error_set_handler")))
        {
            setHandler(&IgnoreSoundCardLibraryMessage);
        }
    }
}

} // namespace AudioSystemDetail

// The mixer reads _settings and not the parameter, which has been moved from by then; this relies
// on _settings being declared before _mixer.
CAudioSystem::CAudioSystem(SAudioSettings settings) : _settings(std::move(settings)), _mixer(_settings.Mixer)
{
    // Throwing here skips the destructor, so the system already registered stays registered.
    if (CurrentAudio())
    {
        throw CReferenceError("an audio system exists already");
    }
    if (_settings.UseDevice)
    {
        AudioSystemDetail::QuietenTheSearchForADevice();
    }
    if (_settings.ContentFolder.empty())
    {
        _settings.ContentFolder = CRenderAssets::DefaultContentFolder();
    }
    CurrentAudio() = this;
}

CAudioSystem::~CAudioSystem()
{
    if (_device)
    {
        // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one.
        for (auto* list : {&_busyVoices, &_freeVoices})
        {
            for (ALuint voice : *list)
            {
                alSourceStop(voice);
                alDeleteSources(1, &voice);
            }
        }
        // Dropping the cache while the device lives lets clips held only here delete their
        // buffers. Clips held elsewhere find their device token expired later and leave the buffer
        // alone.
        _clips.clear();
        _device.reset();
    }
    CurrentAudio() = nullptr;
}

CAudioSystem* CAudioSystem::Find()
{
    return CurrentAudio();
}

CAudioSystem& CAudioSystem::Current()
{
    if (!CurrentAudio())
    {
        throw CReferenceError("no audio system exists");
    }
    return *CurrentAudio();
}

bool CAudioSystem::HasDevice()
{
    if (_opened)
    {
        return _device != nullptr;
    }
    // Set before the attempt, so a failure is remembered too and neither the search nor its log
    // line is repeated.
    _opened = true;
    if (!_settings.UseDevice)
    {
        LogInfo("no sound device: sound is switched off, and plays silently");
        return false;
    }
    auto device = std::make_shared<SAudioDevice>();
    device->Device = alcOpenDevice(nullptr);
    if (device->Device)
    {
        device->Context = alcCreateContext(device->Device, nullptr);
    }
    // Returning from here drops the local pointer, whose destructor closes whatever was opened;
    // _device stays null.
    if (!device->Context || !alcMakeContextCurrent(device->Context))
    {
        LogInfo("no sound device: sound plays silently");
        return false;
    }
    // The question is put to the current context, so it has to come after alcMakeContextCurrent.
    device->SourceDistanceModels = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
    if (device->SourceDistanceModels)
    {
        alEnable(AL_SOURCE_DISTANCE_MODEL);
    }
    // Without the extension this one model governs every source; with it enabled, each source
    // follows its own.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    _device = std::move(device);
    LogInfo("sound device: {}", alcGetString(_device->Device, ALC_DEVICE_SPECIFIER));
    // Sends the volume and pose set so far. It needs _device assigned already, as it does nothing
    // without one.
    ApplyListener();
    return true;
}

void CAudioSystem::SetListenerVolume(float volume)
{
    // OpenAL accepts no negative gain, so -0.5 is stored as 0.
    _listenerVolume = std::max(0.0f, volume);
    ApplyListener();
}

void CAudioSystem::SetListenerPose(vec3 position, vec3 forward, vec3 up)
{
    _listenerPosition = position;
    _listenerForward = forward;
    _listenerUp = up;
    ApplyListener();
}

void CAudioSystem::ApplyListener()
{
    if (!_device)
    {
        return;
    }
    float position[3];
    // OpenAL takes the orientation as six numbers: forward first, then up.
    float orientation[6];
    ToOpenAl(_listenerPosition, position);
    ToOpenAl(_listenerForward, orientation);
    ToOpenAl(_listenerUp, orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, _listenerVolume);
}

std::shared_ptr<CSoundClip> CAudioSystem::Clip(std::string_view path)
{
    if (auto found = _clips.find(path); found != _clips.end())
    {
        if (auto clip = found->second.Shared.lock())
        {
            return clip;
        }
        // The entry outlived a long clip that everyone let go. It must be erased, because emplace
        // below would not replace an existing key.
        _clips.erase(found);
    }
    if (_failed.contains(path))
    {
        return nullptr;
    }
    std::filesystem::path relative(path);
    // The check looks only at the path's text: any ".." part is refused, so "a/../b.wav" fails
    // although it would end up inside the folder.
    bool escapes = relative.empty() || relative.is_absolute();
    for (const auto& part : relative)
    {
        escapes |= part == "..";
    }
    try
    {
        if (escapes)
        {
            // Thrown inside the try, so a refused path is logged and remembered just like a file
            // that fails to load.
            throw CAudioError(std::string(path) + ": a sound path must stay inside the content folder");
        }
        auto clip = CSoundClip::LoadWav(_settings.ContentFolder / relative);
        // Measured in bytes of samples: five seconds of mono at 44100 Hz take 441000 bytes and are
        // kept, while ten seconds of stereo take 1764000 and are held only weakly.
        bool shortClip = clip->Samples().size() * sizeof(std::int16_t) < KeptClipBytes;
        _clips.emplace(std::string(path), SLoadedClip{clip, shortClip ? clip : nullptr});
        return clip;
    }
    catch (const CAudioError& error)
    {
        LogError("{}", error.what());
        _failed.emplace(path);
        return nullptr;
    }
}

bool CAudioSystem::Resolve(SSoundAsset& asset)
{
    // A clip set already wins over the path. A path that failed before costs only a lookup in Clip
    // and logs nothing more.
    if (!asset.Clip && !asset.Path.empty())
    {
        asset.Clip = Clip(asset.Path);
    }
    return asset.Clip != nullptr;
}

std::uint32_t CAudioSystem::AcquireVoice()
{
    if (!HasDevice())
    {
        return 0;
    }
    ALuint voice = 0;
    // Voices released earlier are reused before the device is asked for a new source.
    if (!_freeVoices.empty())
    {
        voice = _freeVoices.back();
        _freeVoices.pop_back();
    }
    else
    {
        // Clears any older error, so the check below speaks only of alGenSources.
        alGetError();
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR)
        {
            // Warned about once per system, as the flag is not reset when voices come free again.
            if (!_voicesExhausted)
            {
                LogWarning("the sound device has no voice left: {} are playing; further sounds stay silent", _busyVoices.size());
                _voicesExhausted = true;
            }
            return 0;
        }
    }
    _busyVoices.push_back(voice);
    return voice;
}

void CAudioSystem::ReleaseVoice(std::uint32_t voice)
{
    auto found = std::find(_busyVoices.begin(), _busyVoices.end(), voice);
    // A voice that is not busy is ignored, so releasing one twice cannot put it on the free list
    // twice and hand it to two users.
    if (!_device || voice == 0 || found == _busyVoices.end())
    {
        return;
    }
    _busyVoices.erase(found);
    ALuint source = voice;
    // The source must stop before its buffer can be detached, and detaching lets the clip delete
    // that buffer later. Gain, pitch, position and the like stay as the last user left them, so
    // the next user has to set its own.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    _freeVoices.push_back(voice);
}

std::uint32_t CAudioSystem::BufferOf(CSoundClip& clip)
{
    if (!HasDevice())
    {
        return 0;
    }
    std::shared_ptr<void> token = _device;
    // A buffer number means something only on the device that made it, so the number counts only
    // while the token matches the present device.
    if (clip._buffer != 0 && clip._bufferDevice.lock() == token)
    {
        return clip._buffer;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The clip's constructor admits one or two channels, so anything but mono is stereo here.
    ALenum format = clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, clip.Samples().data(), static_cast<ALsizei>(clip.Samples().size() * sizeof(std::int16_t)),
                 clip.SampleRate());
    // Covers both making and filling the buffer. The clip is left unmarked, so the next call tries
    // again.
    if (alGetError() != AL_NO_ERROR)
    {
        LogError("the sound device refused the clip {}", clip.Name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    clip._buffer = buffer;
    // Held weakly by the clip, so a clip that outlives the system does not keep the device open.
    clip._bufferDevice = token;
    return buffer;
}

std::weak_ptr<void> CAudioSystem::DeviceToken() const
{
    return std::shared_ptr<void>(_device);
}

bool CAudioSystem::HasSourceDistanceModels() const
{
    // Does not open the device, so the answer is false until HasDevice has succeeded.
    return _device && _device->SourceDistanceModels;
}

} // namespace Platform
