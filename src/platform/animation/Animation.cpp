/*
 * Plays one clip by sampling its tracks onto this object and the nodes below it. Enabling only
 * marks the automatic start as pending; the next Update loads the clip and starts it, then moves
 * it on by the frame's time. Advance turns that time into a clip time by the wrap mode, and Sample
 * writes the pose. Stopping leaves the pose, the time and the loaded clip as they are, but a new
 * Play starts from zero.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <cmath>

namespace Platform
{

REGISTER_COMPONENT(CAnimation);

void CAnimation::Play()
{
    // The clip is fetched on the first call and kept; a clip that is already loaded is simply
    // replayed.
    if (!_loaded && !_clip.empty())
    {
        if (!_library)
        {
            LogError("animation on {} names the clip {} but has no animation library", Object().Name(), _clip);
            return;
        }
        try
        {
            _loaded = _library->Clip(_clip);
        }
        catch (...)
        {
            // A failed load is logged rather than passed on to the frame, and as nothing is
            // loaded, the next Play tries again.
            LogCurrentException("loading an animation clip");
            return;
        }
    }
    Play(_loaded);
}

void CAnimation::Play(std::shared_ptr<const CAnimationClip> clip)
{
    _loaded = std::move(clip);
    _time = 0;
    _playing = _loaded != nullptr;
    if (_playing)
    {
        Sample(0);
    }
}

void CAnimation::Stop()
{
    _playing = false;
}

void CAnimation::OnEnable()
{
    // Objects made from templates are enabled before their services are injected: the clip starts on the frame.
    _playPending = _playAutomatically;
}

void CAnimation::OnDisable()
{
    _playPending = false;
    Stop();
}

void CAnimation::Update()
{
    if (_playPending)
    {
        _playPending = false;
        Play();
    }
    if (_playing)
    {
        const auto& scheduler = CScheduler::Current();
        Advance(_unscaledTime ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime());
    }
}

void CAnimation::Advance(float seconds)
{
    if (!_playing)
    {
        return;
    }
    _time += seconds * _speed;
    const float length = _loaded->Length();
    const bool ends = _wrap == EAnimationWrap::Once || _wrap == EAnimationWrap::ClampForever;
    // An overshoot is cut off: in a clip of length 1, a step from 0.98 to 1.03 ends the clip and
    // ClampForever poses it at exactly 1.
    if (ends && _time >= length)
    {
        _playing = false;
        Sample(_wrap == EAnimationWrap::Once ? 0 : length);
        return;
    }
    // Only the sampled time is wrapped; _time itself runs on past the length while a clip loops.
    Sample(WrappedTime());
}

float CAnimation::WrappedTime() const
{
    const float length = _loaded->Length();
    // Without this, fmod would divide by zero and give NaN for a clip without length.
    if (length <= 0)
    {
        return 0;
    }
    switch (_wrap)
    {
    case EAnimationWrap::Loop:
        return std::fmod(_time, length);
    case EAnimationWrap::PingPong:
    {
        // One cycle is there and back. With length 2, time 3 gives 4 - 3 = 1 on the way back, and
        // time 5 gives 1 on the way out again.
        const float cycle = std::fmod(_time, 2 * length);
        return cycle <= length ? cycle : 2 * length - cycle;
    }
    default:
        return std::min(_time, length);
    }
}

void CAnimation::Sample(float time)
{
    for (const auto& track : _loaded->Tracks())
    {
        // Paths are looked up on each sample, so a node that is missing now is skipped and picked
        // up once it exists.
        CObject* node = track.Path.empty() || track.Path == "." ? &Object() : Object().FindPath(track.Path);
        if (!node)
        {
            continue;
        }
        switch (track.Property)
        {
        case ETrackProperty::Position:
            node->Transform().SetLocalPosition(_loaded->SampleVector(track, time));
            break;
        case ETrackProperty::Rotation:
            node->Transform().SetLocalRotation(_loaded->SampleRotation(track, time));
            break;
        case ETrackProperty::Scale:
            node->Transform().SetLocalScale(_loaded->SampleVector(track, time));
            break;
        case ETrackProperty::Float:
            for (std::size_t c = 0; c < node->ComponentCount(); ++c)
            {
                // Only the first component that takes animated values receives the float.
                if (auto* sink = dynamic_cast<IAnimatedProperties*>(&node->ComponentAt(c)))
                {
                    sink->SetAnimatedFloat(track.FloatName, _loaded->SampleFloat(track, time));
                    break;
                }
            }
            break;
        }
    }
}

} // namespace Platform
