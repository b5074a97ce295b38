/*
 * Turns the bytes of a RIFF WAVE file into a clip of 16-bit samples, and frees the clip's device
 * buffer when it dies. LoadWav fetches the bytes and FromWav walks their chunks with CWavReader,
 * whose reads are all bounds-checked, so a cut-off file ends in a CAudioError. The format chunk
 * has to come before the samples, and the first data chunk ends the walk. The constructor checks
 * its arguments itself, because clips can also be made directly from samples.
 */
#include "platform/audio/SoundClip.h"

#include "platform/device/Files.h"

#include <AL/al.h>

namespace Platform
{

namespace
{

/// Reads little-endian numbers from a byte span, refusing to read past its end.
class CWavReader final
{
public:
    // Keeps a view of the bytes and a reference to the name, so both must outlive the reader.
    CWavReader(std::span<const std::uint8_t> bytes, const std::string& name) : _bytes(bytes), _name(name) {}

    std::size_t Position() const { return _position; }
    // Cannot wrap below zero, since _position moves only after Need has approved the step.
    std::size_t Remaining() const { return _bytes.size() - _position; }
    void Skip(std::size_t count)
    {
        Need(count);
        _position += count;
    }
    std::uint16_t U16()
    {
        Need(2);
        // The low byte comes first: 0x34 then 0x12 gives 0x1234.
        std::uint16_t value = static_cast<std::uint16_t>(_bytes[_position] | (_bytes[_position + 1] << 8));
        _position += 2;
        return value;
    }
    std::uint32_t U32()
    {
        // Two separate statements fix the order of the reads, which a single expression would not.
        // The bytes 44 AC 00 00 give low 0xAC44 and high 0, which is 44100.
        std::uint32_t low = U16();
        std::uint32_t high = U16();
        return low | (high << 16);
    }
    std::string Tag()
    {
        Need(4);
        std::string tag(reinterpret_cast<const char*>(&_bytes[_position]), 4);
        _position += 4;
        return tag;
    }
    [[noreturn]] void Fail(const std::string& what) const { throw CAudioError(_name + ": " + what); }

private:
    void Need(std::size_t count) const
    {
        // Compares with what is left instead of adding to the position, so a huge count cannot
        // overflow.
        if (Remaining() < count)
        {
            Fail("the file ends early");
        }
    }

    std::span<const std::uint8_t> _bytes;
    const std::string& _name;
    std::size_t _position = 0;
};

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;

} // namespace

CSoundClip::CSoundClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples))
{
    // Must come before the frame check below, which divides by the channel count.
    if (channels != 1 && channels != 2)
    {
        throw CAudioError(_name + ": only mono and stereo sound is played, not " + std::to_string(channels) + " channels");
    }
    if (sampleRate <= 0)
    {
        throw CAudioError(_name + ": the sample rate must be above zero");
    }
    // Five samples in stereo are refused, for example, as the last frame would lack its right
    // side.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
    {
        throw CAudioError(_name + ": the samples do not fill whole frames");
    }
}

CSoundClip::~CSoundClip()
{
    // Once the device is gone its buffers are gone too, and the number must not be used any more.
    if (_buffer != 0 && !_bufferDevice.expired())
    {
        ALuint buffer = _buffer;
        alDeleteBuffers(1, &buffer);
    }
}

float CSoundClip::Length() const
{
    // Divides in double because a float counts exactly only up to 16777216 frames, about 380
    // seconds at 44100 Hz.
    return static_cast<float>(static_cast<double>(Frames()) / static_cast<double>(_sampleRate));
}

std::shared_ptr<CSoundClip> CSoundClip::LoadWav(const std::filesystem::path& path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
    {
        throw CAudioError(path.string() + ": cannot read the sound file");
    }
    return FromWav(*bytes, path.string());
}

std::shared_ptr<CSoundClip> CSoundClip::FromWav(std::span<const std::uint8_t> bytes, std::string name)
{
    CWavReader reader(bytes, name);
    if (reader.Tag() != "RIFF")
    {
        reader.Fail("not a RIFF file");
    }
    // The size in the header is read past and not used; the length of the byte span sets the
    // limit.
    reader.U32();
    if (reader.Tag() != "WAVE")
    {
        reader.Fail("not a WAVE file");
    }
    int channels = 0;
    int sampleRate = 0;
    bool haveFormat = false;
    // A chunk header takes eight bytes, so a shorter tail is ignored.
    while (reader.Remaining() >= 8)
    {
        std::string tag = reader.Tag();
        std::uint32_t size = reader.U32();
        if (size > reader.Remaining())
        {
            reader.Fail("the \"" + tag + "\" chunk runs past the end of the file");
        }
        // Marks where this chunk ends, so the skip at the bottom of the loop passes over whatever
        // a branch left unread. A chunk of 5 bytes advances by 6 because of its padding, unless
        // the file ends right there.
        std::size_t chunkEnd = reader.Position() + size;
        if (tag == "fmt ")
        {
            if (size < 16)
            {
                reader.Fail("the format chunk is too short");
            }
            std::uint16_t format = reader.U16();
            channels = reader.U16();
            sampleRate = static_cast<int>(reader.U32());
            reader.U32();
            std::uint16_t blockAlign = reader.U16();
            std::uint16_t bits = reader.U16();
            // The extensible form keeps its real format code further on: after the 16 common bytes
            // come 8 to skip, then the code opens the sub-format identifier. With a shorter chunk
            // the format stays 0xFFFE and is refused below.
            if (format == ExtensibleFormat && size >= 40)
            {
                reader.Skip(8);
                format = reader.U16();
            }
            if (format != PcmFormat || bits != 16)
            {
                reader.Fail("only 16-bit PCM is read (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
            }
            if (channels != 1 && channels != 2)
            {
                reader.Fail("only mono and stereo are read, not " + std::to_string(channels) + " channels");
            }
            // Two bytes a frame for mono, four for stereo.
            if (blockAlign != channels * 2)
            {
                reader.Fail("the block size does not match 16-bit frames");
            }
            haveFormat = true;
        }
        else if (tag == "data")
        {
            if (!haveFormat)
            {
                reader.Fail("the samples come before their format");
            }
            std::vector<std::int16_t> samples(size / 2);
            for (auto& sample : samples)
            {
                sample = static_cast<std::int16_t>(reader.U16());
            }
            // Drops an incomplete last frame, which the constructor would refuse: 10 bytes of
            // stereo hold 5 samples, so 2 frames and 4 samples remain.
            std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
            samples.resize(frames * static_cast<std::size_t>(channels));
            // The reader refers to name, so it may be moved away only now that nothing more is
            // read.
            return std::make_shared<CSoundClip>(std::move(name), channels, sampleRate, std::move(samples));
        }
        // Chunks are padded to an even length.
        reader.Skip(chunkEnd - reader.Position() + (size & 1 && chunkEnd < bytes.size() ? 1 : 0));
    }
    reader.Fail("there are no samples");
}

} // namespace Platform
