#pragma once

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/Signal.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CAnimator;
class CObject;

/// Where a layer's state stands.
struct SAnimatorStateInfo
{
    int NameHash = 0;
    std::string_view Name;
    /// Seconds of one pass at speed 1.
    float Length = 0;
    /// Passes so far: 2.25 is a quarter into the third loop. A clip that does not loop stops at 1.
    float NormalizedTime = 0;
    float Speed = 1;
    bool Loop = false;

    bool IsName(std::string_view name) const { return Name == name; }
};

/// A clip event as it reaches the listeners.
struct SAnimationEvent
{
    const SClipEvent* Event = nullptr;
    const CAnimationClip* Clip = nullptr;
    std::string_view State;
    int Layer = 0;
    /// The state's share of the layer when the event fired (below 1 during a cross-fade).
    float Weight = 1;

    const std::string& Name() const { return Event->Name; }
};

/// A component on the animated object that hears its clips' events.
class IAnimationEventListener
{
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(CAnimator& animator, const SAnimationEvent& event) = 0;
};

/// A component on an animated node that takes the clips' float tracks (a light's strength, a material value).
class IAnimatedProperties
{
public:
    virtual ~IAnimatedProperties() = default;
    virtual void SetAnimatedFloat(std::string_view name, float value) = 0;
};

/// Plays an animator graph on its object: parameters steer transitions between states, states play clips or 1D
/// blends, transitions cross-fade, and later layers override masked nodes. Each frame it advances by its clock,
/// fires clip events exactly once per pass (also when a frame steps over them, at loop wraps and at any speed),
/// runs the states' behaviours, and writes the pose into the nodes' transforms.
class CAnimator final : public CComponent
{
public:
    CAnimator() = default;
    ~CAnimator() override;

    void Inject(CAnimationLibrary* library) { _library = library; }

    void SetGraph(std::shared_ptr<const CAnimatorGraph> graph);
    const std::shared_ptr<const CAnimatorGraph>& Graph() const { return _graph; }

    // Parameters, by name or by id (CAnimatorGraph::StringToHash). A missing one is logged and ignored.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    /// Stays set until a transition that tests it is taken (or it is reset): it is consumed exactly once.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    bool HasParameter(int id) const;

    /// Jumps to a state now (on the first layer that has it when layer is -1), at a normalised time.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void Play(int stateId, int layer = -1, float normalizedTime = 0);
    /// Cross-fades to a state over seconds, starting it at a normalised time.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = 0);
    void CrossFade(int stateId, float duration, int layer = -1, float normalizedTime = 0);

    /// Advances by seconds of its own clock now; 0 applies a Play or a parameter change to the pose at once.
    void Advance(float seconds);

    SAnimatorStateInfo CurrentStateInfo(int layer) const;
    /// The state being cross-faded to; empty (NameHash 0) outside a transition.
    SAnimatorStateInfo NextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// The share of the state being faded to, 0 to 1.
    float TransitionWeight(int layer) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    void SetLayerWeight(int layer, float weight);

    /// Overall speed, times each state's own.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetUnscaled(bool unscaled) { _unscaledTime = unscaled; }

    /// Behaviours added in code, in addition to those the graph names.
    void AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<IAnimatorStateBehaviour> behaviour);

    /// Every clip event, after the listener components.
    CSignal<const SAnimationEvent&> Events;
    CSignal<const SAnimatorStateInfo&, int> StateEntered;
    CSignal<const SAnimatorStateInfo&, int> StateExited;

    static int StringToHash(std::string_view name) { return CAnimatorGraph::StringToHash(name); }

protected:
    void Start() override;
    void Update() override;

private:
    struct SPlayback
    {
        int State = -1;
        float Normalized = 0;
        /// Events at the very start of the state are still due.
        bool Fresh = true;
    };
    struct SLayerRuntime
    {
        SPlayback Current;
        SPlayback Next;
        bool InTransition = false;
        float TransitionElapsed = 0;
        float TransitionDuration = 0;
        float Weight = 1;
        bool Started = false;
        /// Per binding: whether the layer's mask covers it.
        std::vector<bool> Masked;
    };
    /// One animated property of one node, with the pose being built for it.
    struct SBinding
    {
        std::string Path;
        ETrackProperty Property = ETrackProperty::Position;
        std::string FloatName;
        CRef<CObject> Node;
        CRef<CComponent> SinkComponent;
        IAnimatedProperties* Sink = nullptr;
        /// Values as four numbers: a vector in x, y, z; a rotation as x, y, z, w; a float in x.
        vec4 Rest{0};
        vec4 Result{0};
        vec4 Sum{0};
        float Weight = 0;
    };
    struct SStateRuntime
    {
        std::vector<std::unique_ptr<IAnimatorStateBehaviour>> Behaviours;
        /// Per motion (one for a clip state), the binding of each of its clip's tracks (-1 for none).
        std::vector<std::vector<int>> Tracks;
    };

    void Bind();
    void StartLayers();
    /// The graph the controller names, loaded once from the library.
    void LoadNamedGraph();
    void AdvanceLayer(int layer, float seconds);
    bool TryTransitions(int layer, float previous, float current);
    bool Holds(int layer, const SAnimatorTransition& transition, const SPlayback& from, float previous, float current) const;
    void BeginTransition(int layer, const SAnimatorTransition& transition);
    void SwitchTo(int layer, int state, float normalizedTime, float duration);
    void EnterState(int layer, const SPlayback& playback);
    void ExitState(int layer, const SPlayback& playback);
    void UpdateBehaviours(int layer, const SPlayback& playback);
    void FireEvents(int layer, SPlayback& playback, float from, float to, float weight);
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    void BlendWeights(int layer, int state, std::vector<float>& weights) const;
    SAnimatorStateInfo InfoOf(int layer, const SPlayback& playback) const;
    const SAnimatorState& StateOf(int layer, int state) const;
    void EvaluatePose();
    void SamplePlayback(int layer, const SPlayback& playback, float weight);
    int ParameterIndex(int id) const;
    int LayerWithState(int stateId, int layer) const;
    void Deliver(const SAnimationEvent& event);

    std::shared_ptr<const CAnimatorGraph> _graph;
    CAnimationLibrary* _library = nullptr;
    std::vector<float> _floats;
    std::vector<int> _ints;
    std::vector<bool> _bools;
    std::vector<SLayerRuntime> _layers;
    std::vector<SBinding> _bindings;
    /// Per layer, per state: the behaviours and the bindings of each clip's tracks.
    std::vector<std::vector<SStateRuntime>> _states;
    /// Blend weights of the state being worked on; kept to spare an allocation each frame.
    mutable std::vector<float> _blendScratch;
    /// Counts state changes per layer, so that event delivery stops when a listener changes the state.
    std::vector<unsigned> _switches;
    std::vector<IAnimationEventListener*> _listeners;
    std::size_t _listenerComponentCount = static_cast<std::size_t>(-1);
    bool _bound = false;
    bool _advancing = false;
    bool _hasPendingGraph = false;
    std::shared_ptr<const CAnimatorGraph> _pendingGraph;

    std::string _controller;
    float _speed = 1;
    bool _unscaledTime = false;

    AUTHORED_FIELDS(CAnimator, _controller, _speed, _unscaledTime)
};

} // namespace Platform
