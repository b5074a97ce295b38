#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CJson;

/// What a track of a clip moves on its node.
enum class ETrackProperty
{
    Position,
    Rotation,
    Scale,
    Float,
};
ENUM_NAMES(ETrackProperty, Position, Rotation, Scale, Float)

/// One curve of a clip: a node by its path below the animated object ("." or "" for the object itself), and
/// its local position, rotation (a quaternion), scale, or a named float property.
struct SAnimationTrack
{
    std::string Path;
    ETrackProperty Property = ETrackProperty::Position;
    std::string FloatName;
    CAnimationCurve Curve;
};

/// A named moment of a clip that its animator reports to the object's listeners, with an optional text and number.
struct SClipEvent
{
    float Time = 0;
    std::string Name;
    std::string Text;
    float Number = 0;
};

/// Keyframed motion of an object's nodes, with events. Clips are shared by every animator that plays them.
class CAnimationClip
{
public:
    CAnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<SAnimationTrack>& Tracks() const { return _tracks; }
    /// In time order.
    const std::vector<SClipEvent>& Events() const { return _events; }

    SAnimationTrack& AddTrack(std::string path, ETrackProperty property, std::string floatName = {});
    void AddEvent(SClipEvent event);

    /// The local value of a position or scale track at a time.
    vec3 SampleVector(const SAnimationTrack& track, float time) const;
    quat SampleRotation(const SAnimationTrack& track, float time) const;
    float SampleFloat(const SAnimationTrack& track, float time) const;

    /// Reads a clip as authored:
    ///     name: bolt, length: 0.8, loop: false
    ///     tracks: [{path: Bolt, property: position, interpolation: hermite, keys: [[0, 0, 0, 0], [0.2, 0, 0, -0.05]]},
    ///              {path: Bolt, property: rotation, keys: [[0, 0, 0, 0], [0.3, 0, 0, 90]]},   # Euler degrees
    ///              {path: ., property: float, name: Flash, keys: [[0, 1], [0.1, 0]]}]
    ///     events: [{time: 0.1, name: Shoot}, {time: 0.8, name: End, text: bolt}]
    /// A key is [time, values...] or {time, value, in, out, interpolation}. Throws CContentError naming the place.
    static std::shared_ptr<CAnimationClip> FromJson(const CJson& json, std::string_view where);

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<SAnimationTrack> _tracks;
    std::vector<SClipEvent> _events;
};

} // namespace Platform
