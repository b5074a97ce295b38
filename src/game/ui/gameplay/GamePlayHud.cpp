/*
 * Runs the HUD shown during a mission: it wires the buttons, health bar and damage indicators once
 * in Initialize, then reacts to bus events. Loading and mission-end signals switch the buttons,
 * health requests drive the bar, the duel panel and the hit sound, and the pause button and
 * application pauses meet in OpenPauseMenu. Inject has to come before Initialize, which already
 * uses the event bus.
 */
#include "game/ui/gameplay/GamePlayHud.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/MissionConfig.h"
#include "data/features/design/GameplayConfig.h"
#include "data/values/ETutorialType.h"
#include "services/ads/IAdsManager.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"
#include "game/ui/gameplay/HudPanel.h"
#include "game/ui/gameplay/controls/ReloadWeaponButton.h"
#include "game/ui/gameplay/health/DamageIndicator.h"
#include "game/ui/gameplay/health/DamageIndicatorHandler.h"
#include "game/ui/gameplay/health/GameplayDuelDiedPanel.h"
#include "game/ui/gameplay/health/PlayerHealthBar.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CGamePlayHud);

CGamePlayHud::CGamePlayHud() = default;
// Defaulted here because the damage indicator handler is only forward-declared in the header, and
// its unique_ptr needs the full type to destroy it.
CGamePlayHud::~CGamePlayHud() = default;

void CGamePlayHud::Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus, IGameModeManager& gameModeManager,
                          OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IMenuManager& menuManager, CUser& user,
                          Tessaro::IAdsManager* adsManager)
{
    CGameModeHudBase::Inject(markersManager, eventBus);
    _gameModeManager = &gameModeManager;
    _audioManager = &audioManager;
    _menuManager = &menuManager;
    _user = &user;
    _adsManager = adsManager;
}

void CGamePlayHud::Initialize()
{
    CGameModeHudBase::Initialize();
    if (auto* diedPanel = _duelDiedPanel.Get())
    {
        diedPanel->SetVisible(false);
    }
    _reloadButton->Setup(EventBus());
    _healthBar->Initialize(ServerData::CGameplayConfig::MaxPlayerHealth);
    // Climbs from this object's canvas to the root one, so the indicators work with the rect of
    // the whole canvas and not with that of a nested one.
    auto& rootRect = Object().RequireComponent<CRectTransform>().Canvas()->RootCanvas().Object().RequireComponent<CRectTransform>();
    _damageIndicatorHandler = std::make_unique<CDamageIndicatorHandler>(*_damageIndicatorPool, rootRect, EventBus());
    _pauseButton->SetAction([this] { OpenPauseMenu(); });
    _perksTab->Initialize();
    EventBus().Subscribe(this, &CGamePlayHud::OnMissionEnd);
    EventBus().Subscribe(this, &CGamePlayHud::OnGamePause);
    EventBus().Subscribe(this, &CGamePlayHud::OnLoadingScreenHidden);
    EventBus().AddTaskHandler(this, &CGamePlayHud::OnUpdateHealth);
    // Nothing to press until the mission is on screen.
    SetVisibleButtons(false);
}

void CGamePlayHud::OnDestroy()
{
    CGameModeHudBase::OnDestroy();
    // The handler exists only after Initialize, so a HUD destroyed before that has nothing to
    // dispose.
    if (_damageIndicatorHandler)
    {
        _damageIndicatorHandler->Dispose();
    }
}

// Shared by the pause button and OnGamePause, so the tutorial and already-open checks hold for
// both.
void CGamePlayHud::OpenPauseMenu()
{
    // The first tutorial mission cannot be paused.
    if (!_user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission, 1))
    {
        return;
    }
    auto id = static_cast<std::int32_t>(EMenuId::PauseMenu);
    // Opening an open menu would close it and reopen it; a second pause keeps it as it is.
    if (_menuManager->IsMenuActive(id))
    {
        return;
    }
    _menuManager->OpenMenu(id, {}, std::nullopt);
}

void CGamePlayHud::SetVisibleButtons(bool visible)
{
    SetEnableCanvasGroup(*_buttonsCanvasGroup, visible);
}

// False also when no gameplay mode is running, so callers need no check of their own.
bool CGamePlayHud::IsDuelModeActive() const
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    return mission && mission->MissionConfig().Type() == ServerData::EMissionType::Duel;
}

// An application pause opens the menu only over a mission in play: not outside one, not over the
// result menu, and not while an ad is playing, since a full-screen ad can itself pause the
// application.
void CGamePlayHud::OnGamePause(const CApplicationPauseSignal&)
{
    if (!GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get()))
    {
        return;
    }
    if (_menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::MissionResultMenu)))
    {
        return;
    }
    if (_adsManager && _adsManager->IsPlaying())
    {
        return;
    }
    OpenPauseMenu();
}

void CGamePlayHud::OnLoadingScreenHidden(const CLoadingScreenHiddenSignal&)
{
    SetVisibleButtons(true);
}

void CGamePlayHud::OnMissionEnd(const CMissionEndSignal&)
{
    SetVisibleButtons(false);
}

void CGamePlayHud::OnUpdateHealth(const CUpdateHealthRequest& request)
{
    auto* diedPanel = _duelDiedPanel.Get();
    // The bar animates when the died panel is up or when a duel changes health without a hit. A
    // plain hit repaints it at once.
    bool useAnimation = (diedPanel && diedPanel->IsVisible()) || (IsDuelModeActive() && !request.IsHit);
    // Losing a duel round: at Health 0 the panel shows, the bar hides and the repaint below is
    // animated. In any other mission type Health 0 only repaints the bar.
    if (request.Health <= 0 && IsDuelModeActive())
    {
        if (diedPanel)
        {
            diedPanel->ShowPanel();
        }
        _healthBar->Hide();
        useAnimation = true;
    }
    _healthBar->Repaint(request.Health, useAnimation, false);
    // Healing and resets are silent, and the clip is optional.
    if (request.IsHit && _damageAudio)
    {
        _audioManager->PlaySound2D(*_damageAudio, false);
    }
}

} // namespace Morvik
