// Animation events: each fires once per pass of its clip, whatever the step, and reaches the object's listeners.

#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{

/// Passes of a looping clip whose events one step may fire; a longer step skips the older passes.
constexpr int MaxEventPassesPerStep = 16;

} // namespace

void CAnimator::Deliver(const SAnimationEvent& event)
{
    if (Object().ComponentCount() != _listenerComponentCount)
    {
        _listeners.clear();
        for (auto* listener : Object().GetComponents<IAnimationEventListener>())
        {
            _listeners.push_back(listener);
        }
        _listenerComponentCount = Object().ComponentCount();
    }
    for (std::size_t i = 0; i < _listeners.size(); ++i)
    {
        auto* component = dynamic_cast<CComponent*>(_listeners[i]);
        if (component && !component->IsAlive())
        {
            continue;
        }
        try
        {
            _listeners[i]->OnAnimationEvent(*this, event);
        }
        catch (...)
        {
            LogCurrentException("animation event listener");
        }
    }
    Events(event);
}

void CAnimator::FireEvents(int layer, SPlayback& playback, float from, float to, float weight)
{
    const bool fresh = playback.Fresh;
    playback.Fresh = false;
    const SAnimatorState& state = StateOf(layer, playback.State);
    const CAnimationClip* clip = state.Clip.get();
    if (state.IsBlend())
    {
        // The motion that leads the blend speaks for it, so an event is heard once however the clips are mixed.
        BlendWeights(layer, playback.State, _blendScratch);
        auto top = std::max_element(_blendScratch.begin(), _blendScratch.begin() + static_cast<std::ptrdiff_t>(state.Blend.size()));
        clip = state.Blend[static_cast<std::size_t>(top - _blendScratch.begin())].Clip.get();
    }
    if (!clip || clip->Events().empty())
    {
        return;
    }
    const auto& events = clip->Events();
    const float length = clip->Length();
    const unsigned switches = _switches[static_cast<std::size_t>(layer)];
    const int state0 = playback.State;
    auto fire = [&](const SClipEvent& event)
    {
        Deliver(SAnimationEvent{&event, clip, state.Name, layer, weight});
        // A listener that changed the state ends this state's events for the step.
        return _switches[static_cast<std::size_t>(layer)] == switches && playback.State == state0;
    };
    if (length <= 0)
    {
        if (fresh)
        {
            for (const auto& event : events)
            {
                if (!fire(event))
                {
                    return;
                }
            }
        }
        return;
    }
    const bool loop = clip->IsLooping();
    const float a = from * length;
    const float b = to * length;
    if (b >= a)
    {
        int first = loop ? static_cast<int>(std::floor(a / length)) : 0;
        int last = loop ? static_cast<int>(std::floor(b / length)) : 0;
        first = std::max(first, last - MaxEventPassesPerStep);
        for (int pass = first; pass <= last; ++pass)
        {
            float base = static_cast<float>(pass) * length;
            for (const auto& event : events)
            {
                float at = base + event.Time;
                if ((at > a || (fresh && at == a)) && at <= b && !fire(event))
                {
                    return;
                }
            }
        }
        return;
    }
    // Played backwards: events in reverse, each as it is passed.
    int first = loop ? static_cast<int>(std::floor(a / length)) : 0;
    int last = loop ? static_cast<int>(std::floor(b / length)) : 0;
    last = std::max(last, first - MaxEventPassesPerStep);
    for (int pass = first; pass >= last; --pass)
    {
        float base = static_cast<float>(pass) * length;
        for (std::size_t i = events.size(); i-- > 0;)
        {
            float at = base + events[i].Time;
            if (at < a && at >= b && !fire(events[i]))
            {
                return;
            }
        }
    }
}

} // namespace Platform
