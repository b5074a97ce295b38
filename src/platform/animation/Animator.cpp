#include "platform/animation/Animator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{

/// Passes of a looping clip whose events one step may fire; a longer step skips the older passes.
constexpr int MaxEventPassesPerStep = 16;

bool MaskCovers(const std::vector<std::string>& mask, const std::string& path)
{
    if (mask.empty())
    {
        return true;
    }
    for (const auto& entry : mask)
    {
        if (entry == "." || entry.empty() || path == entry ||
            (path.size() > entry.size() && path.starts_with(entry) && path[entry.size()] == '/'))
        {
            return true;
        }
    }
    return false;
}

vec4 RestOf(CObject* node, ETrackProperty property)
{
    if (!node)
    {
        return vec4(0);
    }
    switch (property)
    {
    case ETrackProperty::Position:
        return vec4(node->Transform().LocalPosition(), 0);
    case ETrackProperty::Scale:
        return vec4(node->Transform().LocalScale(), 0);
    case ETrackProperty::Rotation:
    {
        quat q = node->Transform().LocalRotation();
        return vec4(q.x, q.y, q.z, q.w);
    }
    case ETrackProperty::Float:
        return vec4(0);
    }
    return vec4(0);
}

quat QuatOf(vec4 value)
{
    quat q(value.w, value.x, value.y, value.z);
    float length = glm::length(q);
    return length > 1e-6f ? q / length : quat(1, 0, 0, 0);
}

vec4 Vec4Of(quat q)
{
    return vec4(q.x, q.y, q.z, q.w);
}

} // namespace

CAnimator::~CAnimator() = default;

void CAnimator::Start()
{
    LoadNamedGraph();
}

void CAnimator::LoadNamedGraph()
{
    if (_graph || _controller.empty())
    {
        return;
    }
    if (!_library)
    {
        LogError("animator on {} names the graph {} but has no animation library", Object().Name(), _controller);
        return;
    }
    try
    {
        SetGraph(_library->Graph(_controller));
    }
    catch (...)
    {
        LogCurrentException("loading an animator graph");
    }
}

void CAnimator::Update()
{
    const CScheduler& scheduler = CScheduler::Current();
    Advance(_unscaledTime ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime());
}

void CAnimator::SetGraph(std::shared_ptr<const CAnimatorGraph> graph)
{
    if (_advancing)
    {
        // A listener or behaviour swapped the graph: the states being walked stay whole until the step ends.
        _pendingGraph = std::move(graph);
        _hasPendingGraph = true;
        return;
    }
    if (graph == _graph)
    {
        return;
    }
    _graph = std::move(graph);
    Bind();
    StartLayers();
}

