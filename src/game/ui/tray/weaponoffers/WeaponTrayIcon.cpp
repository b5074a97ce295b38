/*
 * Ties one rifle's picture, offer and countdown together. Initialize sets the button and the
 * picture once, as the rifle never changes here, while SetOffer and SetActive are called again as
 * offers come and go. The tap sends whatever offer was set last.
 */
#include "game/ui/tray/weaponoffers/WeaponTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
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
    if (auto* image = _rifleImage.Get())
    {
        auto picture = Platform::CUiSystem::Current().Sprites().Find("weapons/" + Platform::EnumName(_id));
        // A rifle whose picture is not drawn shows the bare disc rather than a blank plate.
        image->SetAlpha(picture ? 1.0f : 0.0f);
        // The pointer is moved away here, so the alpha above has to be decided first.
        image->SetSprite(std::move(picture));
    }
}

void CWeaponTrayIcon::SetOffer(std::shared_ptr<IOffer> offer)
{
    _offer = std::move(offer);
    // An offer that is not a CDynamicOffer gives the timer null, while the icon keeps the offer
    // itself for the tap.
    _remainingTimer->SetOffer(std::dynamic_pointer_cast<CDynamicOffer>(_offer));
}

void CWeaponTrayIcon::SetActive(bool value)
{
    if (Object().ActiveSelf() != value)
    {
        Object().SetActive(value);
    }
    // Runs even when the object was already shown, so a repeated call with true starts the
    // countdown for an offer that has just been replaced.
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
    // The timer reference may be empty by the time the icon is destroyed, so it is checked first.
    if (auto* timer = _remainingTimer.Get())
    {
        timer->StopCountdown();
    }
}

} // namespace Morvik
