/*
 * Plays a brief material change on a character when the source of a hit supplies a preset for it.
 * ReactToHit asks the source for the preset and hands it to PlayHitReaction, which chains a jump
 * to the preset look, a hold and an eased way back. Setup has to supply the renderers first, as a
 * reaction without them is dropped.
 */
#include "game/characters/visuals/CharacterMaterialHitReactionVisual.h"

#include "platform/tween/Tweens.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/visuals/CharacterRenderers.h"
#include "game/hits/HitInfo.h"
#include "game/hits/IImpactable.h"
#include "game/hits/MaterialStatePreset.h"

namespace Morvik
{

void CCharacterMaterialHitReactionVisual::Setup(CCharacterModel& characterModel)
{
    _characterRenderers = &characterModel.CharacterRenderers();
}

void CCharacterMaterialHitReactionVisual::ReactToHit(const CHitInfo& hitInfo)
{
    // The cast yields null both for a missing source and for one that offers no reaction.
    const auto* provider = dynamic_cast<const ICharacterMaterialHitReactionProvider*>(hitInfo.DamageSource);
    CMaterialHitReactionPreset preset;
    if (provider && provider->TryGetCharacterMaterialHitReaction(preset))
    {
        PlayHitReaction(preset);
    }
}

void CCharacterMaterialHitReactionVisual::PlayHitReaction(const CMaterialHitReactionPreset& hitReaction)
{
    if (!_characterRenderers)
    {
        return;
    }
    CCharacterRenderers& renderers = *_characterRenderers;
    // A new reaction starts from the look the last one left, instead of two sequences fighting over it.
    renderers.KillRunningTweens();
    Platform::CSequence reaction = Platform::MakeSequence(renderers);
    reaction.Append(renderers.BuildStateSequence(&hitReaction.MaterialState(), 0, Platform::EEase::Linear));
    reaction.AppendInterval(hitReaction.HoldDuration());
    reaction.Append(renderers.BuildStateSequence(nullptr, hitReaction.FadeOutDuration(), Platform::EEase::InOutQuad));
    // KillRunningTweens finds sequences by this target, so the next hit can stop this one.
    reaction.SetTarget(&renderers);
    reaction.Play();
}

} // namespace Morvik