void CAnimator::Bind()
{
    _bindings.clear();
    _states.clear();
    _layers.clear();
    _switches.clear();
    if (!_graph)
    {
        return;
    }
    const auto& parameters = _graph->Parameters();
    _floats.assign(parameters.size(), 0);
    _ints.assign(parameters.size(), 0);
    _bools.assign(parameters.size(), false);
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        _floats[i] = parameters[i].DefaultFloat;
        _ints[i] = parameters[i].DefaultInt;
        _bools[i] = parameters[i].DefaultBool;
    }

    auto bindingOf = [this](const SAnimationTrack& track) -> int
    {
        for (std::size_t i = 0; i < _bindings.size(); ++i)
        {
            const auto& b = _bindings[i];
            if (b.Path == track.Path && b.Property == track.Property && b.FloatName == track.FloatName)
            {
                return static_cast<int>(i);
            }
        }
        SBinding binding;
        binding.Path = track.Path;
        binding.Property = track.Property;
        binding.FloatName = track.FloatName;
        CObject* node = track.Path.empty() || track.Path == "." ? &Object() : Object().FindPath(track.Path);
        if (!node)
        {
            LogWarning("animator on {}: no node {} for a clip's track", Object().Name(), track.Path);
        }
        binding.Node = node;
        if (node && track.Property == ETrackProperty::Float)
        {
            for (std::size_t c = 0; c < node->ComponentCount(); ++c)
            {
                if (auto* sink = dynamic_cast<IAnimatedProperties*>(&node->ComponentAt(c)))
                {
                    binding.Sink = sink;
                    binding.SinkComponent = &node->ComponentAt(c);
                    break;
                }
            }
        }
        binding.Rest = RestOf(node, track.Property);
        binding.Result = binding.Rest;
        _bindings.push_back(std::move(binding));
        return static_cast<int>(_bindings.size() - 1);
    };

    const auto& layers = _graph->Layers();
    _states.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l)
    {
        for (const auto& state : layers[l].States)
        {
            SStateRuntime runtime;
            auto bindClip = [&](const CAnimationClip* clip)
            {
                std::vector<int> tracks;
                if (clip)
                {
                    for (const auto& track : clip->Tracks())
                    {
                        tracks.push_back(bindingOf(track));
                    }
                }
                runtime.Tracks.push_back(std::move(tracks));
            };
            if (state.IsBlend())
            {
                for (const auto& motion : state.Blend)
                {
                    bindClip(motion.Clip.get());
                }
            }
            else
            {
                bindClip(state.Clip.get());
            }
            for (const auto& behaviour : state.Behaviours)
            {
                try
                {
                    runtime.Behaviours.push_back(CAnimatorBehaviourRegistry::Create(*behaviour.Type, behaviour.Fields, state.Name));
                }
                catch (...)
                {
                    LogCurrentException("making a state behaviour");
                }
            }
            _states[l].push_back(std::move(runtime));
        }
    }
    _layers.resize(layers.size());
    _switches.assign(layers.size(), 0);
    for (std::size_t l = 0; l < layers.size(); ++l)
    {
        auto& runtime = _layers[l];
        runtime.Weight = l == 0 ? 1.0f : layers[l].Weight;
        runtime.Masked.resize(_bindings.size());
        for (std::size_t b = 0; b < _bindings.size(); ++b)
        {
            runtime.Masked[b] = MaskCovers(layers[l].Mask, _bindings[b].Path);
        }
    }
    std::size_t widest = 1;
    for (const auto& layer : layers)
    {
        for (const auto& state : layer.States)
        {
            widest = std::max(widest, state.Blend.size());
        }
    }
    _blendScratch.assign(widest, 0);
    _bound = true;
}

void CAnimator::StartLayers()
{
    if (!_graph)
    {
        return;
    }
    for (std::size_t l = 0; l < _layers.size(); ++l)
    {
        auto& runtime = _layers[l];
        int layer = static_cast<int>(l);
        runtime.Current = SPlayback{_graph->Layers()[l].DefaultState, 0, true};
        runtime.InTransition = false;
        runtime.Started = true;
        for (auto& state : _states[l])
        {
            for (auto& behaviour : state.Behaviours)
            {
                behaviour->OnStateMachineEnter(*this, layer);
            }
        }
        EnterState(layer, runtime.Current);
    }
}

const SAnimatorState& CAnimator::StateOf(int layer, int state) const
{
    return _graph->Layers()[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(state)];
}

int CAnimator::ParameterIndex(int id) const
{
    int index = _graph ? _graph->FindParameter(id) : -1;
    if (index < 0 && _graph)
    {
        LogWarning("animator on {} has no parameter with id {}", Object().Name(), id);
    }
    return index;
}

bool CAnimator::HasParameter(int id) const
{
    return _graph && _graph->FindParameter(id) >= 0;
}

void CAnimator::SetFloat(int id, float value)
{
    // A parameter set before the animator's first frame, by whoever sets its object up, needs the graph now.
    LoadNamedGraph();
    if (int i = ParameterIndex(id); i >= 0)
    {
        _floats[static_cast<std::size_t>(i)] = value;
    }
}

