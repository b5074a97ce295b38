/*
 * Delivers one impact in a fixed order: the impact signal, the damage, the surface flame, then the
 * alert. The order matters because the damage step may destroy the object struck. What later steps
 * need from that object is therefore read before the hit or checked again after it.
 */
#include "game/bullets/HitHandler.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/events/EventBus.h"
#include "data/values/IBonusValue.h"
#include "game/bullets/BaseBullet.h"
#include "game/bullets/PerkImpactVfxHandler.h"
#include "game/bullets/ShootImpactInfo.h"
#include "game/hits/HitInfo.h"
#include "game/hits/ICharacterBodyPart.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "game/world/player/PlayerRotation.h"

namespace Morvik
{

CHitHandler::CHitHandler(CMissionTargetCollection& missionTargetCollection, CPerkImpactVfxHandler& perkImpactVfxHandler,
                         CPlayerRotation& playerRotation, OrvaneEngine::IEventBus& eventBus)
    : _missionTargetCollection(missionTargetCollection),
      _perkImpactVfxHandler(perkImpactVfxHandler),
      _playerRotation(playerRotation),
      _eventBus(eventBus)
{
}

void CHitHandler::ProcessHit(const SShootImpactInfo& impactInfo, CBaseBullet& bullet)
{
    // A missing or dead target drops the whole impact, with no signal and no alert.
    if (!impactInfo.IsValid())
    {
        return;
    }
    // The impact is a copy: the hit below may kill, start the next wave and reuse whatever the caller walks.
    const SShootImpactInfo impact = impactInfo;
    IImpactable& impactable = *impact.Impactable;
    _eventBus.Send(CHitImpactSignal(impact.HitPoint, impact.HitNormal, impactable.ImpactId(), impactable.ImpactScale(),
                                    Platform::CRef<Platform::CObject>(&impactable.Transform().Object())));
    // Asked before the hit, since the alert rule below needs the answer when the object may
    // already be gone.
    const bool isCharacter = dynamic_cast<ICharacterBodyPart*>(&impactable) != nullptr;
    if (auto* damageable = dynamic_cast<IImpactDamageable*>(&impactable))
    {
        CHitInfo hitInfo(impact.Damage, impact.RagdollForce, &bullet, EDamageSourceType::Player, impact.HitPoint, impact.HitDirection,
                         _playerRotation.Position().Position(), impact.HitDistance, bullet.CreateActiveEffects(), &bullet);
        damageable->Hit(hitInfo);
    }
    // The copied reference is tested again because the hit may have destroyed its target, and the
    // flame would be attached to it.
    if (impact.IsValid())
    {
        _perkImpactVfxHandler.TryShowSurfaceFire(impact, bullet);
    }
    // A silenced shot alerts only when it strikes a character.
    if (bullet.HasBonus(ServerData::EBonusValueId::Silencer) && !isCharacter)
    {
        // A silenced round into a wall ends here; the same round into a character still alerts
        // targets within 3 units.
        return;
    }
    TryAlertAgents(impact.HitPoint);
}

void CHitHandler::TryAlertAgents(Platform::vec3 hitPoint)
{
    for (IAlertable* target : _missionTargetCollection.GetTargetsAliveInRange(hitPoint, HitAlertRange))
    {
        target->Alerter().TryAlert();
    }
}

} // namespace Morvik
