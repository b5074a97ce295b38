#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// The perks pop-up's close button: it tells the main menu's perks effect that the pop-up was dismissed, then closes it.
class CPerksPopUpCloseButton final : public Platform::CComponent, public IMenuInitializePart
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize(CMorvikMenuCore& menu) override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CPerksPopUpCloseButton, _closeButton)
};

} // namespace Morvik