void CAnimator::SetInteger(int id, int value)
{
    // A parameter set before the animator's first frame, by whoever sets its object up, needs the graph now.
    LoadNamedGraph();
    if (int i = ParameterIndex(id); i >= 0)
    {
        _ints[static_cast<std::size_t>(i)] = value;
    }
}

void CAnimator::SetBool(int id, bool value)
{
    // A parameter set before the animator's first frame, by whoever sets its object up, needs the graph now.
    LoadNamedGraph();
    if (int i = ParameterIndex(id); i >= 0)
    {
        _bools[static_cast<std::size_t>(i)] = value;
    }
}

void CAnimator::SetTrigger(int id)
{
    SetBool(id, true);
}

void CAnimator::ResetTrigger(int id)
{
    SetBool(id, false);
}

float CAnimator::GetFloat(int id) const
{
    int i = ParameterIndex(id);
    return i >= 0 ? _floats[static_cast<std::size_t>(i)] : 0.0f;
}

int CAnimator::GetInteger(int id) const
{
    int i = ParameterIndex(id);
    return i >= 0 ? _ints[static_cast<std::size_t>(i)] : 0;
}

bool CAnimator::GetBool(int id) const
{
    int i = ParameterIndex(id);
    return i >= 0 && _bools[static_cast<std::size_t>(i)];
}

int CAnimator::LayerWithState(int stateId, int layer) const
{
    if (!_graph)
    {
        return -1;
    }
    if (layer >= 0)
    {
        return _graph->FindState(layer, stateId) >= 0 ? layer : -1;
    }
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l)
    {
        if (_graph->FindState(l, stateId) >= 0)
        {
            return l;
        }
    }
    return -1;
}

void CAnimator::Play(std::string_view state, int layer, float normalizedTime)
{
    Play(StringToHash(state), layer, normalizedTime);
}

void CAnimator::Play(int stateId, int layer, float normalizedTime)
{
    // Played before its first frame (an object switched on this frame): the graph is loaded now.
    Start();
    int l = LayerWithState(stateId, layer);
    if (l < 0)
    {
        LogWarning("animator on {} has no state with id {}", Object().Name(), stateId);
        return;
    }
    SwitchTo(l, _graph->FindState(l, stateId), normalizedTime, 0);
}

void CAnimator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime)
{
    CrossFade(StringToHash(state), duration, layer, normalizedTime);
}

void CAnimator::CrossFade(int stateId, float duration, int layer, float normalizedTime)
{
    Start();
    int l = LayerWithState(stateId, layer);
    if (l < 0)
    {
        LogWarning("animator on {} has no state with id {}", Object().Name(), stateId);
        return;
    }
    SwitchTo(l, _graph->FindState(l, stateId), normalizedTime, duration);
}

float CAnimator::StateLength(int layer, int state) const
{
    const SAnimatorState& info = StateOf(layer, state);
    float length = 0;
    if (info.IsBlend())
    {
        BlendWeights(layer, state, _blendScratch);
        for (std::size_t i = 0; i < info.Blend.size(); ++i)
        {
            length += _blendScratch[i] * info.Blend[i].Clip->Length();
        }
    }
    else if (info.Clip)
    {
        length = info.Clip->Length();
    }
    // A state with nothing to play, or a single pose, takes a second per pass.
    return length > 0 ? length : 1.0f;
}

float CAnimator::StateSpeed(int layer, int state) const
{
    const SAnimatorState& info = StateOf(layer, state);
    float speed = info.Speed;
    if (info.SpeedParameter >= 0)
    {
        speed *= _floats[static_cast<std::size_t>(info.SpeedParameter)];
    }
    return speed * _speed;
}

