#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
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

class CGameModeHudManager;
class CWeaponTrayIcon;

/// Offers a rifle for sale over the main menu, on the store's own weapon offer card: the rifle, its tiers, its
/// currencies, the struck-through price and the countdown. Bought, the rifle flies to the armory tab and the menu
/// closes; closed, the table shrinks into the rifle's icon under the map's tray bar, which pulses to take it, so the
/// player sees where the offer waits.
class CWeaponPopUpOfferUpMenu final : public CMorvikMenu<CWeaponPopUpOfferUpMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, COfferAnalytics& offerAnalytics, CUserOffers& userOffers,
                CGameModeHudManager& gameModeHudManager);

    static constexpr float FlyDelay = 0.15f;
    static constexpr float FlyFadeAlpha = 0.5f;
    static constexpr float FlyFadeDuration = 0.15f;
    static constexpr float FlyDuration = 0.3f;
    static constexpr float FlyScale = 0.1f;
    static constexpr float IconPulseScale = 1.2f;
    static constexpr float IconPulseDelay = 0.28f;
    static constexpr float IconPulseDuration = 0.2f;
    static constexpr int IconPulseLoops = 4;
    static constexpr float CloseAfterFlight = 0.3f;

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
    /// The close button's press: into the rifle's tray icon when the map shows one, else at once.
    void CloseMenu() { CloseInto(FindTrayIcon()); }
    /// Closes, shrinking the table into that icon; without one at once. A second call while it flies does nothing.
    void CloseInto(CWeaponTrayIcon* icon);
    /// The map's icon of the card's rifle, or null.
    CWeaponTrayIcon* FindTrayIcon() const;

private:
    COfferRemainingTimer* Timer() const;
    std::shared_ptr<IOffer> FindWeaponOffer() const;
    Platform::CTask<> FlyIntoTrayIcon(Platform::CRef<CWeaponTrayIcon> icon);

    Platform::CRef<CMonoPanel> _tableContent;
    Platform::CRef<CWeaponStoreOffer> _storeOffer;
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::COptionalRef<COfferRemainingTimer> _remainingTimer;

    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    Platform::CServiceRef<CUserOffers> _userOffers;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    std::shared_ptr<IOffer> _offer;
    Platform::vec3 _originalTablePosition{0, 0, 0};
    bool _isSetUp = false;
    bool _closing = false;

    AUTHORED_FIELDS_EXTEND(CWeaponPopUpOfferUpMenu, CMorvikMenuCore, _tableContent, _storeOffer, _closeButton, _remainingTimer)
};

} // namespace Morvik
