/*
 * Turns a parsed sound recipe into an SSoundRecipe, throwing CContentError with the file's name
 * when a check fails. FromJson reads the sound's own settings and chords, then hands each layer to
 * ReadLayer, which passes the source, filter and envelope maps on to their own readers. Each map
 * is wrapped in a CRecipeMap, which supplies fallbacks, checks values and remembers the keys asked
 * for. A reader must ask for all its keys before it calls CheckAllRead, since a key not asked for
 * by then is reported as unknown. NoteFrequency turns note names into hertz for frequencies and
 * chords alike.
 */
#include "engine/synth/SoundRecipe.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"

#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

namespace
{

/// Reads one map of a recipe, each key once, and complains about keys nobody read.
class CRecipeMap
{
public:
    // The node is held by reference, so the reader must not outlive the document it reads; the
    // file name is copied. Anything but a map is refused here, so the lookups can count on one.
    CRecipeMap(const CJson& node, std::string_view file, std::string what) : _node(node), _file(file), _what(std::move(what))
    {
        if (!node.IsObject())
        {
            Fail(_what + " must be a map");
        }
    }

    std::string Where() const { return Platform::WithLine(_file, _node); }
    [[noreturn]] void Fail(const std::string& message) const { throw CContentError(Where() + ": " + message); }

