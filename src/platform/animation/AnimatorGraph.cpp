/*
 * Turns an authored JSON graph into a CAnimatorGraph and finds its parameters and states by id.
 * Parameters are read before layers, and a layer's state names before their contents, because
 * transitions, conditions, blends and speeds are stored as indices that must resolve while
 * reading. Names are matched by their 32-bit hash. Input that breaks a rule throws, so a caller
 * gets either a complete graph or none.
 */
#include "platform/animation/AnimatorGraph.h"

#include "platform/animation/AuthoredAnimation.h"
#include "platform/content/Fields.h"
#include "platform/core/Sort.h"

namespace Platform
{

namespace
{

using AuthoredAnimation::ParseName;
using AuthoredAnimation::ThrowAt;

// A value that is not a map is treated like a missing key, and an empty string is refused as well.
// The result is a reference, so callers copy it if they need it beyond the JSON's lifetime.
const std::string& RequireText(const CJson& json, std::string_view key, std::string_view where)
{
    const CJson* value = json.IsObject() ? json.Find(key) : nullptr;
    if (!value || !value->IsString() || value->AsString().empty())
    {
        ThrowAt(where, json, "\"" + std::string(key) + "\" is required");
    }
    return value->AsString();
}

// A map is read as a clip written in place and never touches the clip source, so a graph with only
// such clips loads without one. A string is looked up by name, and a null answer becomes an error.
// The second argument is the enclosing value, used only to place error messages.
std::shared_ptr<const CAnimationClip> ReadClip(const CJson& value, const CJson& at, std::string_view where,
                                               const CAnimatorGraph::CClipSource& clips)
{
    if (value.IsObject())
    {
        return CAnimationClip::FromJson(value, where);
    }
    if (!value.IsString())
    {
        ThrowAt(where, at, "a clip is a name or a clip written in place");
    }
    if (!clips)
    {
        ThrowAt(where, at, "no clips to find \"" + value.AsString() + "\" in");
    }
    auto clip = clips(value.AsString());
    if (!clip)
    {
        ThrowAt(where, at, "no clip \"" + value.AsString() + "\"");
    }
    return clip;
}

// Fills one graph, keeping references to it and to the clip source and a view of the location
// text, so all three must outlive the reader. ReadParameters has to run before ReadLayer, which
// looks parameters up in the graph itself.
class CGraphReader
{
public:
    CGraphReader(CAnimatorGraph& graph, std::string_view where, const CAnimatorGraph::CClipSource& clips)
        : _graph(graph), _where(where), _clips(clips)
    {
    }

    void ReadParameters(const CJson& list)
    {
        for (const auto& item : list.AsArray())
        {
            SAnimatorParameterInfo parameter;
            parameter.Name = RequireText(item, "name", _where);
            parameter.Id = CAnimatorGraph::StringToHash(parameter.Name);
            auto type = ParseName<EAnimatorParameterType>(item.GetString("type", "float"));
            if (!type)
            {
                ThrowAt(_where, item, "a parameter's type is float, int, bool or trigger");
            }
            parameter.Type = *type;
            if (const CJson* value = item.Find("default"))
            {
                if (value->IsBool())
                {
                    parameter.DefaultBool = value->AsBool();
                }
                else if (value->IsNumber())
                {
                    parameter.DefaultFloat = value->AsFloat();
                    // A number fills both the float and the int default, whichever type was
                    // declared; 2.7 becomes 2 and -2.7 becomes -2, as the cast drops the fraction.
                    parameter.DefaultInt = value->IsInteger() ? value->AsInt32() : static_cast<int>(value->AsFloat());
                }
                else
                {
                    ThrowAt(_where, item, "a default is a number or true or false");
                }
            }
            // Compares hashes, so two different names that happen to share an id are refused too.
            // That keeps each id in the graph unique and lookups unambiguous.
            if (_graph.FindParameter(parameter.Id) >= 0)
            {
                ThrowAt(_where, item, "parameter \"" + parameter.Name + "\" is listed twice");
            }
            _graph.EditParameters().push_back(std::move(parameter));
        }
    }

