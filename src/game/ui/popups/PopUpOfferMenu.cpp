/*
 * Presents a single offer and reports its life: Set stores it, reports it to the analytics and
 * arms the buy button, and the end of closing sends it out in a signal. Buying and missing out
 * both end in CloseThisMenu, so either way the same signal follows. Inject must precede Set for
 * the show to be reported.
 */
#include "game/ui/popups/PopUpOfferMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/values/EEntityModificationSource.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"

namespace Morvik
{

EInputLockLayer CPopUpOfferMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CPopUpOfferMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             COfferAnalytics* offerAnalytics)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _offerAnalytics = offerAnalytics;
}

void CPopUpOfferMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    if (_missOutButton)
    {
        _missOutButton->SetAction([this] { CloseThisMenu(); });
    }
}

void CPopUpOfferMenu::Set(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    // A null offer is stored, but neither reported as shown nor given to the button.
    if (!_offer)
    {
        return;
    }
    if (_offerAnalytics)
    {
        _offerAnalytics->OnShowPopUpOffer(*_offer);
    }
    if (_buyButton)
    {
        _buyButton->SetOffer(_offer, {}, ServerData::EEntityModificationSource::OfferReward, EGotoDataSource::None);
        // Set again with each offer, so the pop-up closes itself once the purchase succeeds.
        _buyButton->SetSuccessAction([this] { CloseThisMenu(); });
    }
}

void CPopUpOfferMenu::OnMenuCloseEnd()
{
    // Carries the offer so that the listener can start its cool-down from the moment of closing.
    Bus().Send(CPopUpOfferMenuClosedSignal(_offer));
    CMorvikMenuCore::OnMenuCloseEnd();
}

REGISTER_COMPONENT(CPopUpOfferMenu);

} // namespace Morvik
