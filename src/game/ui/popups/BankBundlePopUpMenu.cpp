/*
 * Presents one offer for sale and plays the menu's two animated ways out. Setup marks the opening
 * as prepared and OnMenuOpenStart uses the mark up, so an opening takes either the offer handed
 * over or one it looks for itself. The closing flag is raised by both ways out and lowered by the
 * next opening that has an offer. The animations run as tasks owned by the menu and tied to its
 * cancellation token, and each ends by closing the menu.
 */
#include "game/ui/popups/BankBundlePopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EEntityModificationSource.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/goto/GoToData.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/StoreDynamicOffer.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBankBundlePopUpMenu);

void CBankBundlePopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                  OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                  OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                  COfferAnalytics& offerAnalytics, CUserOffers& userOffers)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _offerAnalytics = &offerAnalytics;
    _userOffers = &userOffers;
}

EInputLockLayer CBankBundlePopUpMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CBankBundlePopUpMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _missOutButton->SetAction([this] { ProcessCloseMenu(); });
    if (auto* close = _closeButton.Get())
    {
        close->SetAction([this] { ProcessCloseMenu(); });
    }
    // Read once, before an animation can move the table; later openings put the table back here.
    _originalTablePosition = _tableContent->RectTransform().AnchoredPosition();
}

// A null offer leaves the set-up mark down, so the opening then calls this again with the player's
// own bundle and empty icon references. That second call also clears a tray icon passed in here,
// and the close goes without the flight.
void CBankBundlePopUpMenu::Setup(CRef<CObject> trayIconTransform, std::shared_ptr<IOffer> offer, CRef<CObject> overridePulseTransform)
{
    _offer = std::move(offer);
    _trayIcon = trayIconTransform;
    _pulseTransform = overridePulseTransform;
    _isSetUp = _offer != nullptr;
    if (!_offer)
    {
        return;
    }
    _offerAnalytics->OnShowPopUpOffer(*_offer);
    // Collected before the buy button is set, which takes them along with the offer.
    _flyingRewards = ShowConsumableRewards(_rewards, _offer->Rewards(), true, false);
    _buyButton->SetOffer(_offer, _flyingRewards, ServerData::EEntityModificationSource::BankBundleOffer, EGotoDataSource::None);
    _buyButton->SetSuccessAction([this] { CloseAfterPurchase(); });
    if (auto* fake = _fakePriceContent.Get())
    {
        fake->Setup(_offer->Price(), _offer->FakePrice());
    }
    // The cast gives null for an offer that is not a CDynamicOffer, and the timer is then handed
    // null.
    _remainingTimer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(_offer));
    if (auto* ribbon = _extraRibbon.Get())
    {
        ribbon->Refresh(_offer);
    }
}

std::shared_ptr<IOffer> CBankBundlePopUpMenu::FindBankBundle() const
{
    for (auto& offer : _userOffers->GetOffers<CDynamicOffer>())
    {
        // An offer without a purchase limit counts as having one left, so it qualifies; a limit
        // used down to 0 does not. The first match wins.
        if (offer->TrayIcon() == ETrayIcon::BankBundle && offer->RemainingBuyCount().value_or(1) >= 1)
        {
            return offer;
        }
    }
    return nullptr;
}

void CBankBundlePopUpMenu::OnMenuOpenStart()
{
    if (!_isSetUp)
    {
        Setup({}, FindBankBundle(), {});
    }
    // Each opening is set up again; one by the menu's id alone finds its own offer.
    _isSetUp = false;
    CMorvikMenuCore::OnMenuOpenStart();
    if (!_offer)
    {
        // Nothing to sell: the buy button has no offer to take.
        CloseThisMenu();
        return;
    }
    _remainingTimer->StartCountdown();
    _closing = false;
    SetTableTouchable(true);
    // The close animations leave the table faded, shrunk or moved; every opening starts from the authored table.
    CRectTransform& table = _tableContent->RectTransform();
    table.SetAnchoredPosition(_originalTablePosition);
    table.Object().Transform().SetLocalScale(vec3(1));
    _tableContent->CanvasGroup().SetAlpha(1);
    if (auto* header = _headerTextAnimator.Get())
    {
        header->PlayAnim(CtsProvider().Token()).OwnedBy(*this).Forget();
    }
}

