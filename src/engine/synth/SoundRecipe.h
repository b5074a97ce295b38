#pragma once

#include "platform/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

/// What a voice sounds like before its filter and envelope: a wave, a noise or a set of partials.
struct SSynthSource
{
    enum class EKind
    {
        Sine,
        Triangle,
        Saw,
        Square,
        White,
        Pink,
        Brown,
    };
    EKind Kind = EKind::Sine;
    float Frequency = 440;
    /// Glides to this frequency (0: stays) over Glide seconds, exponentially: a pitch drop.
    float To = 0;
    float Glide = 0.1f;
    /// Several detuned copies, spread over Detune cents: a thicker wave.
    int Voices = 1;
    float Detune = 0;
    /// Vibrato: rate in Hz, depth in semitones.
    float VibratoRate = 0;
    float VibratoDepth = 0;
    /// Inharmonic partials for bells and struck metal: ratio to the frequency, gain, and how long each rings
    /// relative to the envelope's decay.
    struct SPartial
    {
        float Ratio = 1;
        float Gain = 1;
        float Ring = 1;
    };
    std::vector<SPartial> Partials;

    bool IsNoise() const { return Kind == EKind::White || Kind == EKind::Pink || Kind == EKind::Brown; }
};

/// A resonant filter whose cutoff may glide, and swing with a slow wave.
struct SSynthFilter
{
    enum class EKind
    {
        None,
        Lowpass,
        Highpass,
        Bandpass,
    };
    EKind Kind = EKind::None;
    float Cutoff = 1000;
    float To = 0;
    float Glide = 0.1f;
    float Q = 0.707f;
    /// A slow swing of the cutoff: rate in Hz, depth in octaves.
    float SwingRate = 0;
    float SwingDepth = 0;
};

/// Attack, hold, decay to a sustain level, and release after a note ends; Curve shapes the fall.
struct SSynthEnvelope
{
    float Attack = 0.002f;
    float Hold = 0;
    float Decay = 0.3f;
    float Sustain = 0;
    float Release = 0.1f;
    float Curve = 3;
};

/// One layer of a sound: a voice played at one or more moments, then echoed or put in a room.
struct SSynthLayer
{
    std::string Name;
    SSynthSource Source;
    SSynthFilter Filter;
    SSynthEnvelope Envelope;
    /// Decibels.
    float Gain = 0;
    /// Soft saturation: 0 is clean.
    float Drive = 0;
    /// -1 left to 1 right; Width spreads noise and detuned voices across both channels.
    float Pan = 0;
    float Width = 0;
    /// Amplitude swing (gusts of wind): rate in Hz, depth 0 to 1.
    float TremoloRate = 0;
    float TremoloDepth = 0;

    /// When the voice plays, in seconds: the times given, or Count random moments Spacing apart.
    std::vector<float> At;
    int RepeatCount = 0;
    float SpacingMin = 1;
    float SpacingMax = 2;
    /// Each moment may be a burst of quick repeats (a bird's phrase).
    int BurstMin = 1;
    int BurstMax = 1;
    float BurstGap = 0.1f;
    /// Random per moment: pitch as a fraction, gain in decibels, pan.
    float VaryPitch = 0;
    float VaryGain = 0;
    float VaryPan = 0;

    /// Music: "chords", "roots", "arpeggio" or "beats" follows the recipe's chords; empty plays At.
    std::string Play;
    std::vector<int> Pattern;
    /// Beats between arpeggio notes or beats, and each note's length in beats.
    float Step = 1;
    float NoteLength = 0;
    int Transpose = 0;

    float EchoDelay = 0;
    float EchoFeedback = 0;
    float ReverbMix = 0;
    float ReverbSize = 0.6f;
};

/// A sound to synthesise, read from content/sounds/<name>.yaml.
///
///     length: 1.4                   # seconds
///     variants: 3                   # each a little different, so repeats do not grate
///     vary: {pitch: 0.04, gain: 1.5}
///     layers:
///       - name: crack
///         source: {noise: white}
///         filter: {type: highpass, cutoff: 3000}
///         envelope: {attack: 0.0005, decay: 0.03}
///       - name: body
///         source: {wave: sine, frequency: 120, to: 45, glide: 0.15}
///         envelope: {decay: 0.3}
struct SSoundRecipe
{
    float Length = 1;
    int Variants = 1;
    int Channels = 1;
    int SampleRate = 44100;
    std::uint64_t Seed = 1;
    /// The loudest variant's peak, in dBFS.
    float Peak = -1;
    /// Seamless: whatever rings past the end comes back in at the start.
    bool Loop = false;
    float VaryPitch = 0;
    float VaryGain = 0;
    float VaryTime = 0;
    /// Music: beats a minute, chords as frequencies, and beats each chord lasts.
    float Tempo = 90;
    std::vector<std::vector<float>> Chords;
    float BeatsPerChord = 4;
    std::vector<SSynthLayer> Layers;

    /// Reads a recipe; throws CContentError naming the file and line of anything wrong.
    static SSoundRecipe FromJson(const Platform::CJson& json, std::string_view file);
};

/// A note name ("A4", "C#3", "Eb2") as a frequency in Hz; 0 when it is not one.
float NoteFrequency(std::string_view name);

} // namespace OrvaneEngine
