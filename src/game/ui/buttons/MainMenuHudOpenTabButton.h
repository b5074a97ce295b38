#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

/// A button anywhere in the main menu that opens one of its tabs.
class CMainMenuHudOpenTabButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;
    void OnClick();

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    // By number: None 0, Armoury 1, Perks 2, Map 3, League 4, Store 5.
    int _tabId = 0;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CMainMenuHudOpenTabButton, _button, _tabId)
};

} // namespace Morvik
