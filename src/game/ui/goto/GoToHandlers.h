#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/goto/GotoHandler.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class CMainMenuHud;
class CUser;
class IGameModeManager;

/// Shows the map with a kind of mission chosen.
class CGoToHandlerMap final : public CMainMenuGotoHandler<CGoToMapData>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;

protected:
    Platform::CTask<> OnProcess() override;
};

/// Shows the map with a kind of mission chosen and pulses its play button.
class CGotoHandlerMapCampaign final : public CMainMenuGotoHandler<CGotoMapCampaignData>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;

protected:
    Platform::CTask<> OnProcess() override;
};

/// Opens the contracts menu at one kind of contract, over the map.
class CGotoHandlerOpenContractsMenu final : public CMainMenuGotoHandler<CGotoContractsMenuData>
{
public:
    static constexpr float CloseMenusDelay = 2.0f;

    using CMainMenuGotoHandler::CMainMenuGotoHandler;
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager, OrvaneEngine::IMenuManager& menuManager);

protected:
    Platform::CTask<> OnProcess() override;

private:
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
};

/// Scrolls the store to a section and pulses its buttons, or to one offer. Only on the main menu; while the store
/// tab holds no store, the player is told it is not available.
class CGoToHandlerShop final : public CMainMenuGotoHandler<CGoToShopData>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager, OrvaneEngine::IMenuManager& menuManager,
                IGameModeManager& gameModeManager);

protected:
    Platform::CTask<> OnProcess() override;

private:
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
};

} // namespace Morvik
