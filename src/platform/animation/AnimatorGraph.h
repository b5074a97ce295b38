#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBehaviour.h"
#include "platform/core/text/EnumNames.h"
#include "platform/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

enum class EAnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};
ENUM_NAMES(EAnimatorParameterType, Float, Int, Bool, Trigger)

struct SAnimatorParameterInfo
{
    std::string Name;
    int Id = 0;
    EAnimatorParameterType Type = EAnimatorParameterType::Float;
    float DefaultFloat = 0;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

/// If and IfNot test bools and triggers; the rest compare a float or an int with the threshold.
enum class EConditionMode
{
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};
ENUM_NAMES(EConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct SAnimatorCondition
{
    int Parameter = 0;
    EConditionMode Mode = EConditionMode::If;
    float Threshold = 0;
};

/// A way from one state to another: when every condition holds (and, with an exit time, once the state's
/// normalised time passes it), the animator cross-fades to the destination over the duration in seconds.
struct SAnimatorTransition
{
    int Destination = 0;
    std::vector<SAnimatorCondition> Conditions;
    bool HasExitTime = false;
    /// Normalised: 0.9 is nine tenths through the state; below 1 it is checked in every loop.
    float ExitTime = 1;
    float Duration = 0;
    /// Where in the destination it starts, normalised.
    float Offset = 0;
    /// For any-state transitions: whether one may restart the state it would lead to.
    bool CanTransitionToSelf = false;
};

/// A clip of a 1D blend, placed at a value of the blend parameter.
struct SBlendMotion
{
    std::shared_ptr<const CAnimationClip> Clip;
    float Threshold = 0;
};

struct SAnimatorBehaviourInfo
{
    const CAnimatorBehaviourRegistry::SEntry* Type = nullptr;
    CJson Fields;
};

/// A state plays one clip, or blends clips by a float parameter, at a speed (times a speed parameter when given).
struct SAnimatorState
{
    std::string Name;
    int Id = 0;
    std::shared_ptr<const CAnimationClip> Clip;
    int BlendParameter = -1;
    /// In growing threshold order.
    std::vector<SBlendMotion> Blend;
    float Speed = 1;
    int SpeedParameter = -1;
    std::vector<SAnimatorTransition> Transitions;
    std::vector<SAnimatorBehaviourInfo> Behaviours;

    bool IsBlend() const { return !Blend.empty(); }
};

/// A layer runs a state machine of its own. The first layer sets the whole pose; a later one overrides the nodes
/// of its mask (each path with everything below it; all nodes when empty) by its weight, as aiming over walking.
struct SAnimatorLayer
{
    std::string Name;
    float Weight = 1;
    std::vector<std::string> Mask;
    int DefaultState = 0;
    std::vector<SAnimatorState> States;
    std::vector<SAnimatorTransition> AnyState;
};

/// The authored state graph of an animator: parameters and layers of states. Shared by every animator using it.
class CAnimatorGraph
{
public:
    /// Finds a clip named in a graph (a file of content/animation).
    using CClipSource = std::function<std::shared_ptr<const CAnimationClip>(std::string_view name)>;

    const std::vector<SAnimatorParameterInfo>& Parameters() const { return _parameters; }
    const std::vector<SAnimatorLayer>& Layers() const { return _layers; }
    int FindParameter(int id) const;
    int FindParameter(std::string_view name) const;
    int FindState(int layer, int stateId) const;

    std::vector<SAnimatorParameterInfo>& EditParameters() { return _parameters; }
    std::vector<SAnimatorLayer>& EditLayers() { return _layers; }

    /// Reads a graph as authored:
    ///     parameters: [{name: Speed, type: float, default: 1}, {name: Fire, type: trigger}]
    ///     layers:
    ///       - name: Base
    ///         default: Idle
    ///         states:
    ///           - {name: Idle, clip: rifle/idle, speedParameter: Speed, transitions: [{to: Fire, when: [Fire]}]}
    ///           - {name: Fire, clip: rifle/fire, transitions: [{to: Idle, exitTime: 1, duration: 0.1}]}
    ///           - {name: Move, blend: {parameter: Speed, motions: [{clip: walk, threshold: 0}, {clip: run, threshold: 1}]}}
    ///         anyState: [{to: Death, when: [{parameter: Dead, mode: If}]}]
    ///       - {name: Aim, weight: 1, mask: [Hips/Spine], default: Empty, states: [{name: Empty}]}
    /// A clip is a name for the source or a clip written in place; a condition is a parameter name (If) or
    /// {parameter, mode, threshold}; states take behaviours: [{type: CClassName, fields: {...}}].
    static std::shared_ptr<CAnimatorGraph> FromJson(const CJson& json, std::string_view where, const CClipSource& clips);

    /// The id of a name, the same in every run: parameters and states are found by it.
    static int StringToHash(std::string_view name);

private:
    std::vector<SAnimatorParameterInfo> _parameters;
    std::vector<SAnimatorLayer> _layers;
};

} // namespace Platform