    void ReadLayer(const CJson& json)
    {
        SAnimatorLayer layer;
        // Counts the layers already stored, so an unnamed first layer is "Layer 0" and an unnamed
        // third one "Layer 2".
        layer.Name = json.GetString("name", "Layer " + std::to_string(_graph.Layers().size()));
        layer.Weight = static_cast<float>(json.GetNumber("weight", 1));
        if (const CJson* mask = json.Find("mask"))
        {
            for (const auto& path : mask->AsArray())
            {
                layer.Mask.push_back(path.AsString());
            }
        }
        const CJson* states = json.Find("states");
        if (!states || !states->IsArray() || states->Size() == 0)
        {
            ThrowAt(_where, json, "a layer needs states");
        }
        // Names first, so that transitions may lead to states listed after them.
        for (const auto& item : states->AsArray())
        {
            SAnimatorState state;
            state.Name = RequireText(item, "name", _where);
            state.Id = CAnimatorGraph::StringToHash(state.Name);
            for (const auto& other : layer.States)
            {
                if (other.Id == state.Id)
                {
                    ThrowAt(_where, item, "state \"" + state.Name + "\" is listed twice");
                }
            }
            layer.States.push_back(std::move(state));
        }
        // Every item above added exactly one state, so index i means the same state in both lists.
        // The vector no longer grows, which keeps the reference handed to ReadState valid.
        for (std::size_t i = 0; i < layer.States.size(); ++i)
        {
            ReadState(layer, layer.States[i], states->At(i));
        }
        // The first listed state is the starting one unless "default" names another.
        layer.DefaultState = 0;
        if (const CJson* initial = json.Find("default"))
        {
            layer.DefaultState = StateIndex(layer, initial->AsString(), json);
        }
        if (const CJson* any = json.Find("anyState"))
        {
            for (const auto& item : any->AsArray())
            {
                layer.AnyState.push_back(ReadTransition(layer, item));
            }
        }
        // Stored only once fully read, so until then the graph's layer count leaves this layer
        // out.
        _graph.EditLayers().push_back(std::move(layer));
    }

private:
    // The index is a position in this layer's States, so a transition can lead only to a state of
    // its own layer, and the states must keep their order once transitions are read.
    int StateIndex(const SAnimatorLayer& layer, const std::string& name, const CJson& at) const
    {
        int id = CAnimatorGraph::StringToHash(name);
        for (std::size_t i = 0; i < layer.States.size(); ++i)
        {
            if (layer.States[i].Id == id)
            {
                return static_cast<int>(i);
            }
        }
        ThrowAt(_where, at, "no state \"" + name + "\" in layer " + layer.Name);
    }

    int ParameterIndex(const std::string& name, const CJson& at) const
    {
        int index = _graph.FindParameter(name);
        if (index < 0)
        {
            ThrowAt(_where, at, "no parameter \"" + name + "\"");
        }
        return index;
    }

