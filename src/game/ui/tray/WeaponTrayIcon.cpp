/*
 * Holds one shared offer, has its timer count it down and sends it with the signal that opens the
 * offer's pop-up when tapped.
 */
#include "game/ui/tray/WeaponTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/ui/store/OfferRemainingTimer.h"

namespace Morvik
{

REGISTER_COMPONENT(CWeaponTrayIcon);

void CWeaponTrayIcon::Initialize()
{
    _button->SetAction([this] { OnTap(); });
}

void CWeaponTrayIcon::SetOffer(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    // The cast gives null for an offer of another kind, so the timer then gets null while the icon
    // keeps the offer.
    _remainingTimer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(_offer));
}

void CWeaponTrayIcon::SetActive(bool value)
{
    if (Object().ActiveSelf() != value)
    {
        Object().SetActive(value);
    }
    // Outside the check above, so a repeated call with the same value still starts or stops the
    // countdown.
    if (value)
    {
        _remainingTimer->StartCountdown();
    }
    else
    {
        _remainingTimer->StopCountdown();
    }
}

bool CWeaponTrayIcon::IsShown() const
{
    return Object().ActiveSelf();
}

void CWeaponTrayIcon::OnTap()
{
    _eventBus->Send(COpenWeaponPopUpOfferMenuSignal(_offer));
}

void CWeaponTrayIcon::OnDestroy()
{
    if (auto* timer = _remainingTimer.Get())
    {
        timer->StopCountdown();
    }
}

} // namespace Morvik
