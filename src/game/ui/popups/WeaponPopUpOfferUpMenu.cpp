/*
 * Runs the rifle sale pop-up from setup to close. Setup binds an offer to the card, the timer and
 * the purchase action; OnMenuOpenStart uses that offer or looks one up, then starts the countdown
 * and particles, which OnMenuCloseEnd stops. The close button goes through FindTrayIcon and
 * CloseInto, which either closes at once or runs FlyIntoTrayIcon first. Two flags tie this
 * together: _isSetUp marks an offer prepared for the coming opening, and _closing keeps a second
 * close request from starting another flight.
 */
#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/input/InputLock.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/OfferInfo.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/MapTabContent.h"
#include "game/ui/tray/weaponoffers/WeaponOfferTrayIconsManager.h"
#include "game/ui/tray/weaponoffers/WeaponTrayIcon.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CWeaponPopUpOfferUpMenu);

void CWeaponPopUpOfferUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                     OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                     OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                     COfferAnalytics& offerAnalytics, CUserOffers& userOffers, CGameModeHudManager& gameModeHudManager)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _offerAnalytics = &offerAnalytics;
    _userOffers = &userOffers;
    _gameModeHudManager = &gameModeHudManager;
}

EInputLockLayer CWeaponPopUpOfferUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CWeaponPopUpOfferUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _closeButton->SetAction([this] { CloseMenu(); });
    // Taken before a flight can move the table; each opening with an offer puts the table back
    // here.
    _originalTablePosition = _tableContent->Object().Transform().Position();
}

// The menu's own timer wins over the card's. The result may be null, so callers check it before
// use.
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
    // A null offer leaves this false, so the next opening searches for one itself.
    _isSetUp = _offer != nullptr;
    if (!_offer)
    {
        return;
    }
    _storeOffer->SetOffer(_offer);
    _offerAnalytics->OnShowPopUpOffer(*_offer);
    if (auto* timer = Timer())
    {
        // The cast gives null for an offer that is not a CDynamicOffer, and the timer is then
        // handed null.
        timer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(_offer));
    }
    // A purchase closes the menu directly, without the flight into the tray icon that the close
    // button may start.
    _storeOffer->SetPurchasedAction([this] { CloseThisMenu(); });
}

// Takes the first offer in list order that carries the weapon tag and is valid for the shop now;
// null when there is none.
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
    // CloseInto leaves this set when it is done, so without the reset here the close button would
    // do nothing on the next opening.
    _closing = false;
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
    _storeOffer->TryActiveParticles(true);
    // A flight into the tray icon left the table small and faded.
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
    _storeOffer->TryActiveParticles(false);
    CMorvikMenuCore::OnMenuCloseEnd();
}

// Walks from the cached main menu HUD to the map tab, its icon manager and the icon for the card's
// weapon id. A missing link gives null, which CloseInto takes as a plain close, so closing the
// menu does not depend on the map being there.
CWeaponTrayIcon* CWeaponPopUpOfferUpMenu::FindTrayIcon() const
{
    auto* hud = dynamic_cast<CMainMenuHud*>(_gameModeHudManager->TryGetCachedHud(EGameMode::MainMenu));
    if (!hud)
    {
        return nullptr;
    }
    CMapTabContent* map = nullptr;
    try
    {
        map = hud->GetTabContent<CMapTabContent>(EMainMenuHudTabId::Map);
    }
    catch (const std::out_of_range&)
    {
        return nullptr;
    }
    auto* icons = map ? map->Object().GetComponentInChildren<CWeaponOfferTrayIconsManager>(true) : nullptr;
    auto* icon = icons ? icons->GetTrayIcon(_storeOffer->WeaponId()) : nullptr;
    // A hidden icon (offline, or no offer for the rifle any more) has nowhere to be seen taking the table.
    return icon && icon->IsShown() ? icon : nullptr;
}

void CWeaponPopUpOfferUpMenu::CloseInto(CWeaponTrayIcon* icon)
{
    if (_closing)
    {
        return;
    }
    // Set before the flight starts, so a second press during its 0.3 seconds returns above instead
    // of starting new tweens and a second close.
    _closing = true;
    if (!icon)
    {
        CloseThisMenu();
        return;
    }
    // The task is tied to this menu and to its cancellation token, since it goes on using the
    // table after this call has returned.
    FlyIntoTrayIcon(Platform::CRef<CWeaponTrayIcon>(*icon)).OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
}

Platform::CTask<> CWeaponPopUpOfferUpMenu::FlyIntoTrayIcon(Platform::CRef<CWeaponTrayIcon> icon)
{
    using Platform::EEase;
    Platform::CCanvasGroup* group = &_tableContent->CanvasGroup();
    Platform::CTransform& table = _tableContent->Object().Transform();
    // The fade waits 0.15 s and lasts 0.15 s, so it ends at 0.3 s together with the move and the
    // scale. The icon's pulse begins at 0.28 s, just before the table lands. Change these
    // constants together, or the parts drift apart.
    Platform::TweenFade(*group, FlyFadeAlpha, FlyFadeDuration).SetDelay(FlyDelay).SetEase(EEase::InOutSine);
    Platform::TweenMove(table, icon->Object().Transform().Position(), FlyDuration).SetEase(EEase::InOutSine);
    Platform::TweenScale(table, FlyScale, FlyDuration).SetEase(EEase::InOutSine);
    Platform::CTransform& pulse = icon->Object().Transform();
    // A pulse still running from the last table taken ends at the icon's own size first: the new one would otherwise
    // start from a swollen scale and leave the icon larger for good.
    Platform::CTweenRunner::Current().KillTweensOf(&pulse, true);
    Platform::TweenScale(pulse, pulse.LocalScale() * IconPulseScale, IconPulseDuration)
        .SetDelay(IconPulseDelay)
        .SetLoops(IconPulseLoops, Platform::ELoopType::Yoyo)
        .SetEase(EEase::InOutSine);
    // Matches FlyDuration: a shorter wait would close the menu with the table still on its way.
    co_await Platform::Delay(CloseAfterFlight);
    CloseThisMenu();
}

} // namespace Morvik
