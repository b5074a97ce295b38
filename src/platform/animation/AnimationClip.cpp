/*
 * Turns the JSON of an animation clip into keyed curves and a time-ordered list of events, and
 * samples the curves for playback. FromJson hands each track to ReadTrack, then settles the clip's
 * length, and only then reads the events, which are checked against that length. ReadTrack brings
 * both ways of writing a key to one form, a time with a flat list of numbers, and turns Euler
 * rotations into quaternions before they reach the curve. Input that fails a check ends in
 * ThrowAt, so no half-read clip is returned.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/animation/AuthoredAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/Sort.h"
#include "platform/json/Json.h"

#include <array>

namespace Platform
{

namespace
{

using AuthoredAnimation::ParseName;
using AuthoredAnimation::ThrowAt;

int ComponentsOf(ETrackProperty property, bool euler)
{
    switch (property)
    {
    case ETrackProperty::Float:
        return 1;
    case ETrackProperty::Rotation:
        return euler ? 3 : 4;
    default:
        return 3;
    }
}

// A lone number counts as a list of one, so a float key may write its value without brackets. The
// last argument only tells the error where it happened.
std::vector<float> NumbersOf(const CJson& list, std::string_view where, const CJson& at)
{
    std::vector<float> numbers;
    if (list.IsNumber())
    {
        numbers.push_back(list.AsFloat());
        return numbers;
    }
    if (!list.IsArray())
    {
        ThrowAt(where, at, "expected a number or a list of numbers");
    }
    for (const auto& item : list.AsArray())
    {
        if (!item.IsNumber())
        {
            ThrowAt(where, at, "expected a number or a list of numbers");
        }
        numbers.push_back(item.AsFloat());
    }
    return numbers;
}

/// Rotations may be written as Euler degrees; the curve holds quaternions, turned to the same hemisphere as the key
/// before so that interpolation takes the short way.
std::vector<float> RotationOf(const std::vector<float>& value, const std::vector<float>& previous)
{
    // The caller has already checked for three or four numbers. Four pass through with their sign
    // as given, since flipping the value alone would not flip the tangents that may come with it.
    if (value.size() != 3)
    {
        return value;
    }
    quat q = EulerToQuat(vec3(value[0], value[1], value[2]));
    std::vector<float> out{q.x, q.y, q.z, q.w};
    // A negative dot product means opposite hemispheres. After the identity 0, 0, 0, 1, a key of
    // 0, 0.985, 0, -0.174 gives -0.174 and is stored as 0, -0.985, 0, 0.174, which is the same
    // rotation.
    if (previous.size() == 4 && out[0] * previous[0] + out[1] * previous[1] + out[2] * previous[2] + out[3] * previous[3] < 0)
    {
        for (float& c : out)
        {
            c = -c;
        }
    }
    return out;
}

void ReadTrack(CAnimationClip& clip, const CJson& json, std::string_view where)
{
    if (!json.IsObject())
    {
        ThrowAt(where, json, "a track is a map");
    }
    auto property = ParseName<ETrackProperty>(json.GetString("property", ""));
    if (!property)
    {
        ThrowAt(where, json, "a track's property is position, rotation, scale or float");
    }
    if (*property == ETrackProperty::Float && json.GetString("name", "").empty())
    {
        ThrowAt(where, json, "a float track needs a name");
    }
    auto interpolation = ParseName<EKeyInterpolation>(json.GetString("interpolation", "Linear"));
    if (!interpolation)
    {
        ThrowAt(where, json, "interpolation is linear, hermite or constant");
    }
    const CJson* keys = json.Find("keys");
    if (!keys || !keys->IsArray() || keys->Size() == 0)
    {
        ThrowAt(where, json, "a track needs a list of keys");
    }
    SAnimationTrack& track = clip.AddTrack(json.GetString("path", "."), *property, json.GetString("name", ""));
    const bool rotation = *property == ETrackProperty::Rotation;
    // Rotations count as four numbers even when written as three, because the size check below
    // comes after their conversion.
    const int wanted = ComponentsOf(*property, false);
    track.Curve = CAnimationCurve(wanted);
    std::vector<float> previous;
    // Starts below zero so that a first key at time 0 passes the order check.
    float lastTime = -1;
    for (const auto& key : keys->AsArray())
    {
        float time = 0;
        std::vector<float> value;
        std::vector<float> in;
        std::vector<float> out;
        EKeyInterpolation mode = *interpolation;
        if (key.IsArray())
        {
            auto numbers = NumbersOf(key, where, json);
            if (numbers.empty())
            {
                ThrowAt(where, json, "a key starts with its time");
            }
            // The first number is the time and the rest is the value: [0.5, 1, 2, 3] puts 1, 2, 3
            // at 0.5. A key in this form has no tangents and takes the track's interpolation.
            time = numbers.front();
            value.assign(numbers.begin() + 1, numbers.end());
        }
        else if (key.IsObject())
        {
            // A missing time reads as 0, so after a key at 0 or later the order check rejects it.
            time = static_cast<float>(key.GetNumber("time", 0));
            value = NumbersOf(key.At("value"), where, key);
            if (const CJson* given = key.Find("in"))
            {
                in = NumbersOf(*given, where, key);
            }
            if (const CJson* given = key.Find("out"))
            {
                out = NumbersOf(*given, where, key);
            }
            if (const CJson* given = key.Find("interpolation"))
            {
                auto parsed = ParseName<EKeyInterpolation>(given->AsString());
                if (!parsed)
                {
                    ThrowAt(where, key, "interpolation is linear, hermite or constant");
                }
                mode = *parsed;
            }
        }
        else
        {
            ThrowAt(where, json, "a key is [time, values...] or a map");
        }
        if (rotation)
        {
            if (value.size() != 3 && value.size() != 4)
            {
                ThrowAt(where, json, "a rotation key has three Euler degrees or a quaternion x, y, z, w");
            }
            // Only the value is converted from Euler degrees, so tangents in degrees would not fit
            // the quaternion they belong to.
            if ((!in.empty() || !out.empty()) && value.size() == 3)
            {
                ThrowAt(where, json, "tangents of rotations are given with quaternion keys");
            }
            value = RotationOf(value, previous);
        }
        // A rotation key [0.5, 0, 90, 0] has become four numbers by now and passes; in a float
        // track the same key fails, as one value is wanted there.
        if (value.size() != static_cast<std::size_t>(wanted))
        {
            ThrowAt(where, json, "a key of this track has " + std::to_string(wanted) + " values after its time");
        }
        // Equal times fail too, so 0, 0.5, 0.5 is refused at the third key; the negated form also
        // catches NaN.
        if (!(time > lastTime))
        {
            ThrowAt(where, json, "keys must come in growing time order");
        }
        lastTime = time;
        // What the curve itself refuses is raised again through ThrowAt, so that the error carries
        // the place in the content.
        try
        {
            track.Curve.AddKey(time, value, mode, in, out);
        }
        catch (const std::invalid_argument& error)
        {
            ThrowAt(where, json, error.what());
        }
        // Keeps the value as stored, after any change of sign, so that each Euler key is aligned
        // with the key really before it in the curve.
        previous = value;
    }
    track.Curve.Finish();
}

} // namespace

// A negative or NaN length is stored as 0.
CAnimationClip::CAnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length > 0 ? length : 0), _loop(loop)
{
}

SAnimationTrack& CAnimationClip::AddTrack(std::string path, ETrackProperty property, std::string floatName)
{
    int components = ComponentsOf(property, false);
    _tracks.push_back(SAnimationTrack{std::move(path), property, std::move(floatName), CAnimationCurve(components)});
    return _tracks.back();
}

void CAnimationClip::AddEvent(SClipEvent event)
{
    _events.push_back(std::move(event));
    // Sorting on each add keeps the list ordered at all times, and events at the same time stay in
    // the order they were added: A at 0.5, B at 0.2 and C at 0.5 give B, A, C.
    StableSort(_events, [](const SClipEvent& a, const SClipEvent& b) { return a.Time < b.Time; });
}

vec3 CAnimationClip::SampleVector(const SAnimationTrack& track, float time) const
{
    std::array<float, 4> value{};
    track.Curve.Evaluate(time, value);
    return vec3(value[0], value[1], value[2]);
}

quat CAnimationClip::SampleRotation(const SAnimationTrack& track, float time) const
{
    std::array<float, 4> value{};
    track.Curve.Evaluate(time, value);
    // The curve holds x, y, z, w, but the constructor takes w first.
    quat q(value[3], value[0], value[1], value[2]);
    float length = glm::length(q);
    // Interpolated numbers need not have unit length: 0, 0.354, 0, 0.854 has length 0.924 and
    // becomes 0, 0.383, 0, 0.924. A length near zero gives the identity instead of a division by
    // almost nothing.
    return length > 1e-6f ? q / length : quat(1, 0, 0, 0);
}

float CAnimationClip::SampleFloat(const SAnimationTrack& track, float time) const
{
    return track.Curve.Evaluate(time);
}

std::shared_ptr<CAnimationClip> CAnimationClip::FromJson(const CJson& json, std::string_view where)
{
    if (!json.IsObject())
    {
        ThrowAt(where, json, "a clip is a map");
    }
    std::string name = json.GetString("name", "");
    float length = static_cast<float>(json.GetNumber("length", 0));
    auto clip = std::make_shared<CAnimationClip>(name, length, json.GetBool("loop", false));
    if (const CJson* tracks = json.Find("tracks"))
    {
        if (!tracks->IsArray())
        {
            ThrowAt(where, json, "tracks is a list");
        }
        for (const auto& track : tracks->AsArray())
        {
            ReadTrack(*clip, track, where);
        }
    }
    // The latest key of all tracks counts: tracks that end at 0.8 and 1.2 give 1.2, and no tracks
    // give 0. A positive written length stays in force even where keys lie beyond it.
    float lastKey = 0;
    for (const auto& track : clip->_tracks)
    {
        lastKey = std::max(lastKey, track.Curve.EndTime());
    }
    if (length <= 0)
    {
        // Without a length the clip lasts until its last key.
        clip->_length = lastKey;
    }
    // Events come after the length is settled because they are checked against it. In a clip
    // without a written length whose last key is at 1.2, an event at 1.2 passes and one at 1.3
    // throws.
    if (const CJson* events = json.Find("events"))
    {
        if (!events->IsArray())
        {
            ThrowAt(where, json, "events is a list");
        }
        for (const auto& event : events->AsArray())
        {
            if (!event.IsObject() || event.GetString("name", "").empty())
            {
                ThrowAt(where, event, "an event has a time and a name");
            }
            float time = static_cast<float>(event.GetNumber("time", 0));
            if (time < 0 || time > clip->_length)
            {
                ThrowAt(where, event, "an event lies outside its clip");
            }
            clip->AddEvent(SClipEvent{time, event.GetString("name", ""), event.GetString("text", ""),
                                      static_cast<float>(event.GetNumber("number", 0))});
        }
    }
    return clip;
}

} // namespace Platform
