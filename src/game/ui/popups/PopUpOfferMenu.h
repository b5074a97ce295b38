#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

class COfferAnalytics;
class IOffer;

/// Shows one offer from the store as a pop-up over the main menu, with its buy button and a button to miss it out.
/// Its close tells the offers' pop-up handler, which then waits the offer's interval before showing it again.
// PENDING: the offer's visual (contents, title, background, countdown), its ribbon, the fake price, the table's
// animations and the flight to the tray icon come with the offer pop-ups; until then it sells the offer through the buy
// button.
class CPopUpOfferMenu final : public CMorvikMenu<CPopUpOfferMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::PopUpOfferMenu; }
    EInputLockLayer InputLockLayer() const override;
    /// Without the offer analytics (a scene of a test) nothing is reported.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, COfferAnalytics* offerAnalytics);
    void Initialize() override;
    void OnMenuCloseEnd() override;

    void Set(std::shared_ptr<IOffer> offer);
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    /// The tray icon the pop-up came from, set right before it opens.
    Platform::CRef<Platform::CObject> TrayIconSource;

private:
    Platform::COptionalRef<CUiBuyButton> _buyButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _missOutButton;

    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    std::shared_ptr<IOffer> _offer;

    AUTHORED_FIELDS_EXTEND(CPopUpOfferMenu, CMorvikMenuCore, _buyButton, _missOutButton)
};

} // namespace Morvik
