#pragma once

#include "platform/core/lifetime/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CUser;
class ILazyStartupQueue;
struct CGameModeActivatedSignal;
struct COpenSubscriptionTryGunMenuSignal;
struct CPopUpOfferMenuClosedSignal;

/// Offers the subscription over the map once the player is back from a mission that the try-gun menu started, tried
/// rifle or not. Nothing of it is kept across a restart.
class CSubscriptionOfferMenuTrigger final : public Platform::CLifetimeOwner
{
public:
    /// The pop-up's place in the start-up queue: before the other main-menu pop-ups.
    static constexpr int PopUpPriority = 1;

    CSubscriptionOfferMenuTrigger(ILazyStartupQueue& lazyStartupQueue, Tessaro::IPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus,
                                  CUser& user);

    /// From the try-gun menu's opening until the offer's menu closes, so that the other main-menu pop-ups give way.
    bool IsSubscriptionOfferPopUpPending() const;

private:
    bool HasPremiumOffer() const;
    void OnTryGunMenuOpened(const COpenSubscriptionTryGunMenuSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnPopUpOfferMenuClosed(const CPopUpOfferMenuClosedSignal& signal);

    ILazyStartupQueue& _lazyStartupQueue;
    Tessaro::IPurchasing& _purchasing;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    bool _isOfferPopUpQueued = false;
    bool _isTryGunMission = false;
};

} // namespace Morvik
