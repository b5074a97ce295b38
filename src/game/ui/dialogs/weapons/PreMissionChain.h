#pragma once

#include "game/messages/ui/DialogSignals.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CLuckyWheelMenuTrigger;
class CSubscriptionTryGunMenuTriggerController;
class CTryOfferGunMenuTriggerController;
class CUser;

/// The last steps before a mission that a weapon dialog starts: an offer that opens its menu takes over and starts
/// the mission from there; otherwise the mission loads with the rifle in the player's hands.
class CPreMissionChain
{
public:
    CPreMissionChain(CSubscriptionTryGunMenuTriggerController& subscriptionTryGun, CTryOfferGunMenuTriggerController& tryOfferGun,
                     CLuckyWheelMenuTrigger& luckyWheel, OrvaneEngine::IEventBus& eventBus, CUser& user)
        : _subscriptionTryGun(subscriptionTryGun), _tryOfferGun(tryOfferGun), _luckyWheel(luckyWheel), _eventBus(eventBus), _user(user)
    {
    }

    void Run(const SMissionPlayData& playData) const;

private:
    CSubscriptionTryGunMenuTriggerController& _subscriptionTryGun;
    CTryOfferGunMenuTriggerController& _tryOfferGun;
    CLuckyWheelMenuTrigger& _luckyWheel;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
};

} // namespace Morvik
