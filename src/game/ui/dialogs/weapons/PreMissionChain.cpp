/*
 * Gives three offers the chance to open a menu and otherwise loads the mission itself. Without a
 * chapter or a mission it does nothing.
 */
#include "game/ui/dialogs/weapons/PreMissionChain.h"

#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"
#include "game/ui/popups/SubscriptionTryGunMenuTriggerController.h"
#include "game/ui/popups/TryOfferGunMenuTriggerController.h"

namespace Morvik
{

void CPreMissionChain::Run(const SMissionPlayData& playData) const
{
    const auto& [chapter, mission] = playData;
    if (!chapter || !mission)
    {
        return;
    }
    // The order is the priority: the first offer that opens stops the test, so at most one menu
    // appears.
    if (_subscriptionTryGun.TryOpenMenu(*chapter, *mission) || _tryOfferGun.TryOpenMenu(*chapter, *mission) ||
        _luckyWheel.TryOpenMenu(*chapter, *mission))
    {
        return;
    }
    const auto& weapon = _user.Weapons().EquippedWeapon();
    // With no weapon equipped the mission still loads, with the id None and tier 1.
    _eventBus.ProcessTask(
        CLoadMissionTask(*chapter, *mission, weapon ? weapon->Id() : ServerData::EWeaponId::None, weapon ? weapon->Tier() : 1, false));
}

} // namespace Morvik