    // The state is itself an element of the layer's States, so nothing here may add or remove
    // states. Of the other states only names and ids can be relied on, since later ones are still
    // unread. A state with neither clip nor blend is accepted and adds nothing to the pose.
    void ReadState(const SAnimatorLayer& layer, SAnimatorState& state, const CJson& json)
    {
        state.Speed = static_cast<float>(json.GetNumber("speed", 1));
        if (const CJson* speed = json.Find("speedParameter"))
        {
            state.SpeedParameter = ParameterIndex(speed->AsString(), json);
            // Checked at load because the index alone no longer tells the parameter's type;
            // BlendWeights, for one, reads the float values directly by index.
            if (_graph.Parameters()[static_cast<std::size_t>(state.SpeedParameter)].Type != EAnimatorParameterType::Float)
            {
                ThrowAt(_where, json, "a speed parameter is a float");
            }
        }
        if (const CJson* clip = json.Find("clip"))
        {
            state.Clip = ReadClip(*clip, json, _where, _clips);
        }
        if (const CJson* blend = json.Find("blend"))
        {
            if (state.Clip)
            {
                ThrowAt(_where, json, "a state has a clip or a blend, not both");
            }
            state.BlendParameter = ParameterIndex(RequireText(*blend, "parameter", _where), *blend);
            if (_graph.Parameters()[static_cast<std::size_t>(state.BlendParameter)].Type != EAnimatorParameterType::Float)
            {
                ThrowAt(_where, *blend, "a blend parameter is a float");
            }
            const CJson* motions = blend->Find("motions");
            if (!motions || !motions->IsArray() || motions->Size() == 0)
            {
                ThrowAt(_where, *blend, "a blend needs motions");
            }
            for (const auto& motion : motions->AsArray())
            {
                const CJson* clip = motion.Find("clip");
                if (!clip)
                {
                    ThrowAt(_where, motion, "a motion needs a clip");
                }
                state.Blend.push_back(
                    SBlendMotion{ReadClip(*clip, motion, _where, _clips), static_cast<float>(motion.GetNumber("threshold", 0))});
            }
            // BlendWeights takes the first and last motions as the ends of the range and searches
            // between neighbours, so it needs ascending thresholds. A stable sort keeps motions
            // with equal thresholds in their authored order.
            StableSort(state.Blend, [](const SBlendMotion& a, const SBlendMotion& b) { return a.Threshold < b.Threshold; });
        }
        if (const CJson* transitions = json.Find("transitions"))
        {
            for (const auto& item : transitions->AsArray())
            {
                state.Transitions.push_back(ReadTransition(layer, item));
            }
        }
        if (const CJson* behaviours = json.Find("behaviours"))
        {
            for (const auto& item : behaviours->AsArray())
            {
                const std::string& type = RequireText(item, "type", _where);
                const auto* entry = CAnimatorBehaviourRegistry::Find(type);
                if (!entry)
                {
                    ThrowAt(_where, item, "unknown state behaviour \"" + type + "\"");
                }
                CJson fields = item.Contains("fields") ? item.At("fields") : CJson();
                // Read once here, so that a bad field fails when the graph loads rather than when a state is entered.
                CAnimatorBehaviourRegistry::Create(*entry, fields, _where);
                // The trial instance is already gone; only the entry and the authored values are
                // kept, to make further instances from. The entry points into the registry's
                // vector, so registration has to be finished before graphs load.
                state.Behaviours.push_back(SAnimatorBehaviourInfo{entry, std::move(fields)});
            }
        }
    }

    // A bare string is shorthand for an If condition on that parameter; a map may also give a mode
    // and threshold.
    SAnimatorCondition ReadCondition(const CJson& json) const
    {
        SAnimatorCondition condition;
        if (json.IsString())
        {
            condition.Parameter = ParameterIndex(json.AsString(), json);
            condition.Mode = EConditionMode::If;
        }
        else
        {
            condition.Parameter = ParameterIndex(RequireText(json, "parameter", _where), json);
            auto mode = ParseName<EConditionMode>(json.GetString("mode", "If"));
            if (!mode)
            {
                ThrowAt(_where, json, "a condition's mode is If, IfNot, Greater, Less, Equals or NotEqual");
            }
            condition.Mode = *mode;
            condition.Threshold = static_cast<float>(json.GetNumber("threshold", 0));
        }
        auto type = _graph.Parameters()[static_cast<std::size_t>(condition.Parameter)].Type;
        bool flag = type == EAnimatorParameterType::Bool || type == EAnimatorParameterType::Trigger;
        bool flagMode = condition.Mode == EConditionMode::If || condition.Mode == EConditionMode::IfNot;
        // Bools accept If and IfNot, triggers only If, and floats and ints only the four
        // comparisons. The string shorthand therefore fails for a number: flag is false while
        // flagMode is true.
        if (flag != flagMode || (type == EAnimatorParameterType::Trigger && condition.Mode != EConditionMode::If))
        {
            ThrowAt(_where, json, "the condition's mode does not fit its parameter");
        }
        return condition;
    }

