#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "game/player/weapons/ArmoryWeaponListing.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/goto/GotoHandler.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CArmoryTabContent;
class CGameModeHudManager;
class CMainMenuHud;
class CUser;
class CUserWeapons;
class IGameModeManager;
class IRemoteConfig;
class ITutorialRectsProvider;
class CWeapon;

/// Shows the armory with its upgrade button pulsing.
class CGoToHandlerArmory final : public CMainMenuGotoHandler<CGoToArmouryData>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;

protected:
    Platform::CTask<> OnProcess() override;
};

/// Shows one rifle's card in the armory; a rifle the armory does not list leads nowhere.
class CGoToHandlerWeaponForHc final : public CMainMenuGotoHandler<CGoToArmoryToShowWeapon>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager, const CArmoryWeaponListing& listing);

protected:
    Platform::CTask<> OnProcess() override;

private:
    Platform::CServiceRef<const CArmoryWeaponListing> _listing;
};

/// Focuses a part card of the armory's parts panel, without switching tabs; only on the main menu.
class CGoToHandlerRecommendedWeaponPart final : public CMainMenuGotoHandler<CGoToRecommendedWeaponPartData>
{
public:
    using CMainMenuGotoHandler::CMainMenuGotoHandler;
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager, IGameModeManager& gameModeManager);

protected:
    Platform::CTask<> OnProcess() override;

private:
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
};

/// The armory tab of the main menu's HUD, made hidden when the main menu has not been loaded yet.
CArmoryTabContent& RequireArmoryTab(CMainMenuHud& hud);

} // namespace Morvik
