#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The tabs of the main menu's bottom bar. The numbers are stable.
enum class EMainMenuHudTabId : int
{
    None = 0,
    Armoury = 1,
    Perks = 2,
    Map = 3,
    League = 4,
    Store = 5,
};

/// The main menu's HUD: its bottom tab bar and the tab on screen.
// PENDING: the tab manager, tab buttons, contents and their animations come with the tab bar; this keeps the
// active tab and announces switches.
class CMainMenuHud final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    EMainMenuHudTabId ActiveTab() const { return _activeTab; }
    void SwitchTab(EMainMenuHudTabId tab);

private:
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    EMainMenuHudTabId _activeTab = EMainMenuHudTabId::Map;
};

} // namespace Morvik
