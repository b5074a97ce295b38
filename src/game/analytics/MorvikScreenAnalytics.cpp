/*
 * Builds the name of the screen in view from the game mode, the main menu's tab and the topmost
 * menu, and reports the adverts prompt. The screen class supplies the name through ScreenName and
 * asks the base class to refresh when a tab is switched. The prompt class is separate and shares
 * no state with it.
 */
#include "game/analytics/MorvikScreenAnalytics.h"

#include "platform/content/Template.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Crashlytics.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

REGISTER_COMPONENT(CMorvikScreenAnalytics);

// The base class takes its own services here, so this must run before Initialize, which uses the
// event bus pointer, and before a name is asked for.
void CMorvikScreenAnalytics::Inject(CGameModeHudManager& hudManager, IGameModeManager& gameModeManager, ICrashlytics& crashlytics,
                                    IMenuManager& menuManager, IAnalytics& analytics, IEventBus& eventBus)
{
    CScreenAnalytics::Inject(analytics, menuManager, crashlytics);
    _hudManager = &hudManager;
    _gameModeManager = &gameModeManager;
    _eventBus = &eventBus;
}

void CMorvikScreenAnalytics::Initialize()
{
    CScreenAnalytics::Initialize();
    // A tab switch changes the name while the mode stays the same, so it needs a refresh trigger
    // of its own.
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this, [this](const CMainMenuHudTabSwitchedSignal&) { TryRefreshScreen(); });
}

std::string CMorvikScreenAnalytics::GetActiveGameModeName() const
{
    const auto& mode = _gameModeManager->CurrentGameModeData();
    return std::string(EnumName(mode ? mode->Id() : EGameMode::None));
}

std::string CMorvikScreenAnalytics::GetActiveTabName() const
{
    // The main menu's HUD may not exist at this moment; the tab is then named as None.
    auto* hud = _hudManager->GetHud<CMainMenuHud>(EGameMode::MainMenu);
    return EnumName(hud ? hud->ActiveTab() : EMainMenuHudTabId::None);
}

std::string CMorvikScreenAnalytics::GetScreenName() const
{
    std::string name = GetActiveGameModeName();
    const auto& mode = _gameModeManager->CurrentGameModeData();
    // The cast of an empty mode gives null, so the tab part is skipped without a separate check.
    // Without an open menu the name ends here, as in "MainMenu_Map".
    if (dynamic_cast<const CMainMenuGameMode*>(mode.get()))
    {
        name += "_" + GetActiveTabName();
    }
    if (const IMenu* topmost = MenuManager().GetTopMostMenuOrDefault())
    {
        name += "_" + topmost->GetMenuName();
    }
    return name;
}

// GetScreenName would still return a name built on EGameMode::None when there is no mode, so the
// check has to come before it.
std::optional<std::string> CMorvikScreenAnalytics::ScreenName() const
{
    if (!_gameModeManager->CurrentGameModeData())
    {
        return std::nullopt;
    }
    return GetScreenName();
}

void CDoYouWantAdsAnalytics::Initialize()
{
    _eventBus.Subscribe(this, &CDoYouWantAdsAnalytics::OnShowMenu);
}

void CDoYouWantAdsAnalytics::OnShowMenu(const COpenDoYouWantAdsMenuSignal&)
{
    _analytics.SendData("UXDoYouWantAdsPromptShow", CAnalyticsParameters());
}

void CDoYouWantAdsAnalytics::OnButtonClicked(bool isCloseMenuOptionPressed)
{
    CAnalyticsParameters parameters;
    parameters.Add(
        std::string(_analyticsButtonOptionKey),
        CAnalyticsValue(std::string(isCloseMenuOptionPressed ? _analyticsButtonOptionWithAds : _analyticsButtonOptionWithoutAds)));
    _analytics.SendData("UXDoYouWantAdsPromptChoose", parameters);
}

} // namespace Morvik
