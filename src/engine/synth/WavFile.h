#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace OrvaneEngine
{

/// Sound as the baker writes it: 16-bit PCM in a RIFF WAVE file, channels interleaved.
struct SWavSound
{
    int SampleRate = 44100;
    int Channels = 1;
    std::vector<std::int16_t> Samples;

    std::size_t Frames() const { return Channels > 0 ? Samples.size() / static_cast<std::size_t>(Channels) : 0; }

    /// Float samples (-1 to 1, clamped) to 16 bits, with rounding.
    static SWavSound FromFloat(const std::vector<float>& interleaved, int channels, int sampleRate);
    /// Throws std::runtime_error when the file cannot be written or read, or is not 16-bit PCM.
    void Write(const std::filesystem::path& file) const;
    static SWavSound Read(const std::filesystem::path& file);
};

} // namespace OrvaneEngine
