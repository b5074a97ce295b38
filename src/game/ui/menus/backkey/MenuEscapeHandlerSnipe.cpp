/*
 * Turns the escape signal into a menu action while the gameplay mode is active. A press passes the
 * checks in order (mode, tutorial progress, current menu, result menu) and stops at the first that
 * applies, so at most one open-menu signal goes out here. Inject must run before Initialize, which
 * subscribes through the injected bus.
 */
#include "game/ui/menus/backkey/MenuEscapeHandlerSnipe.h"

#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "data/values/ETutorialType.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"

namespace Morvik
{

using namespace OrvaneEngine;

void CMenuEscapeHandlerSnipe::Inject(CUser& user, IEventBus& eventBus, IMenuManager& menuManager, IGameModeManager& gameModeManager)
{
    _user = &user;
    _eventBus = &eventBus;
    _menuManager = &menuManager;
    _gameModeManager = &gameModeManager;
}

void CMenuEscapeHandlerSnipe::Initialize()
{
    _eventBus->Subscribe(this, &CMenuEscapeHandlerSnipe::OnEscapePressed);
}

void CMenuEscapeHandlerSnipe::OnEscapePressed(const CEscapePressedSignal&)
{
    if (!_gameModeManager->IsGameModeActive(EGameMode::GamePlay))
    {
        return;
    }
    // The first tutorial mission has no way out.
    if (!_user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission, 1))
    {
        return;
    }
    if (_menuManager->TryEscapeCurrentMenu())
    {
        return;
    }
    constexpr auto resultMenu = static_cast<std::int32_t>(EMenuId::MissionResultMenu);
    // An active result menu rules out the pause menu even when another menu lies on top of it; in
    // that case the press ends here without a signal.
    if (_menuManager->IsMenuActive(resultMenu))
    {
        IMenu* topmost = _menuManager->GetTopMostMenuOrDefault();
        if (topmost && topmost->Id() == resultMenu)
        {
            _eventBus->Send(COpenMenuSignal(EMenuId::SettingsMenu, false));
        }
        return;
    }
    _eventBus->Send(COpenMenuSignal(EMenuId::PauseMenu, false));
}

} // namespace Morvik
