#pragma once

#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <array>
#include <memory>
#include <string_view>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CMainMenuHud;
class CPerksLevelsProvider;
class CUser;
class IUnlockConditionManager;
struct CDioramaMenuClosedSignal;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CPerkPopUpMenuClosedSignal;
struct CPerkStatusChangedSignal;
struct CPerkUnlockVFXSignal;

/// Lets an animator clip fade a piece of the UI: its float track "Alpha" sets the canvas group on the same object.
class CAnimatedCanvasGroupAlpha final : public Platform::CComponent, public Platform::IAnimatedProperties
{
public:
    static constexpr std::string_view AlphaProperty = "Alpha";

    void SetAnimatedFloat(std::string_view name, float value) override;
};

/// The glow that the running perks light on the map tab: it stands at the level the perks reach, climbs with a
/// celebration when the player comes back to the map with more perks than it last showed, sinks softly when one
/// ends while the map is open, and goes out shortly after the map is left. It only reads the perks.
class CMainMenuHudPerksVFXController final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::string_view TransitionStateNameFormat = "UI_MainMenuHud_Perks_lvl{0}-{1}_Transition";
    static constexpr std::string_view LevelStateNameFormat = "UI_MainMenuHud_Perks_lvl{0}";
    static constexpr std::string_view HiddenStateName = "UI_MainMenuHud_Perks_Off";
    static constexpr float LevelDownCrossFadeDuration = 0.5f;
    static constexpr int AnimatorBaseLayer = 0;
    static constexpr float HideDelay = 0.15f;
    static constexpr int MaxVfxLevel = 6;

    /// The animator's ids of the states, worked out once for the whole run.
    static int HiddenStateHash();
    static const std::array<int, MaxVfxLevel + 1>& LevelStateHashes();
    static const std::array<int, MaxVfxLevel>& TransitionStateHashes();

    void Inject(IUnlockConditionManager& unlockConditionManager, CPerksLevelsProvider& levelsProvider, CMainMenuHud& mainMenuHud,
                OrvaneEngine::IEventBus& eventBus, CUser& user, OrvaneEngine::IAudioManager& audioManager);
    void Initialize() override;

    int DisplayedPerkLevel() const { return _displayedPerkLevel; }
    int CurrentLevel() const;
    bool IsLevelUpRunning() const { return _levelUp.IsValid() && !_levelUp.IsDone(); }
    /// Whether a level of the glow plays now, rather than nothing or its hidden state.
    bool IsShowing() const;

protected:
    void OnDestroy() override;

private:
    void SetSystemEnabled(bool enabled);
    bool IsOnMapTab() const;
    bool IsAnimatorEnabled() const;
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnPerkStatusChanged(const CPerkStatusChangedSignal& signal);
    void OnPerkPopUpClosed(const CPerkPopUpMenuClosedSignal& signal);
    void OnDioramaClosed(const CDioramaMenuClosedSignal& signal);
    void OnPerkUnlockVfx(const CPerkUnlockVFXSignal& signal);
    void ShowCurrentLevel(bool celebrate);
    void StartLevelUp(int level);
    Platform::CTask<> PlayLevelUp(int level);
    void PlayLevelInstantly(int level);
    void LevelDown();
    void Hide();
    void ScheduleHide();
    Platform::CTask<> HideLater();
    void CancelLevelUp();
    void KillPendingHide();
    void PlayState(int stateHash);

    Platform::CRef<Platform::CAnimator> _perksVFXAnimator;
    /// Rings as the glow climbs.
    std::shared_ptr<OrvaneEngine::CAudioClip> _levelUpAudioClip;

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<CPerksLevelsProvider> _levelsProvider;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    int _displayedPerkLevel = 0;
    Platform::CTask<> _levelUp;
    Platform::CTask<> _hide;

    AUTHORED_FIELDS(CMainMenuHudPerksVFXController, _perksVFXAnimator, _levelUpAudioClip)
};

} // namespace Morvik