    // Marks the key as read even when it is absent, and treats an explicit null as absent, so a
    // setting left blank gets its fallback and still passes CheckAllRead.
    const CJson* Find(std::string_view key)
    {
        _read.insert(std::string(key));
        const CJson* value = _node.Find(key);
        return value && !value->IsNull() ? value : nullptr;
    }
    float Number(std::string_view key, float fallback, float min = -1e9f, float max = 1e9f)
    {
        const CJson* value = Find(key);
        if (!value)
        {
            return fallback;
        }
        if (!value->IsNumber())
        {
            Fail("\"" + std::string(key) + "\" must be a number");
        }
        float number = value->AsFloat();
        // Written as a negated test so that NaN, which fails both comparisons, is refused as well.
        if (!(number >= min && number <= max))
        {
            Fail("\"" + std::string(key) + "\" must be from " + Trim(min) + " to " + Trim(max));
        }
        return number;
    }
    int Integer(std::string_view key, int fallback, int min, int max)
    {
        const CJson* value = Find(key);
        if (!value)
        {
            return fallback;
        }
        // The limits are tested before AsInt32 is called, so a value that gets that far already
        // lies between min and max.
        if (!value->IsInteger() || value->AsInt() < min || value->AsInt() > max)
        {
            Fail("\"" + std::string(key) + "\" must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        }
        return value->AsInt32();
    }
    std::string Text(std::string_view key, std::string_view fallback)
    {
        const CJson* value = Find(key);
        if (!value)
        {
            return std::string(fallback);
        }
        if (!value->IsString())
        {
            Fail("\"" + std::string(key) + "\" must be a name");
        }
        return value->AsString();
    }
    /// A number, or [min, max].
    std::pair<float, float> Range(std::string_view key, std::pair<float, float> fallback)
    {
        // No limits are applied to the numbers here; callers clamp what they get.
        const CJson* value = Find(key);
        if (!value)
        {
            return fallback;
        }
        if (value->IsNumber())
        {
            return {value->AsFloat(), value->AsFloat()};
        }
        if (!value->IsArray() || value->Size() != 2 || !value->At(0).IsNumber() || !value->At(1).IsNumber())
        {
            Fail("\"" + std::string(key) + "\" must be a number or [least, most]");
        }
        // The ends may come in either order: [3, 1] is returned as 1 and 3, so callers can rely on
        // the first not exceeding the second.
        return {std::min(value->At(0).AsFloat(), value->At(1).AsFloat()), std::max(value->At(0).AsFloat(), value->At(1).AsFloat())};
    }
    /// A frequency given in Hz or as a note name.
    float Frequency(std::string_view key, float fallback)
    {
        // The fallback bypasses the checks below. ReadSource uses this to pass 0 for "to", a value
        // that the file itself cannot give.
        const CJson* value = Find(key);
        if (!value)
        {
            return fallback;
        }
        if (value->IsString())
        {
            float hz = NoteFrequency(value->AsString());
            // NoteFrequency returns 0 for a name it cannot read, so 0 can't be mistaken for a
            // note.
            if (hz <= 0)
            {
                Fail("\"" + value->AsString() + "\" is not a note (A4, C#3, Eb2)");
            }
            return hz;
        }
        if (!value->IsNumber() || value->AsFloat() <= 0 || value->AsFloat() > 20000)
        {
            Fail("\"" + std::string(key) + "\" must be a note or a frequency in Hz");
        }
        return value->AsFloat();
    }
    // Catches misspelt settings, which would otherwise quietly leave a fallback in place. It has
    // to run after the last lookup, stops at the first unknown key and lets keys that begin with
    // two underscores through.
    void CheckAllRead()
    {
        for (const auto& [key, value] : _node.AsObject())
        {
            if (!key.starts_with("__") && !_read.contains(key))
            {
                Fail(_what + " has no setting \"" + key + "\"");
            }
        }
    }

private:
    // Shortens the six decimals of std::to_string for messages: "0.000500" becomes "0.0005". It
    // stops once the dot is gone, so "20000.000000" ends as "20000" and keeps the zeros of the
    // whole number.
    static std::string Trim(float value)
    {
        std::string text = std::to_string(value);
        while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'))
        {
            bool dot = text.back() == '.';
            text.pop_back();
            if (dot)
            {
                break;
            }
        }
        return text;
    }

    const CJson& _node;
    std::string _file;
    std::string _what;
    // The keys asked for so far, whether or not the map has them.
    std::set<std::string, std::less<>> _read;
};

// With neither a wave nor a noise given, the kind stays at the default of SSynthSource.
SSynthSource ReadSource(const CJson& node, std::string_view file)
{
    CRecipeMap map(node, file, "a source");
    SSynthSource source;
    static const std::map<std::string, SSynthSource::EKind, std::less<>> waves{{"sine", SSynthSource::EKind::Sine},
                                                                               {"triangle", SSynthSource::EKind::Triangle},
                                                                               {"saw", SSynthSource::EKind::Saw},
                                                                               {"square", SSynthSource::EKind::Square}};
    static const std::map<std::string, SSynthSource::EKind, std::less<>> noises{
        {"white", SSynthSource::EKind::White}, {"pink", SSynthSource::EKind::Pink}, {"brown", SSynthSource::EKind::Brown}};
    if (const CJson* wave = map.Find("wave"))
    {
        auto found = waves.find(wave->IsString() ? wave->AsString() : "");
        if (found == waves.end())
        {
            map.Fail("\"wave\" is sine, triangle, saw or square");
        }
        source.Kind = found->second;
    }
    if (const CJson* noise = map.Find("noise"))
    {
        auto found = noises.find(noise->IsString() ? noise->AsString() : "");
        // Naming both is refused, as the noise would otherwise overwrite the kind set by the wave.
        // Asking for "wave" a second time does no harm, since the keys read are kept in a set.
        if (found == noises.end() || map.Find("wave"))
        {
            map.Fail("\"noise\" is white, pink or brown, and a source is a wave or a noise");
        }
        source.Kind = found->second;
    }
    source.Frequency = map.Frequency("frequency", 440);
    source.To = map.Frequency("to", 0);
    source.Glide = map.Number("glide", 0.1f, 0.0005f, 60);
    source.Voices = map.Integer("voices", 1, 1, 7);
    source.Detune = map.Number("detune", 0, 0, 100);
    source.VibratoRate = map.Number("vibrato", 0, 0, 40);
    source.VibratoDepth = map.Number("vibratoDepth", 0.2f, 0, 12);
    if (const CJson* partials = map.Find("partials"))
    {
        if (!partials->IsArray())
        {
            map.Fail("\"partials\" is a list of [ratio, gain, ring]");
        }
        for (const CJson& partial : partials->AsArray())
        {
            if (!partial.IsArray() || partial.Size() < 2 || partial.Size() > 3)
            {
                map.Fail("each partial is [ratio, gain] or [ratio, gain, ring]");
            }
            // The ring is optional and falls back to 1, so [2, 0.5] is stored as ratio 2, gain
            // 0.5, ring 1.
            source.Partials.push_back(
                {partial.At(0).AsFloat(), partial.At(1).AsFloat(), partial.Size() == 3 ? partial.At(2).AsFloat() : 1.0f});
        }
    }
    map.CheckAllRead();
    return source;
}

SSynthFilter ReadFilter(const CJson& node, std::string_view file)
{
    CRecipeMap map(node, file, "a filter");
    SSynthFilter filter;
    std::string type = map.Text("type", "lowpass");
    if (type == "lowpass")
    {
        filter.Kind = SSynthFilter::EKind::Lowpass;
    }
    else if (type == "highpass")
    {
        filter.Kind = SSynthFilter::EKind::Highpass;
    }
    else if (type == "bandpass")
    {
        filter.Kind = SSynthFilter::EKind::Bandpass;
    }
    else
    {
        map.Fail("a filter's type is lowpass, highpass or bandpass");
    }
    filter.Cutoff = map.Number("cutoff", 1000, 10, 20000);
    // Unlike a source's "to", this one may be written as 0, which gives the same result as leaving
    // it out.
    filter.To = map.Number("to", 0, 0, 20000);
    filter.Glide = map.Number("glide", 0.1f, 0.0005f, 60);
    filter.Q = map.Number("q", 0.707f, 0.1f, 30);
    filter.SwingRate = map.Number("swing", 0, 0, 20);
    filter.SwingDepth = map.Number("swingDepth", 0.5f, 0, 4);
    map.CheckAllRead();
    return filter;
}

SSynthEnvelope ReadEnvelope(const CJson& node, std::string_view file)
{
    CRecipeMap map(node, file, "an envelope");
    SSynthEnvelope envelope;
    // Attack, decay, release and curve fall back to the struct's own defaults, while hold and
    // sustain fall back to 0. Attack may be 0, but decay and release have a floor of 0.0005.
    envelope.Attack = map.Number("attack", envelope.Attack, 0, 30);
    envelope.Hold = map.Number("hold", 0, 0, 60);
    envelope.Decay = map.Number("decay", envelope.Decay, 0.0005f, 60);
    envelope.Sustain = map.Number("sustain", 0, 0, 1);
    envelope.Release = map.Number("release", envelope.Release, 0.0005f, 30);
    envelope.Curve = map.Number("curve", envelope.Curve, 0.2f, 12);
    map.CheckAllRead();
    return envelope;
}

// The source is required; the other nested maps are read only when present, and without them the
// layer keeps its struct's defaults. Each nested map has its own reader and its own check for
// unknown keys, so a misspelt key is reported against the map it stands in.
SSynthLayer ReadLayer(const CJson& node, std::string_view file)
{
    CRecipeMap map(node, file, "a layer");
    SSynthLayer layer;
    layer.Name = map.Text("name", "");
    if (const CJson* source = map.Find("source"))
    {
        layer.Source = ReadSource(*source, file);
    }
    else
    {
        map.Fail("a layer needs a source");
    }
    if (const CJson* filter = map.Find("filter"))
    {
        layer.Filter = ReadFilter(*filter, file);
    }
    if (const CJson* envelope = map.Find("envelope"))
    {
        layer.Envelope = ReadEnvelope(*envelope, file);
    }
    layer.Gain = map.Number("gain", 0, -96, 24);
    layer.Drive = map.Number("drive", 0, 0, 20);
    layer.Pan = map.Number("pan", 0, -1, 1);
    layer.Width = map.Number("width", 0, 0, 1);
    if (const CJson* tremolo = map.Find("tremolo"))
    {
        // An empty map still sets a tremolo, with rate 0.2 and depth 0.5. Echo and reverb below
        // work the same way: their fallbacks apply once the key is there.
        CRecipeMap t(*tremolo, file, "a tremolo");
        layer.TremoloRate = t.Number("rate", 0.2f, 0, 40);
        layer.TremoloDepth = t.Number("depth", 0.5f, 0, 1);
        t.CheckAllRead();
    }
    if (const CJson* at = map.Find("at"))
    {
        // A single time is stored as a list of one, so At has the same form either way.
        if (at->IsNumber())
        {
            layer.At.push_back(at->AsFloat());
        }
        else if (at->IsArray())
        {
            for (const CJson& time : at->AsArray())
            {
                layer.At.push_back(time.AsFloat());
            }
        }
        else
        {
            map.Fail("\"at\" is a time or a list of times");
        }
    }
    if (const CJson* repeat = map.Find("repeat"))
    {
        CRecipeMap r(*repeat, file, "a repeat");
        layer.RepeatCount = r.Integer("count", 1, 1, 1000);
        auto [least, most] = r.Range("spacing", {1.0f, 2.0f});
        // Range sets no limits, so the spacing is held to at least 0.001 here and the upper end is
        // raised to the lower one if needed: [0, 0] becomes 0.001 for both.
        layer.SpacingMin = std::max(least, 0.001f);
        layer.SpacingMax = std::max(most, layer.SpacingMin);
        r.CheckAllRead();
    }
    if (const CJson* burst = map.Find("burst"))
    {
        CRecipeMap b(*burst, file, "a burst");
        auto [least, most] = b.Range("count", {1.0f, 1.0f});
        // Counts are cut to whole numbers and held to at least 1, with the upper end no lower than
        // the lower: [2.7, 4.9] becomes 2 to 4, and [0, 0] becomes 1 to 1.
        layer.BurstMin = std::max(1, static_cast<int>(least));
        layer.BurstMax = std::max(layer.BurstMin, static_cast<int>(most));
        layer.BurstGap = b.Number("gap", 0.1f, 0.001f, 10);
        b.CheckAllRead();
    }
    if (const CJson* vary = map.Find("vary"))
    {
        CRecipeMap v(*vary, file, "a vary");
        layer.VaryPitch = v.Number("pitch", 0, 0, 2);
        layer.VaryGain = v.Number("gain", 0, 0, 48);
        layer.VaryPan = v.Number("pan", 0, 0, 1);
        v.CheckAllRead();
    }
    layer.Play = map.Text("play", "");
    // Only the name is checked here. Whether the sound has the chords to go with it can't be told
    // from the layer alone, so FromJson checks that.
    if (!layer.Play.empty() && layer.Play != "chords" && layer.Play != "roots" && layer.Play != "arpeggio" && layer.Play != "beats")
    {
        map.Fail("\"play\" is chords, roots, arpeggio or beats");
    }
    if (const CJson* pattern = map.Find("pattern"))
    {
        for (const CJson& step : pattern->AsArray())
        {
            layer.Pattern.push_back(step.AsInt32());
        }
    }
    layer.Step = map.Number("step", 1, 0.0625f, 64);
    layer.NoteLength = map.Number("noteLength", 0, 0, 64);
    layer.Transpose = map.Integer("transpose", 0, -48, 48);
    if (const CJson* echo = map.Find("echo"))
    {
        CRecipeMap e(*echo, file, "an echo");
        layer.EchoDelay = e.Number("delay", 0.25f, 0.001f, 4);
        layer.EchoFeedback = e.Number("feedback", 0.4f, 0, 0.95f);
        e.CheckAllRead();
    }
    if (const CJson* reverb = map.Find("reverb"))
    {
        CRecipeMap r(*reverb, file, "a reverb");
        layer.ReverbMix = r.Number("mix", 0.3f, 0, 1);
        layer.ReverbSize = r.Number("size", 0.6f, 0.05f, 0.98f);
        r.CheckAllRead();
    }
    map.CheckAllRead();
    return layer;
}

} // namespace

// Reads a letter in either case, at most one accidental and an octave that may be negative, and
// returns the equal-tempered pitch with A4 at 440 Hz, or 0 when the name can't be read. The flat
// sign must be a small b: Eb2 is a note, EB2 is not.
float NoteFrequency(std::string_view name)
{
    // Semitones above C, indexed from the letter A. Octave numbers change at C, so A and B come
    // first in the table but have the high values 9 and 11.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};
    // The shortest name is a letter and a digit; the check also makes name[1] readable below.
    if (name.size() < 2)
    {
        return 0;
    }
    // The cast to unsigned char is needed because std::toupper is undefined for a negative char.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G')
    {
        return 0;
    }
    int semitone = semitones[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
    {
        ++semitone;
        ++at;
    }
    else if (name[at] == 'b')
    {
        --semitone;
        ++at;
    }
    // A name such as "C#" has used up its characters here and has no octave.
    if (at >= name.size())
    {
        return 0;
    }
    int octave = 0;
    bool negative = name[at] == '-';
    at += negative ? 1 : 0;
    // Refuses a minus sign with no digit after it, which would otherwise pass as octave 0.
    if (at >= name.size())
    {
        return 0;
    }
    for (; at < name.size(); ++at)
    {
        if (!std::isdigit(static_cast<unsigned char>(name[at])))
        {
            return 0;
        }
        octave = octave * 10 + (name[at] - '0');
    }
    octave = negative ? -octave : octave;
    // This is the MIDI note number, where C in octave -1 is 0 and A4 is (4 + 1) * 12 + 9 = 69. An
    // accidental may cross the octave: Cb4 gives 60 - 1 = 59, the same as B3.
    int midi = (octave + 1) * 12 + semitone;
    // Twelve semitones double the frequency: A3 is number 57, twelve below A4, so it gets 440 / 2
    // = 220 Hz, and C#3, number 49, gets about 138.6 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SSoundRecipe SSoundRecipe::FromJson(const CJson& json, std::string_view file)
{
    CRecipeMap map(json, file, "a sound");
    SSoundRecipe recipe;
    recipe.Length = map.Number("length", 1, 0.01f, 600);
    recipe.Variants = map.Integer("variants", 1, 1, 16);
    recipe.Channels = map.Integer("channels", 1, 1, 2);
    recipe.SampleRate = map.Integer("rate", 44100, 8000, 96000);
    // The limits keep the seed non-negative and within an int, so the cast to unsigned keeps its
    // value.
    recipe.Seed = static_cast<std::uint64_t>(map.Integer("seed", 1, 0, 1 << 30));
    recipe.Peak = map.Number("peak", -1, -60, 0);
    recipe.Loop = false;
    if (const CJson* loop = map.Find("loop"))
    {
        if (!loop->IsBool())
        {
            map.Fail("\"loop\" is true or false");
        }
        recipe.Loop = loop->AsBool();
    }
    if (const CJson* vary = map.Find("vary"))
    {
        // Separate from a layer's "vary", with tighter limits (pitch up to 1 against 2, gain up to
        // 24 against 48) and a time in place of the pan.
        CRecipeMap v(*vary, file, "a vary");
        recipe.VaryPitch = v.Number("pitch", 0, 0, 1);
        recipe.VaryGain = v.Number("gain", 0, 0, 24);
        recipe.VaryTime = v.Number("time", 0, 0, 0.5f);
        v.CheckAllRead();
    }
    recipe.Tempo = map.Number("tempo", 90, 10, 400);
    recipe.BeatsPerChord = map.Number("beatsPerChord", 4, 0.25f, 64);
    // Chords are read before the layers, because each layer is checked against them as it is
    // added.
    if (const CJson* chords = map.Find("chords"))
    {
        for (const CJson& chord : chords->AsArray())
        {
            std::vector<float> notes;
            for (const CJson& note : chord.AsArray())
            {
                // A chord takes note names only: a plain number, which "frequency" would accept,
                // becomes 0 here and is refused.
                float hz = note.IsString() ? NoteFrequency(note.AsString()) : 0;
                if (hz <= 0)
                {
                    map.Fail("chords are lists of note names (A3, C#4)");
                }
                notes.push_back(hz);
            }
            // An empty chord is refused, so each stored chord has at least one note.
            if (notes.empty())
            {
                map.Fail("a chord needs a note");
            }
            recipe.Chords.push_back(std::move(notes));
        }
    }
    const CJson* layers = map.Find("layers");
    if (!layers || !layers->IsArray() || layers->Size() == 0)
    {
        map.Fail("a sound needs a list of layers");
    }
    for (const CJson& layer : layers->AsArray())
    {
        recipe.Layers.push_back(ReadLayer(layer, file));
        // "beats" is the one way of playing that needs no chords; the other three are refused when
        // the sound has none.
        if (!recipe.Layers.back().Play.empty() && recipe.Chords.empty() && recipe.Layers.back().Play != "beats")
        {
            throw CContentError(std::string(file) + ": a layer that plays chords needs the sound's \"chords\"");
        }
    }
    map.CheckAllRead();
    return recipe;
}

} // namespace OrvaneEngine
