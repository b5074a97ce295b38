/*
 * Keeps the perks effect in step with the number of active perks while the map tab is open. Bus
 * signals lead to one of four outcomes: an animated step up, an instant jump to a level, a
 * cross-fade down, or hiding. _displayedPerkLevel holds the level last shown, and comparing it
 * with CurrentLevel decides which outcome fits. The step up and the delayed hide are cancellable
 * tasks, and whatever replaces them cancels them first so that they cannot play a stale state
 * later. Nothing is played while perks are locked, which is when the animator is disabled.
 */
#include "game/ui/mainmenu/MainMenuHudPerksVFXController.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/perks/PerksLevelsProvider.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CAnimatedCanvasGroupAlpha);
REGISTER_COMPONENT(CMainMenuHudPerksVFXController);

// Properties with other names are ignored. The object must carry a CCanvasGroup.
void CAnimatedCanvasGroupAlpha::SetAnimatedFloat(std::string_view name, float value)
{
    if (name == AlphaProperty)
    {
        Object().RequireComponent<CCanvasGroup>().SetAlpha(value);
    }
}

int CMainMenuHudPerksVFXController::HiddenStateHash()
{
    static const int hash = CAnimator::StringToHash(HiddenStateName);
    return hash;
}

// Indexed by level. Level 0 has a state of its own, hence one entry more than MaxVfxLevel. The
// hashes are made once, on first use.
const std::array<int, CMainMenuHudPerksVFXController::MaxVfxLevel + 1>& CMainMenuHudPerksVFXController::LevelStateHashes()
{
    static const auto hashes = []
    {
        std::array<int, MaxVfxLevel + 1> made{};
        for (int level = 0; level <= MaxVfxLevel; ++level)
        {
            made[static_cast<std::size_t>(level)] = CAnimator::StringToHash(Format(LevelStateNameFormat, level));
        }
        return made;
    }();
    return hashes;
}

// Entry i is the step from level i to i + 1, so there is one entry fewer than there are levels.
const std::array<int, CMainMenuHudPerksVFXController::MaxVfxLevel>& CMainMenuHudPerksVFXController::TransitionStateHashes()
{
    static const auto hashes = []
    {
        std::array<int, MaxVfxLevel> made{};
        for (int level = 0; level < MaxVfxLevel; ++level)
        {
            made[static_cast<std::size_t>(level)] = CAnimator::StringToHash(Format(TransitionStateNameFormat, level, level + 1));
        }
        return made;
    }();
    return hashes;
}

void CMainMenuHudPerksVFXController::Inject(IUnlockConditionManager& unlockConditionManager, CPerksLevelsProvider& levelsProvider,
                                            CMainMenuHud& mainMenuHud, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                            OrvaneEngine::IAudioManager& audioManager)
{
    _audioManager = &audioManager;
    _unlockConditionManager = &unlockConditionManager;
    _levelsProvider = &levelsProvider;
    _mainMenuHud = mainMenuHud;
    _eventBus = &eventBus;
    _user = &user;
}

void CMainMenuHudPerksVFXController::Initialize()
{
    SetSystemEnabled(_unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock));
    // Starting from the present level means perks that were already active are not celebrated as a
    // rise on the first showing.
    _displayedPerkLevel = CurrentLevel();
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnTabSwitched);
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnGameModeActivated);
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnPerkStatusChanged);
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnPerkPopUpClosed);
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnDioramaClosed);
    _eventBus->Subscribe(this, &CMainMenuHudPerksVFXController::OnPerkUnlockVfx);
}

void CMainMenuHudPerksVFXController::OnDestroy()
{
    CancelLevelUp();
    KillPendingHide();
}

int CMainMenuHudPerksVFXController::CurrentLevel() const
{
    return _levelsProvider->GetVfxLevel(static_cast<int>(_user->Perks().GetActivePerks().size()));
}

// Both tasks are cancelled before the switch, so neither can wake up later and play a state on an
// animator that has since been turned off or on again.
void CMainMenuHudPerksVFXController::SetSystemEnabled(bool enabled)
{
    KillPendingHide();
    CancelLevelUp();
    _perksVFXAnimator->SetEnabled(enabled);
}

// A state hash of 0 counts as not showing, as does the hidden state.
bool CMainMenuHudPerksVFXController::IsShowing() const
{
    const int state = _perksVFXAnimator->CurrentStateInfo(AnimatorBaseLayer).NameHash;
    return IsAnimatorEnabled() && state != 0 && state != HiddenStateHash();
}

bool CMainMenuHudPerksVFXController::IsAnimatorEnabled() const
{
    return _perksVFXAnimator->IsEnabled();
}

bool CMainMenuHudPerksVFXController::IsOnMapTab() const
{
    return _mainMenuHud && _mainMenuHud->ActiveTab() == EMainMenuHudTabId::Map;
}

void CMainMenuHudPerksVFXController::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        // A quick return to the map must stop the hide begun on leaving it, or the effect would
        // vanish while the map is open.
        KillPendingHide();
        // A level gained on another tab is celebrated now, since the displayed level is still the
        // old one.
        ShowCurrentLevel(true);
    }
    else if (signal.ClosedTab == EMainMenuHudTabId::Map)
    {
        // Reached only when the map is the tab being left; a switch between two other tabs changes
        // nothing.
        ScheduleHide();
    }
}

