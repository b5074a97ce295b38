#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/characters/visuals/CharacterRenderers.h"

namespace Morvik
{

class CCharacterModel;
class CCharacterRenderers;
class CHitInfo;
class CMaterialHitReactionPreset;

/// Flashes a character's materials when a damage source with a hit-reaction look strikes it.
class CCharacterMaterialHitReactionVisual final
{
public:
    void Setup(CCharacterModel& characterModel);
    void Setup(CCharacterRenderers& renderers) { _characterRenderers = &renderers; }
    void ReactToHit(const CHitInfo& hitInfo);
    void PlayHitReaction(const CMaterialHitReactionPreset& hitReaction);

private:
    Platform::CRef<CCharacterRenderers> _characterRenderers;
};

} // namespace Morvik
