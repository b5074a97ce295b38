#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/WeaponStoreOffer.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace Morvik
{

class COfferAnalytics;
class CUserOffers;
class IOffer;

/// Offers a rifle for sale over the main menu, on the store's own weapon offer card: the rifle, its tiers, its
/// currencies, the struck-through price and the countdown. Bought, the rifle flies to the armory tab and the menu
/// closes.
// PENDING: the close that shrinks the table into the rifle's tray icon on the map comes with the map's weapon tray
// icons; until then the menu closes at once.
class CWeaponPopUpOfferUpMenu final : public CMorvikMenu<CWeaponPopUpOfferUpMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, COfferAnalytics& offerAnalytics, CUserOffers& userOffers);

    EMenuId MenuId() const override { return EMenuId::WeaponPopUpOfferMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Called before each opening with the weapon offer to show. An opening without it (by the menu's id alone) shows
    /// the player's own weapon offer, and closes again when there is none.
    void Setup(std::shared_ptr<IOffer> offer);
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    CWeaponStoreOffer& Card() const { return *_storeOffer; }

private:
    COfferRemainingTimer* Timer() const;
    std::shared_ptr<IOffer> FindWeaponOffer() const;

    Platform::CRef<CMonoPanel> _tableContent;
    Platform::CRef<CWeaponStoreOffer> _storeOffer;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::COptionalRef<COfferRemainingTimer> _remainingTimer;

    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    Platform::CServiceRef<CUserOffers> _userOffers;
    std::shared_ptr<IOffer> _offer;
    Platform::vec3 _originalTablePosition{0, 0, 0};
    bool _isSetUp = false;

    AUTHORED_FIELDS_EXTEND(CWeaponPopUpOfferUpMenu, CMorvikMenuCore, _tableContent, _storeOffer, _closeButton, _remainingTimer)
};

} // namespace Morvik
