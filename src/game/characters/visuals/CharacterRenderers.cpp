/*
 * Changes the look of a character's renderers through their instance values, either at once for a
 * fade or over time for a tint and rim change. Each group stores its initial look when the
 * character leaves the pool, and that stored look is the goal whenever a tween has to lead back.
 * BuildStateSequence gathers the tweens of the groups into one sequence, which a caller can play
 * directly or nest in a longer one. Sequences carry this component as their target, and
 * KillRunningTweens relies on that to stop them.
 */
#include "game/characters/visuals/CharacterRenderers.h"

#include "platform/content/Template.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

namespace
{
// How the authored material values read in this renderer: the base colour is the instance tint, the rim amount its
// rim strength and the rim contrast its rim power; a fade below 1 draws the renderer blended.
Platform::SMaterialInstance& InstanceOf(Platform::CMeshRenderer& renderer)
{
    return renderer.Instance();
}
} // namespace

// The first renderer that still exists speaks for its whole group, so the group's renderers should
// start out alike. With no live renderer the stored state is left as it was.
void CCharacterRenderers::CRendererGroup::Initialize()
{
    for (const auto& renderer : _renderers)
    {
        if (Platform::CMeshRenderer* first = renderer.Get())
        {
            const Platform::SMaterialInstance& look = InstanceOf(*first);
            _initialState = CMaterialStatePreset(look._tint, look._rimStrength, look._rimPower, Platform::vec4(look._rimColor, 1));
            return;
        }
    }
}

void CCharacterRenderers::CRendererGroup::EnableTransparency()
{
    _isTransparencyEnabled = true;
}

// The flag lets a group that never faded skip the walk over its renderers; otherwise every live
// one goes back to a fade of 1, fully opaque.
void CCharacterRenderers::CRendererGroup::DisableTransparency()
{
    if (!_isTransparencyEnabled)
    {
        return;
    }
    _isTransparencyEnabled = false;
    for (const auto& renderer : _renderers)
    {
        if (Platform::CMeshRenderer* meshRenderer = renderer.Get())
        {
            InstanceOf(*meshRenderer)._fade = 1;
        }
    }
}

// Transparency is switched on by the first call, whatever the value. An alpha of 1 therefore still
// counts as transparent until DisableTransparency clears the flag.
void CCharacterRenderers::CRendererGroup::SetAlpha(float alpha)
{
    if (!_isTransparencyEnabled)
    {
        EnableTransparency();
    }
    for (const auto& renderer : _renderers)
    {
        if (Platform::CMeshRenderer* meshRenderer = renderer.Get())
        {
            InstanceOf(*meshRenderer)._fade = alpha;
        }
    }
}