void CAnimator::BlendWeights(int layer, int state, std::vector<float>& weights) const
{
    const SAnimatorState& info = StateOf(layer, state);
    const auto& motions = info.Blend;
    std::fill(weights.begin(), weights.end(), 0.0f);
    if (motions.empty())
    {
        return;
    }
    float value = _floats[static_cast<std::size_t>(info.BlendParameter)];
    if (!(value > motions.front().Threshold))
    {
        weights[0] = 1;
        return;
    }
    if (value >= motions.back().Threshold)
    {
        weights[motions.size() - 1] = 1;
        return;
    }
    for (std::size_t i = 0; i + 1 < motions.size(); ++i)
    {
        float low = motions[i].Threshold;
        float high = motions[i + 1].Threshold;
        if (value >= low && value < high)
        {
            float share = high > low ? (value - low) / (high - low) : 1.0f;
            weights[i] = 1.0f - share;
            weights[i + 1] = share;
            return;
        }
    }
}

SAnimatorStateInfo CAnimator::InfoOf(int layer, const SPlayback& playback) const
{
    SAnimatorStateInfo info;
    if (!_graph || playback.State < 0)
    {
        return info;
    }
    const SAnimatorState& state = StateOf(layer, playback.State);
    info.NameHash = state.Id;
    info.Name = state.Name;
    info.Length = StateLength(layer, playback.State);
    info.NormalizedTime = playback.Normalized;
    info.Speed = StateSpeed(layer, playback.State);
    const CAnimationClip* clip = state.IsBlend() ? state.Blend.front().Clip.get() : state.Clip.get();
    info.Loop = clip && clip->IsLooping();
    return info;
}

SAnimatorStateInfo CAnimator::CurrentStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
    {
        return {};
    }
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].Current);
}

SAnimatorStateInfo CAnimator::NextStateInfo(int layer) const
{
    if (!IsInTransition(layer))
    {
        return {};
    }
    return InfoOf(layer, _layers[static_cast<std::size_t>(layer)].Next);
}

bool CAnimator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].InTransition;
}

float CAnimator::TransitionWeight(int layer) const
{
    if (!IsInTransition(layer))
    {
        return 0;
    }
    const auto& runtime = _layers[static_cast<std::size_t>(layer)];
    return runtime.TransitionDuration > 0 ? std::clamp(runtime.TransitionElapsed / runtime.TransitionDuration, 0.0f, 1.0f) : 1.0f;
}

float CAnimator::LayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? _layers[static_cast<std::size_t>(layer)].Weight : 0.0f;
}

void CAnimator::SetLayerWeight(int layer, float weight)
{
    if (layer > 0 && layer < LayerCount())
    {
        _layers[static_cast<std::size_t>(layer)].Weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

float CAnimator::CurveValue(std::string_view name) const
{
    for (const auto& binding : _bindings)
    {
        if (binding.Property == ETrackProperty::Float && binding.FloatName == name)
        {
            return binding.Result.x;
        }
    }
    return 0;
}

void CAnimator::AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<IAnimatorStateBehaviour> behaviour)
{
    int index = _graph ? _graph->FindState(layer, StringToHash(state)) : -1;
    if (index < 0)
    {
        LogWarning("animator on {} has no state {} on layer {}", Object().Name(), state, layer);
        return;
    }
    _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(index)].Behaviours.push_back(std::move(behaviour));
}

void CAnimator::EnterState(int layer, const SPlayback& playback)
{
    SAnimatorStateInfo info = InfoOf(layer, playback);
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateEnter(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on enter");
        }
    }
    StateEntered(info, layer);
}

void CAnimator::ExitState(int layer, const SPlayback& playback)
{
    SAnimatorStateInfo info = InfoOf(layer, playback);
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateExit(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on exit");
        }
    }
    StateExited(info, layer);
}

void CAnimator::UpdateBehaviours(int layer, const SPlayback& playback)
{
    auto& behaviours = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)].Behaviours;
    if (behaviours.empty())
    {
        return;
    }
    SAnimatorStateInfo info = InfoOf(layer, playback);
    for (std::size_t i = 0; i < behaviours.size(); ++i)
    {
        try
        {
            behaviours[i]->OnStateUpdate(*this, info, layer);
        }
        catch (...)
        {
            LogCurrentException("state behaviour on update");
        }
    }
}

