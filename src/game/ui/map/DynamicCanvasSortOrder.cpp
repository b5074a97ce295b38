/*
 * Recomputes the map canvas's sorting override on events rather than every frame. A main-menu
 * activation, a menu starting to open and a menu having closed go through RefreshSortingOverride,
 * which asks the HUD for the open tab; a tab switch relies on its signal instead. Both routes end
 * in ApplySorting, which asks the menu manager afresh. Initialize only subscribes, so the canvas
 * keeps its present sorting until one of these events arrives.
 */
#include "game/ui/map/DynamicCanvasSortOrder.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CDynamicCanvasSortOrder);

void CDynamicCanvasSortOrder::Initialize()
{
    _eventBus->Subscribe(this, &CDynamicCanvasSortOrder::OnGameModeActivated);
    _eventBus->Subscribe(this, &CDynamicCanvasSortOrder::OnTabSwitched);
    _menuManager->MenuOpenStart().Subscribe(*this, [this](OrvaneEngine::IMenu*) { RefreshSortingOverride(); });
    _menuManager->MenuCloseEnd().Subscribe(*this, [this](OrvaneEngine::IMenu*) { RefreshSortingOverride(); });
}

void CDynamicCanvasSortOrder::RefreshSortingOverride()
{
    // Without a HUD, or with another tab open, the canvas is left as it was; nothing here resets
    // it on leaving the map.
    const auto* hud = MainMenuHud();
    if (hud && hud->ActiveTab() == EMainMenuHudTabId::Map)
    {
        ApplySorting();
    }
}

void CDynamicCanvasSortOrder::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        RefreshSortingOverride();
    }
}

void CDynamicCanvasSortOrder::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // The HUD still names the closed tab while it announces a switch, so the opened one is taken from the signal.
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        ApplySorting();
    }
}

const CMainMenuHud* CDynamicCanvasSortOrder::MainMenuHud() const
{
    // The cached HUD may be absent; the cast passes a null through, so callers must check the
    // result.
    return dynamic_cast<const CMainMenuHud*>(_hudManager->TryGetCachedHud(EGameMode::MainMenu));
}

void CDynamicCanvasSortOrder::ApplySorting()
{
    if (_menuManager->IsActive())
    {
        _canvas->SetOverrideSorting(false);
        return;
    }
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortOrder(_idleSortingOrder);
}

} // namespace Morvik
