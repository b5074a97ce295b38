/*
 * Keeps a tray icon in step with the offer it was last given. Set stores the candidate, shows the
 * object and paints the picture from the offer, and the guid getters and the tap then read that
 * stored offer. Inject has to come before Set and before a tap, since painting uses the icon
 * factory and the tap uses the event bus.
 */
#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/IDynamicOffer.h"
#include "game/ui/tray/TrayIconFactory.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPopUpDynamicOfferTrayIcon);

void CPopUpDynamicOfferTrayIcon::Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus)
{
    _iconFactory = &iconFactory;
    _eventBus = &eventBus;
}

void CPopUpDynamicOfferTrayIcon::Construct()
{
    _button = &Object().RequireComponent<OrvaneEngine::CUiButton>();
    // The lambda calls the virtual OnClick, so a derived icon changes its tap by overriding that
    // and never touches the button.
    _button->SetAction([this] { OnClick(); });
    _isActive = Object().ActiveSelf();
}

CRectTransform& CPopUpDynamicOfferTrayIcon::RectTransform()
{
    return Object().RequireComponent<CRectTransform>();
}

void CPopUpDynamicOfferTrayIcon::SetTarget(CRectTransform& cell)
{
    Object().SetParent(&cell.Object(), false);
}

void CPopUpDynamicOfferTrayIcon::Set(const CTrayIconCandidateData& candidate)
{
    _trayIconCandidateData = candidate;
    // SetActive is virtual and runs before the new offer is stored: an override that reads
    // OfferData() here still gets the previous one.
    SetActive(true);
    _offerData = candidate.Offer;
    PaintSprite();
}

void CPopUpDynamicOfferTrayIcon::PaintSprite()
{
    const ETrayIcon trayIcon = _offerData ? _offerData->TrayIcon() : ETrayIcon::None;
    if (trayIcon == ETrayIcon::None)
    {
        // An offer without a picture, or no offer, makes the image transparent; the white below
        // brings it back for the next offer that has one.
        _icon->SetColor(SColor::Clear(), true);
        return;
    }
    _icon->SetColor(SColor::White(), true);
    _icon->SetSprite(_iconFactory->GetSprite(trayIcon));
}

void CPopUpDynamicOfferTrayIcon::SetActive(bool value)
{
    _isActive = value;
    // The scene object is touched only when its state differs, while the flag above is written
    // each time.
    if (Object().ActiveSelf() != value)
    {
        Object().SetActive(value);
    }
}

CTrayIconKind CPopUpDynamicOfferTrayIcon::GetIconType() const
{
    // Until the first Set there is no candidate to name the kind, so the icon's own type gives it.
    return _trayIconCandidateData ? _trayIconCandidateData->IconType : CTrayIconKind::OfIcon(*this);
}

std::string CPopUpDynamicOfferTrayIcon::OfferGuid() const
{
    return _offerData ? _offerData->Guid() : std::string();
}

std::string CPopUpDynamicOfferTrayIcon::GroupOfferGuid() const
{
    if (!_offerData || !_offerData->Group())
    {
        return {};
    }
    return _offerData->Group()->GroupId();
}

void CPopUpDynamicOfferTrayIcon::OnClick()
{
    // The cast yields null for an offer that is not a CDynamicOffer, and the signal is sent all
    // the same.
    _eventBus->Send(
        COpenPopUpOfferMenuSignal(std::dynamic_pointer_cast<CDynamicOffer>(_offerData), CRef<CObject>(&RectTransform().Object()), false));
}

} // namespace Morvik