void CAnimator::SwitchTo(int layer, int state, float normalizedTime, float duration)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    ++_switches[static_cast<std::size_t>(layer)];
    if (duration <= 0)
    {
        if (runtime.InTransition)
        {
            runtime.InTransition = false;
            ExitState(layer, runtime.Next);
        }
        ExitState(layer, runtime.Current);
        runtime.Current = SPlayback{state, normalizedTime, true};
        EnterState(layer, runtime.Current);
        return;
    }
    if (runtime.InTransition)
    {
        // Interrupted: the state that was fading in becomes the one faded out.
        ExitState(layer, runtime.Current);
        runtime.Current = runtime.Next;
    }
    runtime.Next = SPlayback{state, normalizedTime, true};
    runtime.InTransition = true;
    runtime.TransitionElapsed = 0;
    runtime.TransitionDuration = duration;
    EnterState(layer, runtime.Next);
}

bool CAnimator::Holds(int layer, const SAnimatorTransition& transition, const SPlayback& from, float previous, float current) const
{
    if (transition.HasExitTime)
    {
        const SAnimatorState& state = StateOf(layer, from.State);
        const CAnimationClip* clip = state.IsBlend() ? state.Blend.front().Clip.get() : state.Clip.get();
        const bool loop = clip && clip->IsLooping();
        // A state that does not loop stops at 1, so a later exit time means its end.
        float exit = loop ? transition.ExitTime : std::min(transition.ExitTime, 1.0f);
        bool passed = false;
        if (exit <= 0)
        {
            passed = true;
        }
        else if (exit >= 1)
        {
            passed = current >= exit;
        }
        else
        {
            // Below 1 the exit time comes round in every loop: did this step pass one of them?
            float next = std::floor(previous - exit) + 1.0f + exit;
            passed = next <= current;
        }
        if (!passed)
        {
            return false;
        }
    }
    for (const auto& condition : transition.Conditions)
    {
        auto p = static_cast<std::size_t>(condition.Parameter);
        auto type = _graph->Parameters()[p].Type;
        bool holds = false;
        switch (condition.Mode)
        {
        case EConditionMode::If:
            holds = _bools[p];
            break;
        case EConditionMode::IfNot:
            holds = !_bools[p];
            break;
        case EConditionMode::Greater:
            holds =
                type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) > condition.Threshold : _floats[p] > condition.Threshold;
            break;
        case EConditionMode::Less:
            holds =
                type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) < condition.Threshold : _floats[p] < condition.Threshold;
            break;
        case EConditionMode::Equals:
            holds = type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) == condition.Threshold
                                                        : _floats[p] == condition.Threshold;
            break;
        case EConditionMode::NotEqual:
            holds = type == EAnimatorParameterType::Int ? static_cast<float>(_ints[p]) != condition.Threshold
                                                        : _floats[p] != condition.Threshold;
            break;
        }
        if (!holds)
        {
            return false;
        }
    }
    return true;
}

void CAnimator::BeginTransition(int layer, const SAnimatorTransition& transition)
{
    for (const auto& condition : transition.Conditions)
    {
        auto p = static_cast<std::size_t>(condition.Parameter);
        if (_graph->Parameters()[p].Type == EAnimatorParameterType::Trigger)
        {
            _bools[p] = false;
        }
    }
    SwitchTo(layer, transition.Destination, transition.Offset, transition.Duration);
}

bool CAnimator::TryTransitions(int layer, float previous, float current)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    const SAnimatorLayer& info = _graph->Layers()[static_cast<std::size_t>(layer)];
    for (const auto& transition : info.AnyState)
    {
        bool self =
            transition.Destination == runtime.Current.State || (runtime.InTransition && transition.Destination == runtime.Next.State);
        if (self && !transition.CanTransitionToSelf)
        {
            continue;
        }
        if (Holds(layer, transition, runtime.Current, previous, current))
        {
            BeginTransition(layer, transition);
            return true;
        }
    }
    if (runtime.InTransition)
    {
        return false;
    }
    const SAnimatorState& state = StateOf(layer, runtime.Current.State);
    for (const auto& transition : state.Transitions)
    {
        if (Holds(layer, transition, runtime.Current, previous, current))
        {
            BeginTransition(layer, transition);
            return true;
        }
    }
    return false;
}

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

