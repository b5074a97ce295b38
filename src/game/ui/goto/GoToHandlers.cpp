/*
 * Carries out the map, contracts and store go-tos. Each OnProcess is a coroutine that closes open
 * menus, switches the main menu's HUD to the wanted tab, waits for it to settle and then points at
 * the target. What it needs from Data() is read before the first wait. The contracts and store
 * handlers check that their destination exists before they touch menus or tabs, so a refused go-to
 * leaves the screen as it was, apart from a tooltip.
 */
#include "game/ui/goto/GoToHandlers.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuManager.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/goto/IStoreTabContent.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/MapPlayButton.h"
#include "game/ui/map/MapTabContent.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

namespace Detail
{

constexpr float CloseMenusDelay = 0.25f;
constexpr float SettleDelay = 0.5f;

// With no current mode data this answers false, so a go-to started between modes counts as off the
// main menu.
bool IsMainMenuCurrent(const IGameModeManager& gameModeManager)
{
    const auto& mode = gameModeManager.CurrentGameModeData();
    return mode && mode->Id() == EGameMode::MainMenu;
}

} // namespace Detail

// Callers use the result without a null check; a HUD that cannot be made ends the go-to with an
// exception instead.
CMainMenuHud& RequireMainMenuHud(CGameModeHudManager& hudManager)
{
    auto* hud = hudManager.GetHud<CMainMenuHud>(EGameMode::MainMenu);
    if (!hud)
    {
        throw std::runtime_error("the main menu's HUD cannot be made");
    }
    return *hud;
}

// Joins the two enum names with a dot, so a go-to from the shop gives text that starts with
// "Shop.".
std::string CGotoContractsMenuData::GetInfo() const
{
    return Format("{0}.{1}", EnumName(Source), EnumName(ContractType));
}

CTask<> CGoToHandlerMap::OnProcess()
{
    const auto missionType = Data()->MissionTypeToSelect;
    co_await CloseAllMenus(Detail::CloseMenusDelay);
    MainMenuHud().SwitchToMap(missionType);
    co_await Wait(Detail::SettleDelay);
}

CTask<> CGotoHandlerMapCampaign::OnProcess()
{
    const auto missionType = Data()->MissionType;
    co_await CloseAllMenus(Detail::CloseMenusDelay);
    CMainMenuHud& hud = MainMenuHud();
    // Null when the map tab holds no CMapTabContent; the map is still shown then, only without the
    // pulse.
    auto* map = hud.GetTabContent<CMapTabContent>(EMainMenuHudTabId::Map);
    hud.SwitchToMap(missionType);
    if (map)
    {
        map->PlayButton().DoublePulse();
    }
    co_await Wait(Detail::SettleDelay);
}

void CGotoHandlerOpenContractsMenu::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager,
                                           OrvaneEngine::IMenuManager& menuManager)
{
    CMainMenuGotoHandler::Inject(eventBus, user, hudManager);
    _menuManager = &menuManager;
}

CTask<> CGotoHandlerOpenContractsMenu::OnProcess()
{
    const auto contractType = Data()->ContractType;
    // Only the concrete CMenuManager can tell whether the contracts menu is registered; with
    // another IMenuManager the check is skipped and the go-to carries on.
    const auto* menus = dynamic_cast<const OrvaneEngine::CMenuManager*>(_menuManager.Get());
    if (menus && !menus->HasMenuReference(static_cast<std::int32_t>(EMenuId::ContractsMenu)))
    {
        // Contracts come in a later version: say so rather than move the player nowhere.
        EventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotAvailable"));
        co_return;
    }
    if (_menuManager->IsActive())
    {
        // This is the class's own constant of 2 seconds, not the 0.25 in Detail that the other
        // handlers here use.
        co_await CloseAllMenus(CloseMenusDelay);
    }
    CMainMenuHud& hud = MainMenuHud();
    // The map has to be the active tab before the open signal goes out, since the menu opens over
    // it. When it is active already, both the switch and its wait are skipped.
    if (hud.ActiveTab() != EMainMenuHudTabId::Map)
    {
        hud.SwitchTab(EMainMenuHudTabId::Map);
        co_await Wait(0.2f);
    }
    EventBus->Send(COpenContractsMenuSignal(contractType, false));
    co_await Wait(0.12f);
}

void CGoToHandlerShop::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager,
                              OrvaneEngine::IMenuManager& menuManager, IGameModeManager& gameModeManager)
{
    CMainMenuGotoHandler::Inject(eventBus, user, hudManager);
    _menuManager = &menuManager;
    _gameModeManager = &gameModeManager;
}

CTask<> CGoToHandlerShop::OnProcess()
{
    // Off the main menu the go-to ends silently, before RequireMainMenuHud gets a chance to make a
    // HUD.
    if (!Detail::IsMainMenuCurrent(*_gameModeManager))
    {
        co_return;
    }
    // A copy, so the steps after the waits do not depend on Data().
    const CGoToShopData data = *Data();
    CMainMenuHud& hud = MainMenuHud();
    auto* store = hud.GetTabContent<IStoreTabContent>(EMainMenuHudTabId::Store);
    if (!store)
    {
        // A main menu without a store page: say so rather than move the player nowhere.
        EventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotAvailable"));
        co_return;
    }
    if (_menuManager->IsActive())
    {
        co_await CloseAllMenus(Detail::CloseMenusDelay);
    }
    if (hud.ActiveTab() != EMainMenuHudTabId::Store)
    {
        hud.SwitchTab(EMainMenuHudTabId::Store);
        co_await Wait(0.1f);
    }
    // An offer wins over the section: with both an offer and Gold set, the store scrolls to the
    // offer, and nothing is pulsed.
    if (data.SpecialOfferEntity != ServerData::EValueEntity::None)
    {
        co_await store->ScrollToSpecialEntity(data.SpecialOfferEntity);
        co_return;
    }
    // The scroll is awaited so that the buttons pulse only once it has finished.
    co_await store->ScrollToCategory(data.StoreCategory);
    store->PulseButtonsCategory(data.StoreCategory);
}

} // namespace Morvik
