/*
 * Sets up an animator graph on an object, holds its parameter values and reports where each
 * layer's playback stands. Setting a graph runs Bind, which resolves clip tracks to nodes and
 * creates the state behaviours, and then StartLayers, which enters the default states. Parameters,
 * states and layers are all addressed by their index in the graph, so the runtime arrays must keep
 * the graph's order. A graph set during an advance is parked rather than applied, because the
 * arrays being walked would be rebuilt.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{

// An entry covers its node and everything below it. The slash test keeps whole path parts
// together: "Arm" covers "Arm/Hand" but not "Armor". An empty mask, or an entry for the object
// itself, covers all paths.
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

// Packs the node's present local value into the four-number form the bindings use. Floats start
// from zero, since IAnimatedProperties can only be written, not read.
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

} // namespace

CAnimator::~CAnimator() = default;

void CAnimator::Start()
{
    LoadNamedGraph();
}

void CAnimator::LoadNamedGraph()
{
    // A graph already set wins over the controller's name. This early return also makes it cheap
    // for every parameter setter to call here.
    if (_graph || _controller.empty())
    {
        return;
    }
    if (!_library)
    {
        LogError("animator on {} names the graph {} but has no animation library", Object().Name(), _controller);
        return;
    }
    // If the library throws, the error is logged and _graph stays null, so a later call tries the
    // load again.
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
    // Setting the same graph again keeps its parameters and running states; only a different one
    // resets them.
    if (graph == _graph)
    {
        return;
    }
    _graph = std::move(graph);
    Bind();
    StartLayers();
}

// Rebuilds all per-graph data from nothing, so parameters return to their defaults and behaviours
// added in code are dropped. Bindings must be complete before the layers are set up, because each
// layer's Masked has one entry per binding.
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
    // Each parameter has a slot in all three arrays, whatever its type, so one index works for any
    // of them.
    _floats.assign(parameters.size(), 0);
    _ints.assign(parameters.size(), 0);
    _bools.assign(parameters.size(), false);
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        _floats[i] = parameters[i].DefaultFloat;
        _ints[i] = parameters[i].DefaultInt;
        _bools[i] = parameters[i].DefaultBool;
    }

    // Tracks with the same path, property and float name share one binding across all clips,
    // layers and states, so their values meet in one place. It also means a missing node is warned
    // about once per binding, not once per clip.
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
            // The first component that implements the interface takes the value; later ones on the
            // same node are not considered.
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
                // An entry is added even for a null clip, so that Tracks keeps the same indices as
                // the state's motions.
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
                // The graph is shared between animators, so each one creates its own behaviour
                // objects. One that fails is logged and left out, and the rest of the state still
                // works.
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
        // The bottom layer has full weight whatever the graph says, and SetLayerWeight refuses to
        // change it.
        runtime.Weight = l == 0 ? 1.0f : layers[l].Weight;
        runtime.Masked.resize(_bindings.size());
        for (std::size_t b = 0; b < _bindings.size(); ++b)
        {
            runtime.Masked[b] = MaskCovers(layers[l].Mask, _bindings[b].Path);
        }
    }
    // Sizes the scratch buffer for the state with the most blend motions, with at least one slot.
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
        // Behaviours of every state on the layer hear that the state machine starts before the
        // default state is entered.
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

// Returns -1 for an unknown id, with a warning only if there is a graph to search. HasParameter
// asks the same question without the warning.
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
    // A trigger is stored as a plain bool, so GetBool also shows whether it is still set.
    SetBool(id, true);
}

void CAnimator::ResetTrigger(int id)
{
    SetBool(id, false);
}

// Unlike the setters, the getters do not load the named graph: until there is one they return zero
// or false, not the authored default.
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

// A layer of 0 or more is the only one searched; a negative one means the lowest layer that has
// the state.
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

// A blend's length is the weighted mean of its clips: weights 0.25 and 0.75 on clips of 1 s and 2
// s give 1.75 s. It therefore changes with the blend's parameter. The call overwrites
// _blendScratch, so weights a caller left there do not survive it.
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
    // SpeedParameter is an index into _floats, negative for none. A state speed of 2, a parameter
    // of 0.5 and an animator speed of 1.5 give 1.5.
    if (info.SpeedParameter >= 0)
    {
        speed *= _floats[static_cast<std::size_t>(info.SpeedParameter)];
    }
    return speed * _speed;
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
    // A blend reports the loop flag of its first motion.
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
    // IsInTransition also checks the layer's range, so the indexing below needs no test of its
    // own.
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
    // 0.1 s into a 0.4 s fade gives 0.25. A fade without duration counts as complete, which also
    // avoids dividing by zero.
    return runtime.TransitionDuration > 0 ? std::clamp(runtime.TransitionElapsed / runtime.TransitionDuration, 0.0f, 1.0f) : 1.0f;
}

void CAnimator::SetLayerWeight(int layer, float weight)
{
    if (layer > 0 && layer < LayerCount())
    {
        _layers[static_cast<std::size_t>(layer)].Weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

// Needs the graph to be set already, as it does not load the named one. A behaviour for an unknown
// state is destroyed on return. One added here has missed OnStateMachineEnter, which StartLayers
// sends, and lasts until a different graph is bound.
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

REGISTER_COMPONENT(CAnimator);

} // namespace Platform