    SAnimatorTransition ReadTransition(const SAnimatorLayer& layer, const CJson& json) const
    {
        SAnimatorTransition transition;
        transition.Destination = StateIndex(layer, RequireText(json, "to", _where), json);
        // An explicit null counts as no exit time. The separate flag lets an exit time of 0 differ
        // from none.
        if (const CJson* exit = json.Find("exitTime"); exit && !exit->IsNull())
        {
            transition.HasExitTime = true;
            transition.ExitTime = exit->AsFloat();
        }
        transition.Duration = static_cast<float>(json.GetNumber("duration", 0));
        transition.Offset = static_cast<float>(json.GetNumber("offset", 0));
        transition.CanTransitionToSelf = json.GetBool("canTransitionToSelf", false);
        if (const CJson* conditions = json.Find("when"))
        {
            if (!conditions->IsArray())
            {
                ThrowAt(_where, json, "\"when\" is a list of conditions");
            }
            for (const auto& item : conditions->AsArray())
            {
                transition.Conditions.push_back(ReadCondition(item));
            }
        }
        // Without either, nothing would say when the transition may start. An empty "when" list
        // counts as no conditions.
        if (!transition.HasExitTime && transition.Conditions.empty())
        {
            ThrowAt(_where, json, "a transition needs conditions or an exit time");
        }
        return transition;
    }

    CAnimatorGraph& _graph;
    std::string_view _where;
    const CAnimatorGraph::CClipSource& _clips;
};

} // namespace

// The unsigned bits are returned as an int, so an id may well be negative; a negative value means
// "not found" only for the indices the Find methods return.
int CAnimatorGraph::StringToHash(std::string_view name)
{
    // FNV-1a: stable across runs and machines.
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        // The cast matters for bytes above 127: where char is signed they would widen to negative
        // values and flip the upper bits, giving different ids on different platforms.
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps modulo 2^32 by definition, and the hash depends on that.
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Returns a position in Parameters, or -1 when no parameter has the id.
int CAnimatorGraph::FindParameter(int id) const
{
    for (std::size_t i = 0; i < _parameters.size(); ++i)
    {
        if (_parameters[i].Id == id)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CAnimatorGraph::FindParameter(std::string_view name) const
{
    return FindParameter(StringToHash(name));
}

// A layer out of range gives -1 just like an unknown state, so callers need not check the layer
// first.
int CAnimatorGraph::FindState(int layer, int stateId) const
{
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size())
    {
        return -1;
    }
    const auto& states = _layers[static_cast<std::size_t>(layer)].States;
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].Id == stateId)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<CAnimatorGraph> CAnimatorGraph::FromJson(const CJson& json, std::string_view where, const CClipSource& clips)
{
    if (!json.IsObject())
    {
        ThrowAt(where, json, "a graph is a map");
    }
    auto graph = std::make_shared<CAnimatorGraph>();
    CGraphReader reader(*graph, where, clips);
    try
    {
        // Parameters are optional, since a graph driven by exit times alone needs none, but at
        // least one layer is required.
        if (const CJson* parameters = json.Find("parameters"))
        {
            reader.ReadParameters(*parameters);
        }
        const CJson* layers = json.Find("layers");
        if (!layers || !layers->IsArray() || layers->Size() == 0)
        {
            ThrowAt(where, json, "a graph needs layers");
        }
        for (const auto& layer : layers->AsArray())
        {
            reader.ReadLayer(layer);
        }
    }
    catch (const CCastError& error)
    {
        // Wrong value types and out-of-range lookups are rethrown as content errors with the
        // graph's location in front, so callers need not handle these lower-level exceptions.
        throw CContentError(std::string(where) + ": " + error.what());
    }
    catch (const std::out_of_range& error)
    {
        throw CContentError(std::string(where) + ": " + error.what());
    }
    return graph;
}

} // namespace Platform
