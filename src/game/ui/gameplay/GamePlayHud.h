#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/gameplay/GameplayPerksTab.h"
#include "game/ui/gameplay/controls/ReloadWeaponButton.h"
#include "game/ui/gameplay/health/DamageIndicator.h"
#include "game/ui/gameplay/health/GameplayDuelDiedPanel.h"
#include "game/ui/gameplay/health/PlayerHealthBar.h"
#include "game/ui/hud/GameModeHudBase.h"

#include <memory>

namespace OrvaneEngine
{
class CUiButton;
class IAudioManager;
class IMenuManager;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
}

namespace Tessaro
{
class IAdsManager;
}

namespace Morvik
{

class CDamageIndicatorHandler;
class CDamageIndicatorPool;
class CGameplayDuelDiedPanel;
class CMissionObjective;
class CPlayerHealthBar;
class CReloadWeaponButton;
class CUser;
class IGameModeManager;
struct CApplicationPauseSignal;
struct CLoadingScreenHiddenSignal;
struct CMissionEndSignal;
struct CUpdateHealthRequest;

/// The HUD over the scope while a mission is played: pause and reload buttons, the player's health with its hit
/// sound, the damage-direction indicators and the strip of the perks at work. The HUD manager makes it once, shows it while the gameplay
/// mode is loaded and hides it after.
class CGamePlayHud final : public CGameModeHudBase
{
public:
    /// The player's health at the start of every mission.

    CGamePlayHud();
    ~CGamePlayHud() override;

    /// The ads manager is optional: without one no ad ever covers the game.
    void Inject(IMarkersManager* markersManager, OrvaneEngine::IEventBus& eventBus, IGameModeManager& gameModeManager,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IMenuManager& menuManager, CUser& user,
                Tessaro::IAdsManager* adsManager);
    void Initialize() override;

    void OpenPauseMenu();
    void SetVisibleButtons(bool visible);
    bool IsDuelModeActive() const;

    CDamageIndicatorHandler& DamageIndicators() const { return *_damageIndicatorHandler; }

protected:
    void OnDestroy() override;

private:
    void OnGamePause(const CApplicationPauseSignal& signal);
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnUpdateHealth(const CUpdateHealthRequest& request);

    Platform::CRef<CPlayerHealthBar> _healthBar;
    Platform::COptionalRef<CGameplayDuelDiedPanel> _duelDiedPanel;
    Platform::CRef<Platform::CCanvasGroup> _buttonsCanvasGroup;
    Platform::CRef<CReloadWeaponButton> _reloadButton;
    Platform::CRef<OrvaneEngine::CUiButton> _pauseButton;
    Platform::CRef<CDamageIndicatorPool> _damageIndicatorPool;
    Platform::CRef<CGameplayPerksTab> _perksTab;
    std::shared_ptr<OrvaneEngine::CAudioClip> _damageAudio;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<Tessaro::IAdsManager> _adsManager;
    std::unique_ptr<CDamageIndicatorHandler> _damageIndicatorHandler;

    AUTHORED_FIELDS(CGamePlayHud, _healthBar, _duelDiedPanel, _buttonsCanvasGroup, _reloadButton, _pauseButton, _damageIndicatorPool,
                    _perksTab, _damageAudio)
};

} // namespace Morvik