// Adds one tween per live renderer, each with its own starting look, so renderers that differ at
// the start still arrive at the preset together.
void CCharacterRenderers::CRendererGroup::AddTweenToStateToSequence(const CMaterialStatePreset& preset, Platform::CSequence& sequence,
                                                                    Platform::CLifetimeOwner& owner, float duration, Platform::EEase ease)
{
    for (const auto& renderer : _renderers)
    {
        // The callback keeps its own reference and tests it at each step, because the renderer can
        // go away while the tween runs.
        Platform::CRef<Platform::CMeshRenderer> target = renderer;
        if (!target)
        {
            continue;
        }
        struct SFrom
        {
            bool Captured = false;
            Platform::vec3 Tint{1};
            float Rim = 0;
            float Contrast = 0;
            Platform::vec3 RimColor{1};
        };
        // The start sits in shared storage because it is filled in on the first step and must
        // still be there on later ones, even if the callback has been copied.
        auto from = std::make_shared<SFrom>();
        // The start is read when the tween first runs, so a reaction starts from whatever look the renderer has then.
        // Colours change red, green and blue only, so a fading character keeps the alpha of its fade.
        auto tween =
            Platform::TweenFloat(owner, 0.0f, 1.0f, duration,
                                 [target, from, preset](float t)
                                 {
                                     if (!target)
                                     {
                                         return;
                                     }
                                     auto& value = InstanceOf(*target);
                                     if (!from->Captured)
                                     {
                                         *from = {true, Platform::vec3(value._tint), value._rimStrength, value._rimPower, value._rimColor};
                                     }
                                     // Halfway through, at t = 0.5, a red of 0.2 heading for 1
                                     // reads 0.6, while the alpha is written back unchanged.
                                     value._tint =
                                         Platform::vec4(glm::mix(from->Tint, Platform::vec3(preset.TintColor()), t), value._tint.a);
                                     value._rimStrength = from->Rim + (preset.RimAmount() - from->Rim) * t;
                                     value._rimPower = from->Contrast + (preset.RimContrast() - from->Contrast) * t;
                                     value._rimColor = glm::mix(from->RimColor, Platform::vec3(preset.RimColor()), t);
                                 });
        tween.SetEase(ease);
        // Inserting at time 0 makes the renderers change side by side; appending would run them
        // one after another.
        sequence.Insert(0, tween);
    }
    // For a look without a rim, the strength is set to exactly 0 once the tweens are over,
    // whatever rim amount the preset holds. The callback takes a copy of the list, so it does not
    // depend on the group still being there.
    if (!preset.HasRim())
    {
        std::vector<Platform::CRef<Platform::CMeshRenderer>> renderers = _renderers;
        sequence.AppendCallback(
            [renderers]
            {
                for (const auto& renderer : renderers)
                {
                    if (renderer)
                    {
                        InstanceOf(*renderer)._rimStrength = 0;
                    }
                }
            });
    }
}

void CCharacterRenderers::CRendererGroup::AddTweenToInitialStateToSequence(float duration, Platform::CSequence& sequence,
                                                                           Platform::CLifetimeOwner& owner, Platform::EEase ease)
{
    AddTweenToStateToSequence(_initialState, sequence, owner, duration, ease);
}

void CCharacterRenderers::OnGetFromPool()
{
    for (auto& group : _rendererGroups)
    {
        group.Initialize();
    }
}

void CCharacterRenderers::OnReturnToPool()
{
    for (auto& group : _rendererGroups)
    {
        group.DisableTransparency();
    }
}

void CCharacterRenderers::SetAlpha(float alpha)
{
    for (auto& group : _rendererGroups)
    {
        group.SetAlpha(alpha);
    }
}

// A null preset sends each group to its own initial state, so groups with different looks each get
// theirs back. The sequence is returned unplayed so that PlayHitReaction can put it between other
// steps.
Platform::CSequence CCharacterRenderers::BuildStateSequence(const CMaterialStatePreset* preset, float duration, Platform::EEase ease)
{
    Platform::CSequence sequence = Platform::MakeSequence(*this);
    sequence.SetTarget(this);
    for (auto& group : _rendererGroups)
    {
        if (preset)
        {
            group.AddTweenToStateToSequence(*preset, sequence, *this, duration, ease);
        }
        else
        {
            group.AddTweenToInitialStateToSequence(duration, sequence, *this, ease);
        }
    }
    return sequence;
}

// Running tweens are not stopped here, so call KillRunningTweens first if an earlier one could
// still be writing the same values.
Platform::CTween CCharacterRenderers::TweenToState(const CMaterialStatePreset& preset, float duration, Platform::EEase ease)
{
    Platform::CSequence sequence = BuildStateSequence(&preset, duration, ease);
    sequence.Play();
    return sequence;
}

Platform::CTween CCharacterRenderers::TweenToInitialState(float duration, Platform::EEase ease)
{
    Platform::CSequence sequence = BuildStateSequence(nullptr, duration, ease);
    sequence.Play();
    return sequence;
}

void CCharacterRenderers::KillRunningTweens()
{
    // The runner is only asked for when one exists, which lets this be called without a current
    // runner.
    if (Platform::CTweenRunner::HasCurrent())
    {
        Platform::CTweenRunner::Current().KillTweensOf(this);
    }
}

REGISTER_COMPONENT(CCharacterRenderers);

} // namespace Morvik
