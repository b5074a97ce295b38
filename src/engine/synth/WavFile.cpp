/*
 * Converts float samples to 16-bit PCM and stores or loads them as WAVE files. Writing builds the
 * whole file in memory, a fixed 44-byte header followed by the samples, and hands it over in one
 * call. Reading walks the chunks, takes the layout from the format chunk and returns at the first
 * sound data after it; anything it cannot use ends in a runtime_error naming the file.
 */
#include "engine/synth/WavFile.h"

#include "platform/device/Files.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace OrvaneEngine
{

namespace
{

// WAVE numbers are little-endian; shifting out the bytes gives that order on any machine:
// 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint32_t GetU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 | static_cast<std::uint32_t>(at[2]) << 16 |
           static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t GetU16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

} // namespace

SWavSound SWavSound::FromFloat(const std::vector<float>& interleaved, int channels, int sampleRate)
{
    SWavSound sound;
    sound.SampleRate = sampleRate;
    sound.Channels = channels;
    sound.Samples.reserve(interleaved.size());
    for (float value : interleaved)
    {
        // Without the clamp, a value beyond full scale would not fit 16 bits. Scaling by 32767
        // maps 1 and -1 symmetrically to 32767 and -32767.
        float clamped = std::clamp(value, -1.0f, 1.0f);
        sound.Samples.push_back(static_cast<std::int16_t>(std::lround(clamped * 32767.0f)));
    }
    return sound;
}

void SWavSound::Write(const std::filesystem::path& file) const
{
    std::vector<std::uint8_t> bytes;
    auto dataSize = static_cast<std::uint32_t>(Samples.size() * 2);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples. One second of mono at 44100 Hz has 88200 data bytes,
    // so 88236 here.
    PutU32(bytes, 36 + dataSize);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(bytes, 16);
    PutU16(bytes, 1);
    PutU16(bytes, static_cast<std::uint16_t>(Channels));
    PutU32(bytes, static_cast<std::uint32_t>(SampleRate));
    // Bytes per second, followed by bytes per frame: stereo at 44100 Hz gives 176400 and 4.
    PutU32(bytes, static_cast<std::uint32_t>(SampleRate * Channels * 2));
    PutU16(bytes, static_cast<std::uint16_t>(Channels * 2));
    PutU16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutU32(bytes, dataSize);
    for (std::int16_t sample : Samples)
    {
        PutU16(bytes, static_cast<std::uint16_t>(sample));
    }
    Platform::WriteFile(file, bytes);
}

SWavSound SWavSound::Read(const std::filesystem::path& file)
{
    // A file that yields no bytes becomes an empty vector and fails the size check below, so it is
    // reported as not being a WAVE file.
    const std::vector<std::uint8_t> bytes = Platform::ReadFileBytes(file).value_or(std::vector<std::uint8_t>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    {
        throw std::runtime_error(file.string() + " is not a WAVE file");
    }
    SWavSound sound;
    bool format = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size())
    {
        std::uint32_t size = GetU32(bytes.data() + at + 4);
        const std::uint8_t* body = bytes.data() + at + 8;
        // Checked before the body is touched, so the reads below stay within the bytes loaded.
        if (at + 8 + size > bytes.size())
        {
            throw std::runtime_error(file.string() + " is cut short");
        }
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16)
        {
            if (GetU16(body) != 1 || GetU16(body + 14) != 16)
            {
                throw std::runtime_error(file.string() + " is not 16-bit PCM");
            }
            sound.Channels = GetU16(body + 2);
            sound.SampleRate = static_cast<int>(GetU32(body + 4));
            format = true;
        }
        else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && format)
        {
            sound.Samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.Samples.size(); ++i)
            {
                sound.Samples[i] = static_cast<std::int16_t>(GetU16(body + i * 2));
            }
            return sound;
        }
        // Chunks start at even offsets, so an odd size has a padding byte after it: a body of 5
        // bytes advances by 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(file.string() + " has no sound data");
}

} // namespace OrvaneEngine
