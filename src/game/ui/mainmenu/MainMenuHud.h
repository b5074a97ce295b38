#pragma once

#include "game/ui/hud/GameModeHudBase.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <map>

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
// active tab, announces switches and hands out the contents that tabs registered.
class CMainMenuHud final : public CGameModeHudBase
{
public:
    void Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus)
    {
        CGameModeHudBase::Inject(markersManager, eventBus);
        _eventBus = &eventBus;
    }

    EMainMenuHudTabId ActiveTab() const { return _activeTab; }
    void SwitchTab(EMainMenuHudTabId tab);

    /// A tab's content as a T, or null when the tab has none or another kind.
    template <class T>
    T* GetTabContent(EMainMenuHudTabId tab) const
    {
        auto found = _tabContents.find(tab);
        return found == _tabContents.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    void SetTabContent(EMainMenuHudTabId tab, Platform::CComponent& content)
    {
        _tabContents[tab] = Platform::CRef<Platform::CComponent>(content);
    }

private:
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    std::map<EMainMenuHudTabId, Platform::CRef<Platform::CComponent>> _tabContents;
    EMainMenuHudTabId _activeTab = EMainMenuHudTabId::Map;
};

} // namespace Morvik
