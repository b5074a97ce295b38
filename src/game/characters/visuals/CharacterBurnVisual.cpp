/*
 * Puts timed fire effects on a character's body parts and remembers them so they can be ended
 * early. Both ways of starting a burn look parts up in the model given to Setup and meet in
 * SpawnBurnVfx, which takes an effect from the collection, parents it to the part and records it.
 * OnReturnToPool ends those still running, so no fire follows the character into its next use.
 */
#include "game/characters/visuals/CharacterBurnVisual.h"

#include "platform/scene/Object.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/characters/CharacterBodyPartCollection.h"
#include "game/characters/CharacterModel.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxCollection.h"

namespace Morvik
{

namespace
{
/// The flames stop emitting a little before the effect ends, so they die down instead of vanishing.
constexpr float FlameFadeTime = 0.2f;
} // namespace

void CCharacterBurnVisual::Setup(CVfxCollection& vfxCollection, CCharacterModel& characterModel)
{
    _vfxCollection = &vfxCollection;
    _characterModel = &characterModel;
}

void CCharacterBurnVisual::StartBurnAtHitPoint(ServerData::EBodyPart bodyPart, Platform::vec3 hitPoint, float duration)
{
    if (_characterModel && _characterModel->BodyPartsCollection().HasBodyPart(bodyPart))
    {
        SpawnBurnVfx(_characterModel->BodyPartsCollection().GetBodyPart(bodyPart).Object(), hitPoint, duration);
    }
}

void CCharacterBurnVisual::StartWholeBodyBurn(float duration)
{
    if (!_characterModel)
    {
        return;
    }
    auto& parts = _characterModel->BodyPartsCollection();
    for (auto part : WholeBodyBurnParts)
    {
        if (parts.HasBodyPart(part))
        {
            Platform::CObject& zone = parts.GetBodyPart(part).Object();
            SpawnBurnVfx(zone, zone.Transform().Position(), duration);
        }
    }
}

void CCharacterBurnVisual::SpawnBurnVfx(Platform::CObject& parent, Platform::vec3 position, float duration)
{
    if (!_vfxCollection)
    {
        return;
    }
    auto& burn = _vfxCollection->Get<CTimedVisual>(EVfxId::CharacterBurn);
    // A burn of 3 seconds gets 2.8 as its first time and 3 as its full length.
    burn.Setup(*_vfxCollection, duration - FlameFadeTime, duration);
    burn.SetParent(parent.Transform());
    burn.SetPositionAndRotation(position, Platform::quat(1, 0, 0, 0));
    _activeVfxBurns.emplace_back(burn);
}

void CCharacterBurnVisual::OnReturnToPool()
{
    for (auto& burn : _activeVfxBurns)
    {
        // An effect may have finished or gone away since it was recorded, so the reference and its
        // active state are both checked.
        if (CTimedVisual* visual = burn.Get(); visual && visual->IsActive())
        {
            visual->Return();
        }
    }
    _activeVfxBurns.clear();
}

} // namespace Morvik
