/*
 * Forwards hits on one vehicle piece to the damage handler shared by the vehicle, and reports a
 * kill by the player on the event bus.
 */
#include "game/vehicles/transport/TransportPart.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/vehicles/transport/TransportDamageHandler.h"

namespace Morvik
{

void CTransportPart::SetDamageHandler(CTransportDamageHandler& damageHandler)
{
    _damageHandler = damageHandler;
}

Platform::SUniqueId CTransportPart::HitId() const
{
    // A part without a handler gives a default id.
    return _damageHandler ? _damageHandler->Id() : Platform::SUniqueId{};
}

bool CTransportPart::IsAboutToDie() const
{
    return _damageHandler && _damageHandler->IsAboutToDie();
}

void CTransportPart::Hit(const CHitInfo& hitInfo)
{
    // A parked model from the pool has no vehicle to count for.
    if (!_damageHandler)
    {
        return;
    }
    const EDamageSourceType source = hitInfo.DamageSourceType;
    // An armoured part lets only these two sources through, so it never reaches the player signal
    // below.
    const bool blast = source == EDamageSourceType::Explosion || source == EDamageSourceType::ExplosionAmmo;
    if (!_bulletCanHit && !blast)
    {
        return;
    }
    // Health is read before and after Destroy, so the signal goes out only for the hit that takes
    // it from above zero to zero or less, not for later hits on the wreck.
    const float before = _damageHandler->HealthPercent();
    _damageHandler->Destroy(source == EDamageSourceType::ExplosionAmmo, false);
    if (before > 0 && _damageHandler->HealthPercent() <= 0 && source == EDamageSourceType::Player && _eventBus)
    {
        _eventBus->Send(CVehicleExplodedByPlayerSignal());
    }
}

REGISTER_COMPONENT(CTransportPart);

} // namespace Morvik
