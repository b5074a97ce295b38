#pragma once

#include "platform/content/Fields.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{

/// A sound file that cannot be read, or sound that cannot be played as asked.
class CAudioError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Sound samples in memory: 16-bit PCM, mono or stereo, interleaved. Shared by every source that plays it; the
/// audio device gets its own copy when the clip first plays.
class CSoundClip final
{
public:
    CSoundClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
    ~CSoundClip();
    CSoundClip(const CSoundClip&) = delete;
    CSoundClip& operator=(const CSoundClip&) = delete;

    /// Reads a RIFF WAVE file of 16-bit PCM; throws CAudioError naming the file for anything else.
    static std::shared_ptr<CSoundClip> LoadWav(const std::filesystem::path& path);
    static std::shared_ptr<CSoundClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    /// Samples a channel.
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    /// Seconds.
    float Length() const;

private:
    friend class CAudioSystem;

    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<std::int16_t> _samples;
    // The device's copy, valid while the device that made it lives.
    std::uint32_t _buffer = 0;
    std::weak_ptr<void> _bufferDevice;
};

/// A sound named in content by its path below the content folder ("sounds/ui/click.wav"). Content reads only the
/// path; the audio system loads the clip when it first plays. Code may set the clip directly.
struct SSoundAsset
{
    std::string Path;
    std::shared_ptr<CSoundClip> Clip;

    bool IsSet() const { return Clip || !Path.empty(); }
    bool operator==(const SSoundAsset& other) const { return Path == other.Path && Clip == other.Clip; }
};

template <>
struct SFieldTraits<SSoundAsset>
{
    static void Read(SSoundAsset& field, const CJson& value, CFieldContext& context)
    {
        if (value.IsNull())
        {
            field = {};
            return;
        }
        if (!value.IsString())
        {
            Detail::ThrowFieldError(context, "expected a sound path such as \"sounds/ui/click.wav\"");
        }
        field = SSoundAsset{value.AsString(), nullptr};
    }
    static CJson Write(const SSoundAsset& field) { return field.Path.empty() ? CJson() : CJson(field.Path); }
    static void Copy(SSoundAsset& to, const SSoundAsset& from, CFieldContext&) { to = from; }
};

} // namespace Platform
