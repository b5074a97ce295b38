/*
 * Turns a press on a currency field into the matching signal on the event bus, and picks the click
 * sound to go with it. Initialize hands the button and the optional sound component callbacks into
 * GoTo and SoundIndex, and both choose by the authored currency. For the two store currencies the
 * sound depends on whether the store tab is already active, which is read from the cached
 * main-menu HUD.
 */
#include "game/ui/topbar/PlayerTopBarCurrencyGoTo.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/tabs/TabContent.h"
#include "game/ui/widgets/ButtonSound.h"

#include <stdexcept>

namespace Morvik
{

using ServerData::EValueEntity;

void CPlayerTopBarCurrencyGoTo::Inject(CGameModeHudManager& hudManager, IGameModeManager& gameModeManager,
                                       OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus)
{
    _hudManager = &hudManager;
    _gameModeManager = &gameModeManager;
    _menuManager = &menuManager;
    _eventBus = &eventBus;
}

void CPlayerTopBarCurrencyGoTo::Initialize()
{
    _button->SetAction([this] { GoTo(); });
    if (auto* sound = _buttonSoundReactive.Get())
    {
        // Passed as a function, not a number, because the right clip depends on which menu or tab
        // is open when it is asked for.
        sound->SetFunc([this] { return SoundIndex(); });
    }
}

void CPlayerTopBarCurrencyGoTo::GoTo()
{
    switch (_currency)
    {
    case EValueEntity::Energy:
        _eventBus->Send(COpenMenuSignal(EMenuId::NotEnoughEnergy, false));
        break;
    case EValueEntity::SoftCurrency:
        _eventBus->Send(CGoToShopSignal(EGotoDataSource::PlayerTopBar, EStoreCategory::SoftCurrency, EValueEntity::None));
        break;
    case EValueEntity::HardCurrency:
        if (_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
        {
            _eventBus->Send(CGoToShopSignal(EGotoDataSource::PlayerTopBar, EStoreCategory::Gold, EValueEntity::None));
        }
        else
        {
            _eventBus->Send(CTryOpenGoldenPackMenuSignal(nullptr));
        }
        break;
    // A field with another currency sends nothing, and SoundIndex matches that by returning -1.
    default:
        break;
    }
}

int CPlayerTopBarCurrencyGoTo::SoundIndex() const
{
    switch (_currency)
    {
    case EValueEntity::HardCurrency:
    case EValueEntity::SoftCurrency:
        // On the store already the press only scrolls it: the field's second clip.
        return IsStoreTabActive() ? 1 : 0;
    case EValueEntity::Energy:
        // Heard only once the refills are open or opening, which the press itself asks for first.
        return _menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::NotEnoughEnergy)) ? 0 : -1;
    default:
        return -1;
    }
}

bool CPlayerTopBarCurrencyGoTo::IsStoreTabActive() const
{
    // Only a main-menu HUD already made: a press must never make one.
    auto* hud = dynamic_cast<CMainMenuHud*>(_hudManager->TryGetCachedHud(EGameMode::MainMenu));
    // Null covers both no cached HUD and one of another type. The answer is then false, so gold
    // and cash fields play clip 0.
    if (!hud)
    {
        return false;
    }
    try
    {
        // The lookup can throw std::out_of_range; the catch below treats that as a store that is
        // not active, so the press still gets its sound.
        auto* store = hud->GetTabContent<CTabContent>(EMainMenuHudTabId::Store);
        return store && store->IsActive();
    }
    catch (const std::out_of_range&)
    {
        return false;
    }
}

REGISTER_COMPONENT(CPlayerTopBarCurrencyGoTo);

} // namespace Morvik
