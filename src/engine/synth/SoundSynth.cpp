/*
 * Turns a recipe into finished sample buffers, one per variant. For each variant the layers are
 * planned into timed events, and each event is rendered as a voice into a buffer belonging to one
 * layer and one channel. That buffer then goes through echo and reverb and is added to the
 * channel's mix, folded around if the recipe loops. When every variant is done, one common gain
 * sets the peak. All randomness descends from the recipe's seed through a chain of generators, so
 * the order of the random draws is part of the result: moving, adding or removing one changes how
 * existing recipes sound.
 */
#include "engine/synth/SoundSynth.h"

#include "platform/core/RandomSource.h"

#include <cmath>
#include <numbers>

namespace OrvaneEngine
{

namespace
{

constexpr float SynthPi = std::numbers::pi_v<float>;

// Amplitude ratio, hence the 20: 0 dB gives 1, 20 dB gives 10 and -6 dB about 0.5.
float DecibelsToGain(float decibels)
{
    return std::pow(10.0f, decibels / 20.0f);
}

/// A moment a layer's voice plays.
struct SEvent
{
    float Time = 0;
    float Frequency = 440;
    /// Seconds the note is held before its release; 0 for a one-shot that decays by itself.
    float Duration = 0;
    float Gain = 1;
    float Pan = 0;
    // Starts the voice's noise and oscillator phases. Both channels render from the same event, so
    // they share this seed and stay coherent unless the layer's width parts them.
    std::uint64_t Seed = 0;
};

/// Direct form I biquad with the cookbook coefficients.
class CBiquad
{
public:
    // Replaces only the coefficients and leaves the sample history alone, so the cutoff can move
    // in the middle of a voice without restarting the filter. The clamp keeps the cutoff under
    // half the sample rate, where the formulas stop making sense: at 44100 Hz the ceiling is 19845
    // Hz.
    void Set(SSynthFilter::EKind kind, float cutoff, float q, float rate)
    {
        cutoff = std::clamp(cutoff, 10.0f, rate * 0.45f);
        float w = 2.0f * SynthPi * cutoff / rate;
        float alpha = std::sin(w) / (2.0f * q);
        float c = std::cos(w);
        float b0 = 0, b1 = 0, b2 = 0;
        switch (kind)
        {
        case SSynthFilter::EKind::Lowpass:
            b0 = (1 - c) * 0.5f;
            b1 = 1 - c;
            b2 = b0;
            break;
        case SSynthFilter::EKind::Highpass:
            b0 = (1 + c) * 0.5f;
            b1 = -(1 + c);
            b2 = b0;
            break;
        case SSynthFilter::EKind::Bandpass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        case SSynthFilter::EKind::None:
            b0 = 1;
            break;
        }
        float a0 = 1 + alpha;
        _b0 = b0 / a0;
        _b1 = b1 / a0;
        _b2 = b2 / a0;
        _a1 = -2 * c / a0;
        _a2 = (1 - alpha) / a0;
        // The shared formulas above still give feedback terms for None, so they are overwritten
        // here to pass the input through unchanged.
        if (kind == SSynthFilter::EKind::None)
        {
            _b0 = 1;
            _b1 = _b2 = _a1 = _a2 = 0;
        }
    }
    float Process(float x)
    {
        // Needs the previous two inputs and outputs, so one instance serves one voice on one
        // channel, fed sample by sample in order.
        float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// White, pink (Kellet's filter) and brown (leaky integration) noise from the platform's generator.
class CNoise
{
public:
    explicit CNoise(std::uint64_t seed) : _random(seed) {}
    float Next(SSynthSource::EKind kind)
    {
        float white = static_cast<float>(_random.NextDouble()) * 2.0f - 1.0f;
        switch (kind)
        {
        case SSynthSource::EKind::Pink:
            // Each state is a low-pass of the same white draw with its own speed; their sum
            // approximates a fall of 3 dB per octave. The states carry over between calls, so one
            // generator should stay with one kind of noise.
            _p0 = 0.99886f * _p0 + white * 0.0555179f;
            _p1 = 0.99332f * _p1 + white * 0.0750759f;
            _p2 = 0.96900f * _p2 + white * 0.1538520f;
            _p3 = 0.86650f * _p3 + white * 0.3104856f;
            _p4 = 0.55000f * _p4 + white * 0.5329522f;
            _p5 = -0.7616f * _p5 - white * 0.0168980f;
            {
                // _p6 is read before it is updated below, so it adds the previous sample's white
                // value.
                float pink = (_p0 + _p1 + _p2 + _p3 + _p4 + _p5 + _p6 + white * 0.5362f) * 0.11f;
                _p6 = white * 0.115926f;
                return pink;
            }
        case SSynthSource::EKind::Brown:
            // Summing white noise alone would wander without limit; the factor 0.996 leaks a
            // little away each sample and pulls the sum back towards zero.
            _brown = (_brown + white * 0.02f) * 0.996f;
            return _brown * 3.5f;
        default:
            return white;
        }
    }

private:
    Platform::CRandomSource _random;
    float _p0 = 0, _p1 = 0, _p2 = 0, _p3 = 0, _p4 = 0, _p5 = 0, _p6 = 0;
    float _brown = 0;
};

// Phase counts cycles, from 0 up to 1, not radians; callers wrap it with floor. The triangle runs
// from -1 at phase 0 to 1 at 0.5 and back. Any kind without its own case comes out as a sine.
float Wave(SSynthSource::EKind kind, float phase)
{
    switch (kind)
    {
    case SSynthSource::EKind::Triangle:
        return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case SSynthSource::EKind::Saw:
        return 2.0f * phase - 1.0f;
    case SSynthSource::EKind::Square:
        return phase < 0.5f ? 1.0f : -1.0f;
    default:
        return std::sin(2.0f * SynthPi * phase);
    }
}

// Level of the envelope t seconds into the voice; held is 0 for a one-shot. With an attack of 0
// the first branch is never taken, so nothing is divided by it.
float EnvelopeAt(const SSynthEnvelope& e, float t, float held)
{
    if (t < 0)
    {
        return 0;
    }
    float level;
    if (t < e.Attack)
    {
        level = t / e.Attack;
    }
    else if (t < e.Attack + e.Hold)
    {
        level = 1;
    }
    else
    {
        float x = std::min((t - e.Attack - e.Hold) / e.Decay, 1.0f);
        // A curve above 1 falls fast and then flattens: with sustain 0 and curve 3, halfway
        // through the decay the level is 0.5 cubed, or 0.125.
        level = e.Sustain + (1 - e.Sustain) * std::pow(1 - x, e.Curve);
    }
    if (held > 0 && t > held)
    {
        float x = std::min((t - held) / e.Release, 1.0f);
        // The release starts from whatever level the note had reached when it ended, even in
        // mid-attack, so there is no jump. Passing 0 as held keeps the inner call from entering
        // this branch again. With level 0.5 at the end and curve 3, halfway through the release
        // gives 0.5 * 0.5^1.5, about 0.18.
        level = EnvelopeAt(e, held, 0) * std::pow(1 - x, e.Curve * 0.5f);
    }
    return level;
}

/// How long a voice sounds, in seconds.
float VoiceLength(const SSynthEnvelope& e, float held)
{
    if (held > 0)
    {
        return held + e.Release;
    }
    // A one-shot ends with its decay; sustain and release matter only to held notes.
    return e.Attack + e.Hold + e.Decay;
}

/// A slow wave's rate, made a whole number of cycles over a loop so that the loop meets itself.
float PeriodicRate(float rate, float loopLength)
{
    if (rate <= 0 || loopLength <= 0)
    {
        return rate;
    }
    // A rate of 0.3 Hz over 8 seconds is 2.4 cycles, rounded to 2, so 0.25 Hz. At least one cycle
    // is kept, so a very slow swing speeds up rather than vanishing.
    return std::max(1.0f, std::round(rate * loopLength)) / loopLength;
}

// Works out when and at what pitch the layer plays, then varies each event. It runs once per layer
// and variant, before the channels are rendered, so left and right get identical events.
std::vector<SEvent> PlanEvents(const SSoundRecipe& recipe, const SSynthLayer& layer, Platform::CRandomSource& random, float timeScale)
{
    std::vector<SEvent> events;
    float beat = 60.0f / recipe.Tempo;
    float transpose = std::pow(2.0f, static_cast<float>(layer.Transpose) / 12.0f);
    auto add = [&](float time, float frequency, float duration)
    {
        SEvent e;
        e.Time = time;
        e.Frequency = frequency;
        e.Duration = duration;
        events.push_back(e);
    };
    if (layer.Play == "chords" || layer.Play == "roots")
    {
        for (std::size_t c = 0; c < recipe.Chords.size(); ++c)
        {
            float start = static_cast<float>(c) * recipe.BeatsPerChord * beat;
            // A note length of 0 means the note lasts as long as its chord.
            float held = (layer.NoteLength > 0 ? layer.NoteLength : recipe.BeatsPerChord) * beat;
            const auto& chord = recipe.Chords[c];
            if (layer.Play == "roots")
            {
                add(start, *std::min_element(chord.begin(), chord.end()) * transpose, held);
            }
            else
            {
                for (float note : chord)
                {
                    add(start, note * transpose, held);
                }
            }
        }
    }
    else if (layer.Play == "arpeggio")
    {
        // Steps per chord: 4 beats with a step of 0.5 gives 8. The count starts again with each
        // chord, and so does the pattern.
        int steps = std::max(1, static_cast<int>(std::round(recipe.BeatsPerChord / layer.Step)));
        for (std::size_t c = 0; c < recipe.Chords.size(); ++c)
        {
            const auto& chord = recipe.Chords[c];
            for (int k = 0; k < steps; ++k)
            {
                int index = layer.Pattern.empty() ? k : layer.Pattern[static_cast<std::size_t>(k) % layer.Pattern.size()];
                // A negative pattern entry is a rest; its step still takes up time.
                if (index < 0)
                {
                    continue;
                }
                int size = static_cast<int>(chord.size());
                // Indexes past the chord's last note climb by octaves: in a chord of three, index
                // 4 is the second note (4 % 3 = 1) one octave up (4 / 3 = 1).
                float note = chord[static_cast<std::size_t>(index % size)] * std::pow(2.0f, static_cast<float>(index / size));
                float start = (static_cast<float>(c) * recipe.BeatsPerChord + static_cast<float>(k) * layer.Step) * beat;
                add(start, note * transpose, (layer.NoteLength > 0 ? layer.NoteLength : layer.Step) * beat);
            }
        }
    }
    else if (layer.Play == "beats")
    {
        // The small margin drops a beat that falls on the end itself. At tempo 120 and length 2
        // the beats are 0, 0.5, 1 and 1.5; one at 2 would land on top of the first beat in a loop.
        for (float b = 0; b * beat < recipe.Length - 1e-4f; b += layer.Step)
        {
            add(b * beat, layer.Source.Frequency * transpose, 0);
        }
    }
    else
    {
        std::vector<float> times = layer.At;
        if (layer.RepeatCount > 0)
        {
            // Random moments are added to any listed ones. The first comes somewhere within
            // SpacingMin, and moments at or past the recipe's length are not generated, so fewer
            // than RepeatCount may play.
            float t = random.Range(0.0f, layer.SpacingMin);
            for (int i = 0; i < layer.RepeatCount && t < recipe.Length; ++i)
            {
                times.push_back(t);
                t += random.Range(layer.SpacingMin, layer.SpacingMax);
            }
        }
        // With neither times nor repeats the layer plays once, at the start. The continuous layers
        // of a loop come through here too.
        if (times.empty())
        {
            times.push_back(0);
        }
        for (float time : times)
        {
            int burst = random.Range(layer.BurstMin, layer.BurstMax + 1);
            for (int b = 0; b < burst; ++b)
            {
                add(time * timeScale + static_cast<float>(b) * layer.BurstGap * random.Range(0.8f, 1.2f), layer.Source.Frequency, 0);
            }
        }
    }
    // Variation is drawn after planning, four draws per event in a fixed order, so it applies
    // alike to chords, beats and single moments.
    for (SEvent& e : events)
    {
        e.Frequency *= 1.0f + random.Range(-layer.VaryPitch, layer.VaryPitch);
        e.Gain = DecibelsToGain(random.Range(-layer.VaryGain, layer.VaryGain));
        e.Pan = std::clamp(layer.Pan + random.Range(-layer.VaryPan, layer.VaryPan), -1.0f, 1.0f);
        e.Seed = random.NextUInt64();
    }
    return events;
}

/// Renders one voice of a layer for one event into a channel buffer.
void RenderVoice(const SSoundRecipe& recipe, const SSynthLayer& layer, const SEvent& event, int channel, float pitch, float timeScale,
                 std::vector<float>& out)
{
    const SSynthSource& source = layer.Source;
    float rate = static_cast<float>(recipe.SampleRate);
    SSynthEnvelope envelope = layer.Envelope;
    envelope.Attack *= timeScale;
    envelope.Hold *= timeScale;
    envelope.Decay *= timeScale;
    float held = event.Duration;
    if (held <= 0 && recipe.Loop && layer.Play.empty() && layer.At.empty() && layer.RepeatCount == 0)
    {
        // A layer that just plays, in a loop, plays throughout: the fold fades its start into its end.
        held = recipe.Length + 1.0f;
        // Full sustain and no attack hold the level at 1 for the whole stretch. The extra second
        // of hold covers the part after the end that the crossfade reads, which is at most one
        // second, so the release never enters the loop.
        envelope.Sustain = 1;
        envelope.Attack = 0;
    }
    float length = VoiceLength(envelope, held);
    auto first = static_cast<std::int64_t>(std::llround(event.Time * rate));
    auto count = static_cast<std::int64_t>(std::ceil(length * rate));
    // Cuts the voice where the buffer ends. An event that starts beyond the buffer gets a negative
    // count and is skipped below.
    count = std::min<std::int64_t>(count, static_cast<std::int64_t>(out.size()) - first);
    if (count <= 0 || first < 0)
    {
        return;
    }
    // Stereo: each channel hears the pan's share; noise is decorrelated between channels by the width.
    float pan = event.Pan;
    // Constant power: in the centre each channel gets about 0.707, at pan 1 the left gets 0 and
    // the right 1, and the squares sum to 1 throughout.
    float panGain = recipe.Channels == 2 ? std::sqrt(0.5f * (1.0f + (channel == 0 ? -pan : pan))) : 1.0f;
    CNoise shared(event.Seed);
    // The channel number is offset by one so that channel 0 also gets a seed different from the
    // shared generator's.
    CNoise own(event.Seed ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(channel + 1)));
    std::vector<float> phases(static_cast<std::size_t>(std::max(source.Voices, 1)), 0.0f);
    std::vector<float> partialPhases(source.Partials.size(), 0.0f);
    // Random starting phases keep detuned copies from beginning in step. The seed does not depend
    // on the channel, so both channels start alike.
    Platform::CRandomSource phaseRandom(event.Seed + 7);
    for (auto& phase : phases)
    {
        phase = static_cast<float>(phaseRandom.NextDouble());
    }
    CBiquad filter;
    const SSynthFilter& f = layer.Filter;
    float swingRate = recipe.Loop ? PeriodicRate(f.SwingRate, recipe.Length) : f.SwingRate;
    float tremoloRate = recipe.Loop ? PeriodicRate(layer.TremoloRate, recipe.Length) : layer.TremoloRate;
    float gain = DecibelsToGain(layer.Gain) * event.Gain * panGain;
    float drive = layer.Drive;
    // Brings an input of 1 back to 1 after the saturation below, so more drive thickens the sound
    // without lowering full level.
    float driveNorm = drive > 0 ? 1.0f / std::tanh(1.0f + drive) : 1.0f;
    // At full width the second channel's filter swing and tremolo run a quarter of a cycle ahead
    // of the first's.
    float channelPhase = recipe.Channels == 2 ? static_cast<float>(channel) * 0.25f * layer.Width : 0.0f;
    for (std::int64_t i = 0; i < count; ++i)
    {
        float t = static_cast<float>(i) / rate;
        float absolute = event.Time + t;
        float frequency = event.Frequency * pitch;
        if (source.To > 0)
        {
            float x = std::min(t / source.Glide, 1.0f);
            // The glide is a ratio, so a transposed or varied note keeps the same interval. From
            // 120 to 45 Hz the halfway factor is the square root of 0.375, about 0.61, giving 73
            // Hz; after Glide seconds it stays at the target.
            frequency *= std::pow(source.To / source.Frequency, x);
        }
        if (source.VibratoRate > 0)
        {
            frequency *= std::pow(2.0f, source.VibratoDepth / 12.0f * std::sin(2.0f * SynthPi * source.VibratoRate * t));
        }
        float value = 0;
        if (source.IsNoise())
        {
            float a = shared.Next(source.Kind);
            float b = own.Next(source.Kind);
            value = recipe.Channels == 2 ? a * (1.0f - layer.Width) + b * layer.Width : a;
        }
        else if (!source.Partials.empty())
        {
            for (std::size_t k = 0; k < source.Partials.size(); ++k)
            {
                const auto& partial = source.Partials[k];
                // Phase is accumulated rather than computed from the time, so a gliding or
                // wavering frequency leaves no jumps in the wave.
                partialPhases[k] += frequency * partial.Ratio / rate;
                partialPhases[k] -= std::floor(partialPhases[k]);
                // Each partial falls to e^-5, under 1 percent, after Decay times Ring seconds. The
                // envelope is applied on top, so a Ring above 1 cannot outlast the voice. The
                // floor of 0.001 avoids a division by zero.
                float ring = std::exp(-t * 5.0f / std::max(envelope.Decay * partial.Ring, 0.001f));
                value += partial.Gain * ring * std::sin(2.0f * SynthPi * partialPhases[k]);
            }
        }
        else
        {
            for (std::size_t v = 0; v < phases.size(); ++v)
            {
                // Places the copies evenly around the pitch: three voices with a detune of 20
                // cents sit at -10, 0 and 10.
                float spread = phases.size() > 1 ? (static_cast<float>(v) / static_cast<float>(phases.size() - 1) - 0.5f) : 0.0f;
                float detune = std::pow(2.0f, spread * source.Detune / 1200.0f);
                phases[v] += frequency * detune / rate;
                phases[v] -= std::floor(phases[v]);
                value += Wave(source.Kind, phases[v]);
            }
            // Copies with unrelated phases add up in power, so the square root keeps the loudness
            // about even as voices are added.
            value /= std::sqrt(static_cast<float>(phases.size()));
        }
        if (f.Kind != SSynthFilter::EKind::None)
        {
            // Coefficients are costly, so they are refreshed every 16 samples, about 0.36 ms at
            // 44100 Hz. Sample 0 is included, so the filter is set before its first use.
            if (i % 16 == 0)
            {
                float cutoff = f.Cutoff;
                if (f.To > 0)
                {
                    cutoff *= std::pow(f.To / f.Cutoff, std::min(t / f.Glide, 1.0f));
                }
                if (swingRate > 0)
                {
                    // The swing follows the time in the recipe, not in the voice, so all voices of
                    // a layer move together, and in a loop it comes round where it began.
                    cutoff *= std::pow(2.0f, f.SwingDepth * std::sin(2.0f * SynthPi * (swingRate * absolute + channelPhase)));
                }
                filter.Set(f.Kind, cutoff, f.Q, rate);
            }
            value = filter.Process(value);
        }
        float level = EnvelopeAt(envelope, t, held);
        if (tremoloRate > 0)
        {
            // Moves the level between 1 - TremoloDepth and 1, so tremolo only ever lowers it for
            // depths from 0 to 1.
            level *= 1.0f - layer.TremoloDepth * (0.5f + 0.5f * std::sin(2.0f * SynthPi * (tremoloRate * absolute + channelPhase)));
        }
        value *= level;
        if (drive > 0)
        {
            // Saturating after the envelope makes the loud part of a note distort more than its
            // tail. The layer's gain comes later and does not change the colour.
            value = std::tanh(value * (1.0f + drive)) * driveNorm;
        }
        out[static_cast<std::size_t>(first + i)] += value * gain;
    }
}

// Works in place, so each echo is itself echoed: a feedback of 0.5 gives 0.5, 0.25, 0.125 at
// successive delays. Repeats stop at the end of the buffer.
void ApplyEcho(std::vector<float>& buffer, float delay, float feedback, float rate)
{
    auto d = static_cast<std::size_t>(delay * rate);
    if (d == 0 || feedback <= 0)
    {
        return;
    }
    for (std::size_t i = d; i < buffer.size(); ++i)
    {
        buffer[i] += buffer[i - d] * feedback;
    }
}

/// A small room: four damped combs in parallel, then two all-passes (the classic arrangement).
void ApplyReverb(std::vector<float>& buffer, float mix, float size, float rate, int channel)
{
    if (mix <= 0)
    {
        return;
    }
    const float combTimes[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    const float allpassTimes[] = {0.005f, 0.0017f};
    // Slightly longer delays on the second channel make the two sides ring differently, which
    // gives the room its width.
    float spread = static_cast<float>(channel) * 0.00052f;
    std::vector<float> wet(buffer.size(), 0.0f);
    // Size 0.6 gives 0.868 and size 1 gives 0.98; the feedback must stay below 1 for the room to
    // die away.
    float feedback = 0.7f + 0.28f * size;
    for (float time : combTimes)
    {
        auto d = std::max<std::size_t>(1, static_cast<std::size_t>((time + spread) * rate * (0.6f + size)));
        std::vector<float> line(d, 0.0f);
        float damped = 0;
        for (std::size_t i = 0; i < buffer.size(); ++i)
        {
            // The line is a ring of d samples: the slot holds what was written d samples ago and
            // must be read before it is overwritten. Averaging the delayed value with the last one
            // dulls the highs a little more on every pass.
            float delayed = line[i % d];
            damped = delayed * 0.75f + damped * 0.25f;
            line[i % d] = buffer[i] + damped * feedback;
            wet[i] += delayed * 0.25f;
        }
    }
    for (float time : allpassTimes)
    {
        auto d = std::max<std::size_t>(1, static_cast<std::size_t>((time + spread * 0.3f) * rate));
        std::vector<float> line(d, 0.0f);
        for (std::size_t i = 0; i < wet.size(); ++i)
        {
            float delayed = line[i % d];
            float input = wet[i];
            line[i % d] = input + delayed * 0.5f;
            wet[i] = delayed - input * 0.5f;
        }
    }
    for (std::size_t i = 0; i < buffer.size(); ++i)
    {
        // The dry sound gives way at half the rate the room comes in: a mix of 0.4 leaves 0.8 dry
        // and adds 0.4 wet.
        buffer[i] = buffer[i] * (1.0f - mix * 0.5f) + wet[i] * mix;
    }
}

// Must agree with the test in RenderVoice that holds such a voice past the end. If only one
// changed, the crossfade would read a voice that had already stopped, or a full-level voice would
// be piled onto itself.
bool IsContinuous(const SSoundRecipe& recipe, const SSynthLayer& layer)
{
    return recipe.Loop && layer.Play.empty() && layer.At.empty() && layer.RepeatCount == 0;
}

} // namespace

std::vector<std::vector<float>> SynthesizeSound(const SSoundRecipe& recipe)
{
    float rate = static_cast<float>(recipe.SampleRate);
    auto frames = static_cast<std::size_t>(std::llround(recipe.Length * rate));
    // A loop renders past its end; what rings on is folded back onto its start.
    std::size_t rendered = recipe.Loop ? frames * 2 + static_cast<std::size_t>(rate) : frames;
    // A quarter of the loop, at most one second: a 2 second loop fades over 0.5 seconds, an 8
    // second one over 1.
    std::size_t fade = recipe.Loop ? std::min<std::size_t>(frames / 4, static_cast<std::size_t>(rate)) : 0;
    std::vector<std::vector<float>> variants;
    for (int v = 0; v < recipe.Variants; ++v)
    {
        Platform::CRandomSource random(recipe.Seed * 1000003u + static_cast<std::uint64_t>(v) * 7919u + 17u);
        float pitch = 1.0f + random.Range(-recipe.VaryPitch, recipe.VaryPitch);
        float timeScale = 1.0f + random.Range(-recipe.VaryTime, recipe.VaryTime);
        float variantGain = DecibelsToGain(random.Range(-recipe.VaryGain, recipe.VaryGain));
        std::vector<std::vector<float>> mix(static_cast<std::size_t>(recipe.Channels), std::vector<float>(frames, 0.0f));
        for (const SSynthLayer& layer : recipe.Layers)
        {
            // Each layer takes exactly one draw from the variant's generator and uses its own from
            // there, so changing one layer's repeats leaves the others as they were.
            Platform::CRandomSource layerRandom(random.NextUInt64());
            auto events = PlanEvents(recipe, layer, layerRandom, timeScale);
            for (int c = 0; c < recipe.Channels; ++c)
            {
                std::vector<float> buffer(rendered, 0.0f);
                for (const SEvent& event : events)
                {
                    RenderVoice(recipe, layer, event, c, pitch, timeScale, buffer);
                }
                // Echo runs before reverb, so the repeats sound in the room as well. Both run
                // before the fold, so that their tails wrap around with the notes.
                ApplyEcho(buffer, layer.EchoDelay, layer.EchoFeedback, rate);
                ApplyReverb(buffer, layer.ReverbMix, layer.ReverbSize, rate, c);
                auto& out = mix[static_cast<std::size_t>(c)];
                if (!recipe.Loop)
                {
                    for (std::size_t i = 0; i < frames; ++i)
                    {
                        out[i] += buffer[i];
                    }
                }
                else if (IsContinuous(recipe, layer))
                {
                    // Steady sound: the stretch after the end fades in over the start, so the seam is continuous.
                    for (std::size_t i = 0; i < frames; ++i)
                    {
                        // At i = 0 the output is buffer[frames], the very sample that follows the
                        // loop's last one; by the end of the fade only the normal start is left.
                        float w = i < fade ? static_cast<float>(i) / static_cast<float>(fade) : 1.0f;
                        out[i] += buffer[i] * w + (i < fade ? buffer[frames + i] * (1.0f - w) : 0.0f);
                    }
                }
                else
                {
                    // Notes and calls: every tail past the end sounds again from the start, as it would in the
                    // loop's next turn.
                    for (std::size_t i = 0; i < buffer.size(); ++i)
                    {
                        out[i % frames] += buffer[i];
                    }
                }
            }
        }
        std::vector<float> interleaved(frames * static_cast<std::size_t>(recipe.Channels));
        for (int c = 0; c < recipe.Channels; ++c)
        {
            auto& channel = mix[static_cast<std::size_t>(c)];
            // No offset left over from brown noise or lopsided waves: a loop's mean is taken out exactly, a
            // one-shot's by a gentle high-pass.
            if (recipe.Loop)
            {
                // A running filter would start from silence and disturb the seam; subtracting a
                // constant shifts every sample equally and leaves it intact.
                double mean = 0;
                for (float s : channel)
                {
                    mean += s;
                }
                mean /= static_cast<double>(std::max<std::size_t>(frames, 1));
                for (float& s : channel)
                {
                    s -= static_cast<float>(mean);
                }
            }
            else
            {
                float previousIn = 0, previousOut = 0;
                for (float& s : channel)
                {
                    float y = s - previousIn + 0.9995f * previousOut;
                    previousIn = s;
                    previousOut = y;
                    s = y;
                }
                // A short fade at the end, so a sound cut at its length never clicks.
                std::size_t tail = std::min<std::size_t>(frames, static_cast<std::size_t>(rate * 0.01f));
                for (std::size_t i = 0; i < tail; ++i)
                {
                    // Counts backwards from the end: i = 0 is the last sample and becomes 0,
                    // rising to nearly full level some 10 ms earlier.
                    channel[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
                }
            }
            for (std::size_t i = 0; i < frames; ++i)
            {
                interleaved[i * static_cast<std::size_t>(recipe.Channels) + static_cast<std::size_t>(c)] = channel[i] * variantGain;
            }
        }
        variants.push_back(std::move(interleaved));
    }
    float peak = 0;
    for (const auto& variant : variants)
    {
        for (float s : variant)
        {
            peak = std::max(peak, std::abs(s));
        }
    }
    // A silent recipe stays silent instead of dividing by zero. One scale for all keeps the
    // loudness differences drawn as variantGain; a peak of -1 dB puts the loudest sample at about
    // 0.891.
    if (peak > 0)
    {
        float scale = DecibelsToGain(recipe.Peak) / peak;
        for (auto& variant : variants)
        {
            for (float& s : variant)
            {
                s *= scale;
            }
        }
    }
    return variants;
}

} // namespace OrvaneEngine