void CAnimator::AdvanceLayer(int layer, float seconds)
{
    auto& runtime = _layers[static_cast<std::size_t>(layer)];
    auto advance = [&](SPlayback& playback)
    {
        const SAnimatorState& state = StateOf(layer, playback.State);
        const CAnimationClip* clip = state.IsBlend() ? state.Blend.front().Clip.get() : state.Clip.get();
        float step = seconds * StateSpeed(layer, playback.State) / StateLength(layer, playback.State);
        float next = playback.Normalized + step;
        if (!(clip && clip->IsLooping()))
        {
            next = std::clamp(next, 0.0f, 1.0f);
        }
        return next;
    };

    float previous = runtime.Current.Normalized;
    float current = advance(runtime.Current);
    runtime.Current.Normalized = current;
    const float fade = TransitionWeight(layer);
    const unsigned switches = _switches[static_cast<std::size_t>(layer)];
    FireEvents(layer, runtime.Current, previous, current, runtime.InTransition ? 1.0f - fade : 1.0f);
    if (_switches[static_cast<std::size_t>(layer)] != switches)
    {
        return;
    }
    if (runtime.InTransition)
    {
        float nextPrevious = runtime.Next.Normalized;
        float nextCurrent = advance(runtime.Next);
        runtime.Next.Normalized = nextCurrent;
        FireEvents(layer, runtime.Next, nextPrevious, nextCurrent, fade);
        if (_switches[static_cast<std::size_t>(layer)] != switches)
        {
            return;
        }
        runtime.TransitionElapsed += std::abs(seconds * _speed);
        if (runtime.TransitionElapsed >= runtime.TransitionDuration)
        {
            runtime.InTransition = false;
            SPlayback finished = runtime.Current;
            runtime.Current = runtime.Next;
            ++_switches[static_cast<std::size_t>(layer)];
            ExitState(layer, finished);
            previous = nextPrevious;
            current = nextCurrent;
        }
    }
    TryTransitions(layer, previous, current);
    UpdateBehaviours(layer, runtime.Current);
    if (runtime.InTransition)
    {
        UpdateBehaviours(layer, runtime.Next);
    }
}

void CAnimator::Advance(float seconds)
{
    if (!_graph || !_bound)
    {
        return;
    }
    if (!(seconds >= 0) && !(seconds < 0))
    {
        seconds = 0;
    }
    _advancing = true;
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        AdvanceLayer(layer, seconds);
    }
    EvaluatePose();
    _advancing = false;
    if (_hasPendingGraph)
    {
        _hasPendingGraph = false;
        SetGraph(std::move(_pendingGraph));
    }
}