void CBankBundlePopUpMenu::OnMenuCloseEnd()
{
    // An opening without an offer returns before StartCountdown, so this stop can come without a
    // start.
    _remainingTimer->StopCountdown();
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CBankBundlePopUpMenu::SetTableTouchable(bool touchable)
{
    _tableContent->SetInteractable(touchable);
}

void CBankBundlePopUpMenu::ProcessCloseMenu()
{
    // A second press while the table flies away changes nothing.
    if (_closing)
    {
        return;
    }
    _closing = true;
    if (_trayIcon)
    {
        PlayFlyToTrayClose().OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
        return;
    }
    CloseThisMenu();
}

// Raising the closing flag keeps the miss-out and close buttons from starting the flight to the
// tray over this animation.
void CBankBundlePopUpMenu::CloseAfterPurchase()
{
    SetTableTouchable(false);
    _closing = true;
    PlayPurchasedClose().OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
}

// Fade and drop both start after 0.15 s and would end at 0.40 s and 0.45 s. The close is called at
// 0.36 s, so it overlaps their last moments; changing one duration shifts that overlap.
CTask<> CBankBundlePopUpMenu::PlayPurchasedClose()
{
    CCanvasGroup* group = &_tableContent->CanvasGroup();
    CRectTransform* table = &_tableContent->RectTransform();
    TweenFade(*group, 0, PurchasedFadeDuration).SetDelay(CloseDelay).SetEase(EEase::InOutSine).SetUnscaled();
    // Only y is driven, towards the fixed height -200; x is read again at each step and so keeps
    // its current value.
    TweenFloat(*this, table->AnchoredPosition().y, PurchasedDropY, PurchasedMoveDuration,
               [table](float y) { table->SetAnchoredPosition({table->AnchoredPosition().x, y}); })
        .SetDelay(CloseDelay)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
    // The wait uses unscaled time like the tweens. On a scaled clock a paused or slowed game would
    // hold the menu open after its table had gone.
    co_await DelayUnscaled(PurchasedCloseAfter);
    CloseThisMenu();
}

// Needs a tray icon, which ProcessCloseMenu checks. The flight and the shrinking take 0.3 s, the
// fade ends at 0.15 + 0.15 = 0.3 s, and the menu is closed at that same moment.
CTask<> CBankBundlePopUpMenu::PlayFlyToTrayClose()
{
    CCanvasGroup* group = &_tableContent->CanvasGroup();
    CTransform& table = _tableContent->Object().Transform();
    TweenFade(*group, TrayFadeAlpha, TrayFadeDuration).SetDelay(CloseDelay).SetEase(EEase::InOutSine).SetUnscaled();
    TweenMove(table, _trayIcon->Transform().Position(), TrayFlyDuration).SetEase(EEase::InOutSine).SetUnscaled();
    TweenScale(table, TrayScale, TrayFlyDuration).SetEase(EEase::InOutSine).SetUnscaled();
    // The override changes only what pulses; the table still flies to the tray icon.
    CObject& pulsed = _pulseTransform ? *_pulseTransform : *_trayIcon;
    CTransform& pulse = pulsed.Transform();
    // The pulse is relative to the icon's own scale: one resting at 0.8 grows to 0.96. It starts
    // at 0.28 s, just before the table arrives, and the even number of yoyo loops brings the icon
    // back to rest.
    const vec3 rest = pulse.LocalScale();
    TweenScale(pulse, rest * PulseScale, PulseDuration)
        .SetDelay(PulseDelay)
        .SetLoops(PulseLoops, ELoopType::Yoyo)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
    co_await DelayUnscaled(TrayCloseAfter);
    CloseThisMenu();
}

} // namespace Morvik
