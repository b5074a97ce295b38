/*
 * Passes a tray candidate's offer on to the icon's countdown and gives the tutorial its rects. The
 * base class stores the offer and the active state first, and the code here then reads both back
 * to drive the timer. The countdown runs while the icon is active and stops when it is hidden.
 */
#include "game/ui/tray/offers/BankBundleTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/tray/TrayIconFactory.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBankBundleTrayIcon);

void CBankBundleTrayIcon::Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus, ITutorialRectsProvider& tutorialRects)
{
    // This overload hides the base Inject rather than overriding it, so the base must be called
    // here: EventBus() dereferences what it stores.
    CPopUpDynamicOfferTrayIcon::Inject(iconFactory, eventBus);
    _tutorialRects = &tutorialRects;
}

void CBankBundleTrayIcon::Set(const CTrayIconCandidateData& candidate)
{
    CPopUpDynamicOfferTrayIcon::Set(candidate);
    _remainingTimer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(OfferData()));
    // The base Set has already gone through the virtual SetActive, which started the countdown
    // before the timer had this offer, so it is started again now.
    RefreshTimer();
    RegisterTutorialRects();
}

void CBankBundleTrayIcon::SetActive(bool value)
{
    CPopUpDynamicOfferTrayIcon::SetActive(value);
    RefreshTimer();
}

void CBankBundleTrayIcon::RefreshTimer()
{
    if (IsActive())
    {
        _remainingTimer->StartCountdown();
    }
    else
    {
        _remainingTimer->StopCountdown();
    }
}

void CBankBundleTrayIcon::RegisterTutorialRects()
{
    _tutorialRects->AddRect(ETutorialRect::BankBundleTrayIcon, &*_offerIconTarget);
    _tutorialRects->AddRect(ETutorialRect::BanBundlePulseTransform, &Icon().Object().RequireComponent<CRectTransform>());
}

void CBankBundleTrayIcon::OnClick()
{
    EventBus().Send(COpenBankBundlePopUpSignal(CRef<CObject>(&_offerIconTarget->Object()), OfferData(), CRef<CObject>(&Icon().Object())));
}

} // namespace Morvik