void CAnimator::SamplePlayback(int layer, const SPlayback& playback, float weight)
{
    if (weight <= 0)
    {
        return;
    }
    const SAnimatorState& state = StateOf(layer, playback.State);
    const auto& runtime = _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.State)];
    std::size_t motions = state.IsBlend() ? state.Blend.size() : 1;
    if (state.IsBlend())
    {
        BlendWeights(layer, playback.State, _blendScratch);
    }
    else
    {
        _blendScratch[0] = 1;
    }
    for (std::size_t m = 0; m < motions; ++m)
    {
        const CAnimationClip* clip = state.IsBlend() ? state.Blend[m].Clip.get() : state.Clip.get();
        float share = _blendScratch[m] * weight;
        if (!clip || share <= 0)
        {
            continue;
        }
        float normalized = playback.Normalized;
        float within = clip->IsLooping() ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0f, 1.0f);
        float time = within * clip->Length();
        const auto& tracks = clip->Tracks();
        const auto& bindings = runtime.Tracks[m];
        for (std::size_t t = 0; t < tracks.size(); ++t)
        {
            if (bindings[t] < 0)
            {
                continue;
            }
            SBinding& binding = _bindings[static_cast<std::size_t>(bindings[t])];
            vec4 value(0);
            switch (binding.Property)
            {
            case ETrackProperty::Position:
            case ETrackProperty::Scale:
                value = vec4(clip->SampleVector(tracks[t], time), 0);
                break;
            case ETrackProperty::Rotation:
            {
                value = Vec4Of(clip->SampleRotation(tracks[t], time));
                vec4 reference = binding.Weight > 0 ? binding.Sum : binding.Result;
                if (glm::dot(value, reference) < 0)
                {
                    value = -value;
                }
                break;
            }
            case ETrackProperty::Float:
                value = vec4(clip->SampleFloat(tracks[t], time), 0, 0, 0);
                break;
            }
            binding.Sum += value * share;
            binding.Weight += share;
        }
    }
}

void CAnimator::EvaluatePose()
{
    for (auto& binding : _bindings)
    {
        binding.Result = binding.Rest;
    }
    for (int layer = 0; layer < LayerCount(); ++layer)
    {
        auto& runtime = _layers[static_cast<std::size_t>(layer)];
        for (auto& binding : _bindings)
        {
            binding.Sum = vec4(0);
            binding.Weight = 0;
        }
        float fade = TransitionWeight(layer);
        SamplePlayback(layer, runtime.Current, runtime.InTransition ? 1.0f - fade : 1.0f);
        if (runtime.InTransition)
        {
            SamplePlayback(layer, runtime.Next, fade);
        }
        const float factor = layer == 0 ? 1.0f : runtime.Weight;
        if (factor <= 0)
        {
            continue;
        }
        for (std::size_t b = 0; b < _bindings.size(); ++b)
        {
            SBinding& binding = _bindings[b];
            if (binding.Weight <= 0 || (layer > 0 && !runtime.Masked[b]))
            {
                continue;
            }
            vec4 below = binding.Result;
            bool rotation = binding.Property == ETrackProperty::Rotation;
            if (rotation && glm::dot(below, binding.Sum) < 0)
            {
                below = -below;
            }
            // What the layer's states leave unanimated (weights short of 1) keeps the value from below.
            vec4 value = binding.Weight < 1 ? binding.Sum + below * (1.0f - binding.Weight) : binding.Sum / binding.Weight;
            if (rotation)
            {
                binding.Result = Vec4Of(glm::slerp(QuatOf(below), QuatOf(value), factor));
            }
            else
            {
                binding.Result = below + (value - below) * factor;
            }
        }
    }
    for (auto& binding : _bindings)
    {
        CObject* node = binding.Node.Get();
        if (!node)
        {
            continue;
        }
        CTransform& transform = node->Transform();
        switch (binding.Property)
        {
        case ETrackProperty::Position:
            if (vec3 value(binding.Result); value != transform.LocalPosition())
            {
                transform.SetLocalPosition(value);
            }
            break;
        case ETrackProperty::Scale:
            if (vec3 value(binding.Result); value != transform.LocalScale())
            {
                transform.SetLocalScale(value);
            }
            break;
        case ETrackProperty::Rotation:
            if (quat value = QuatOf(binding.Result); value != transform.LocalRotation())
            {
                transform.SetLocalRotation(value);
            }
            break;
        case ETrackProperty::Float:
            if (binding.Sink && binding.SinkComponent)
            {
                try
                {
                    binding.Sink->SetAnimatedFloat(binding.FloatName, binding.Result.x);
                }
                catch (...)
                {
                    LogCurrentException("animated float property");
                }
            }
            break;
        }
    }
}

REGISTER_COMPONENT(CAnimator);

} // namespace Platform
