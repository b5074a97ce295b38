#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class CMainMenuHud;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;

/// Lifts the map's canvas above the rest of the main menu's HUD while the map is the open tab and no menu is up;
/// once a menu opens the map drops back into the HUD's own order, so the menu always covers it.
class CDynamicCanvasSortOrder final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CGameModeHudManager& hudManager, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus)
    {
        _hudManager = &hudManager;
        _menuManager = &menuManager;
        _eventBus = &eventBus;
    }
    void Initialize() override;

    void RefreshSortingOverride();

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void ApplySorting();
    /// The HUD this page belongs to; asked for late, as the page is made while the HUD itself is being made.
    const CMainMenuHud* MainMenuHud() const;

    int _idleSortingOrder = 1;
    Platform::CRef<Platform::CCanvas> _canvas;

    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS(CDynamicCanvasSortOrder, _idleSortingOrder, _canvas)
};

} // namespace Morvik
