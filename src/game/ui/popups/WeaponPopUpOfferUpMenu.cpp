#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "game/input/InputLock.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponPopUpOfferUpMenu);

void CWeaponPopUpOfferUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                     OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                     OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                     COfferAnalytics& offerAnalytics, CUserOffers& userOffers)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _offerAnalytics = &offerAnalytics;
    _userOffers = &userOffers;
}

EInputLockLayer CWeaponPopUpOfferUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CWeaponPopUpOfferUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _closeButton->SetAction([this] { CloseThisMenu(); });
    _originalTablePosition = _tableContent->Object().Transform().Position();
}

COfferRemainingTimer* CWeaponPopUpOfferUpMenu::Timer() const
{
    if (auto* own = _remainingTimer.Get())
    {
        return own;
    }
    return _storeOffer->RemainingTimer();
}

void CWeaponPopUpOfferUpMenu::Setup(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    _isSetUp = _offer != nullptr;
    if (!_offer)
    {
        return;
    }
    _storeOffer->SetOffer(_offer);
    _offerAnalytics->OnShowPopUpOffer(*_offer);
    if (auto* timer = Timer())
    {
        timer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(_offer));
    }
    _storeOffer->SetPurchasedAction([this] { CloseThisMenu(); });
}

std::shared_ptr<IOffer> CWeaponPopUpOfferUpMenu::FindWeaponOffer() const
{
    const CUserOfferInfo info = CUserOfferInfoProvider::GetInfo();
    for (auto& offer : _userOffers->GetOffersByTag(ServerData::EOfferTag::WeaponOffer))
    {
        if (offer->IsValidForShop(info))
        {
            return offer;
        }
    }
    return nullptr;
}

void CWeaponPopUpOfferUpMenu::OnMenuOpenStart()
{
    if (!_isSetUp)
    {
        Setup(FindWeaponOffer());
    }
    // Each opening is set up again; one by the menu's id alone finds its own offer.
    _isSetUp = false;
    CMorvikMenuCore::OnMenuOpenStart();
    if (!_offer)
    {
        // Nothing to sell: the card's buy button has no offer to take.
        CloseThisMenu();
        return;
    }
    if (auto* timer = Timer())
    {
        timer->StartCountdown();
    }
    Platform::CTransform& table = _tableContent->Object().Transform();
    table.SetPosition(_originalTablePosition);
    table.SetLocalScale(Platform::vec3(1));
    _tableContent->CanvasGroup().SetAlpha(1);
}

void CWeaponPopUpOfferUpMenu::OnMenuCloseEnd()
{
    if (auto* timer = Timer())
    {
        timer->StopCountdown();
    }
    CMorvikMenuCore::OnMenuCloseEnd();
}

} // namespace Morvik