void CMainMenuHudPerksVFXController::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        return;
    }
    // The HUD outlives the missions, so the mission that opens perks comes back to an effect built while they were
    // locked: it lights up with them here rather than only on the next start.
    const bool unlocked = _unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock);
    if (unlocked != IsAnimatorEnabled())
    {
        SetSystemEnabled(unlocked);
    }
    if (IsOnMapTab())
    {
        ShowCurrentLevel(false);
    }
    else
    {
        Hide();
    }
}

void CMainMenuHudPerksVFXController::OnPerkStatusChanged(const CPerkStatusChangedSignal& signal)
{
    // Every card on screen and the model each say that a perk ended; a level down to where the perks stand is the
    // same however often it is asked for.
    if (!signal.Activated && IsOnMapTab())
    {
        LevelDown();
    }
}

void CMainMenuHudPerksVFXController::OnPerkPopUpClosed(const CPerkPopUpMenuClosedSignal&)
{
    if (IsOnMapTab())
    {
        ShowCurrentLevel(true);
    }
}

void CMainMenuHudPerksVFXController::OnDioramaClosed(const CDioramaMenuClosedSignal&)
{
    // Unlike the perk pop-up, a closing diorama leaves the effect untouched when the level has not
    // changed.
    if (IsOnMapTab() && CurrentLevel() != _displayedPerkLevel)
    {
        ShowCurrentLevel(true);
    }
}

void CMainMenuHudPerksVFXController::OnPerkUnlockVfx(const CPerkUnlockVFXSignal&)
{
    SetSystemEnabled(_unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock));
    if (IsOnMapTab())
    {
        ShowCurrentLevel(false);
    }
    else
    {
        Hide();
    }
}

void CMainMenuHudPerksVFXController::ShowCurrentLevel(bool celebrate)
{
    if (!IsAnimatorEnabled())
    {
        // Returning before the displayed level is updated keeps the difference, so a later call
        // can still celebrate it.
        return;
    }
    const int level = CurrentLevel();
    if (celebrate && _displayedPerkLevel < level)
    {
        StartLevelUp(level);
    }
    else
    {
        PlayLevelInstantly(level);
    }
    // Set as the step up begins, not when it ends. A second call during the step finds equal
    // levels, cancels it and jumps to the steady state.
    _displayedPerkLevel = level;
}

void CMainMenuHudPerksVFXController::StartLevelUp(int level)
{
    CancelLevelUp();
    _levelUp = PlayLevelUp(level);
    // The task is tied to this component, while _levelUp keeps the handle that CancelLevelUp
    // needs.
    _levelUp.OwnedBy(*this).Forget();
}

CTask<> CMainMenuHudPerksVFXController::PlayLevelUp(int level)
{
    // A jump of several levels plays only the last step up.
    const int clamped = std::clamp(level, 1, MaxVfxLevel);
    PlayState(TransitionStateHashes()[static_cast<std::size_t>(clamped - 1)]);
    if (_levelUpAudioClip)
    {
        _audioManager->PlaySound2D(*_levelUpAudioClip, false);
    }
    // A step of no time makes the animator enter the transition now, so the length read next is
    // the transition's and not that of the state before it.
    _perksVFXAnimator->Advance(0);
    const float length = _perksVFXAnimator->CurrentStateInfo(AnimatorBaseLayer).Length;
    // Cancelling during this wait means the steady state below is not played, which leaves the
    // animator to whoever cancelled.
    co_await Delay(length);
    PlayState(LevelStateHashes()[static_cast<std::size_t>(clamped)]);
}

void CMainMenuHudPerksVFXController::PlayLevelInstantly(int level)
{
    // Without this, a step up still waiting would later play its own level over this one.
    CancelLevelUp();
    PlayState(LevelStateHashes()[static_cast<std::size_t>(std::clamp(level, 0, MaxVfxLevel))]);
}

void CMainMenuHudPerksVFXController::LevelDown()
{
    if (!IsAnimatorEnabled())
    {
        return;
    }
    const int level = CurrentLevel();
    // Repeated signals end here. With level 2 displayed and perks now at 1, the first call
    // cross-fades to 1 and stores it; the next finds 1 >= 1 and returns. A rise is left for
    // ShowCurrentLevel.
    if (level >= _displayedPerkLevel)
    {
        return;
    }
    CancelLevelUp();
    _perksVFXAnimator->CrossFade(LevelStateHashes()[static_cast<std::size_t>(std::clamp(level, 0, MaxVfxLevel))],
                                 LevelDownCrossFadeDuration, AnimatorBaseLayer);
    _displayedPerkLevel = level;
}

// The displayed level is kept, so the next showing still compares against what the player last
// saw.
void CMainMenuHudPerksVFXController::Hide()
{
    if (!IsAnimatorEnabled())
    {
        return;
    }
    CancelLevelUp();
    PlayState(HiddenStateHash());
}

void CMainMenuHudPerksVFXController::ScheduleHide()
{
    // A new request restarts the delay instead of leaving two hides running.
    KillPendingHide();
    _hide = HideLater();
    _hide.OwnedBy(*this).Forget();
}

CTask<> CMainMenuHudPerksVFXController::HideLater()
{
    co_await Delay(HideDelay);
    // Hide checks the animator again, as perks may have been switched off during the wait.
    Hide();
}

void CMainMenuHudPerksVFXController::CancelLevelUp()
{
    _levelUp.Cancel();
}

void CMainMenuHudPerksVFXController::KillPendingHide()
{
    _hide.Cancel();
}

void CMainMenuHudPerksVFXController::PlayState(int stateHash)
{
    _perksVFXAnimator->Play(stateHash, AnimatorBaseLayer, 0);
}

} // namespace Morvik
