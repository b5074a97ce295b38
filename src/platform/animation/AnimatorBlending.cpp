// Blending: the weights of a blend's motions, sampling each playing state, and mixing layers into the pose.

#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{

// The vector keeps w last while glm's constructor takes it first. Weighted sums of rotations are
// not unit length, so the result is normalised; a length of 1e-6 or less gives identity instead of
// dividing by almost zero.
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

// Shares a weight of 1 between the one or two motions whose thresholds surround the blend
// parameter. It relies on the motions being sorted by threshold, as the graph reader leaves them,
// and on the caller's vector having a slot for each motion; spare slots are zeroed.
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
    // Negated so that a NaN parameter also ends here, on the first motion, instead of matching no
    // case and leaving every weight at zero.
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
            // With thresholds 0, 2 and 6 and a value of 3, the pair 2 and 6 matches: share is
            // 0.25, so the weights are 0, 0.75 and 0.25.
            float share = high > low ? (value - low) / (high - low) : 1.0f;
            weights[i] = 1.0f - share;
            weights[i + 1] = share;
            return;
        }
    }
}

// Adds one playing state's samples to the bindings' Sum and Weight, leaving Result alone.
// EvaluatePose clears both before each layer and calls this once, or twice during a transition.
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
        // A plain state is treated as a blend of one motion, so the loop below serves both kinds.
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
        // Normalized time counts passes: a looping clip at 2.25 samples a quarter of the way in,
        // and at -0.25 three quarters in. Other clips hold their first or last pose.
        float within = clip->IsLooping() ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0f, 1.0f);
        float time = within * clip->Length();
        const auto& tracks = clip->Tracks();
        const auto& bindings = runtime.Tracks[m];
        for (std::size_t t = 0; t < tracks.size(); ++t)
        {
            // A negative index marks a track with nothing bound to it.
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
                // A quaternion and its negative are the same rotation, but summing opposite signs
                // would cancel them. Each sample is turned to the side of the sum so far or, for
                // the first sample, of the pose from the layers below.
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
            // Grows only for tracks a clip really has. If just one of two evenly mixed clips
            // animates this property, the weight ends at 0.5 and EvaluatePose fills the rest from
            // below.
            binding.Weight += share;
        }
    }
}

// Builds the pose in Result from the bottom layer up, and writes it to the nodes only after the
// last layer, so they never receive a half-mixed value.
void CAnimator::EvaluatePose()
{
    for (auto& binding : _bindings)
    {
        // Starting from rest returns a property that no state animates any longer to its rest
        // value, instead of keeping last frame's.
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
        // The base layer applies in full: its authored weight and its mask are both ignored.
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
            // Puts both rotations on the same side before the addition and slerp below, for the
            // same reason as in SamplePlayback.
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
                // For example, a sample of 5 at share 0.4 gives a Sum of 2; over a value of 10
                // below, that makes 2 + 10 * 0.6 = 8, and a layer weight of 0.5 results in 9.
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
                // An exception from the sink is logged here, so the remaining bindings still get
                // their values.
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

} // namespace Platform
