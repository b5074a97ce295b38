/*
 * Drives a tab button through tweens and flags: Select and UnSelect start the icon and glow
 * tweens, and the base class's selected flag follows only when the glow tween completes. A failed
 * opening leads either to a level tooltip or to a lock shake that a newer press can cancel. The
 * contracts menu's signals unselect the button and later select it again, with _isContractsHolder
 * remembering that the menu took its place. Inject must come before Initialize, which needs the
 * cancellation provider and the event bus.
 */
#include "game/ui/mainmenu/MainMenuHudTabButton.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/unlocks/UnlockConditionManager.h"

#include <string>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CMainMenuHudTabButton);

namespace Detail
{

/// Waits for a tween's end; a cancelled token kills it where it stands and ends the wait.
CTask<> AwaitTween(CTween tween, CCancellationToken token)
{
    auto kill = token.Register([tween]() mutable { tween.Kill(); });
    co_await Until([tween, token] { return !tween.IsActive() || token.IsCancellationRequested(); });
    // A killed tween is inactive just like a finished one, so the token is what tells the two
    // apart. A tween killed by other means ends the wait as if it had finished.
    if (token.IsCancellationRequested())
    {
        throw CTaskCancelled();
    }
}

} // namespace Detail

CMainMenuHudTabButton::CMainMenuHudTabButton() = default;
// Inject creates the lock, so a button destroyed before that has none to remove.
CMainMenuHudTabButton::~CMainMenuHudTabButton()
{
    // The event system may have gone first when the whole scene goes.
    if (auto* eventSystem = _eventSystem.Get(); eventSystem && _inputLock)
    {
        eventSystem->RemoveInputLocker(*_inputLock);
    }
}

void CMainMenuHudTabButton::Inject(OrvaneEngine::IAudioManager* audioManager, IUnlockConditionManager& unlockConditionManager,
                                   IRemoteConfig& remoteConfig, OrvaneEngine::IMenuManager& menuManager,
                                   OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider,
                                   OrvaneEngine::IEventBus& eventBus)
{
    CTabButton::Inject(audioManager);
    _unlockConditionManager = &unlockConditionManager;
    _remoteConfig = &remoteConfig;
    _menuManager = &menuManager;
    _eventSystem = eventSystem;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _inputLock = std::make_unique<CInputLock>("CMainMenuHudTabButton", EInputLockLayer::MenuOverMenu, true);
}

void CMainMenuHudTabButton::Awake()
{
    // The scale the icon was authored with is kept apart from the base scale, so that later
    // multipliers start from it again.
    _initialIconScale = _iconTransform->Object().Transform().LocalScale();
    _iconBaseScale = _initialIconScale;
}

void CMainMenuHudTabButton::Initialize(int id, std::function<void(CTabButton&)> onClick)
{
    CTabButton::Initialize(id, std::move(onClick));
    // The rest position is taken before any shake can move the lock; ResetLock puts the lock back
    // here.
    _initialLockPosition = _lockTransform->AnchoredPosition();
    _selectableCts = _ctsProvider->GetNewLinkedCts();
    _eventBus->Subscribe(this, &CMainMenuHudTabButton::OnMenuOpenStart);
    _eventBus->Subscribe(this, &CMainMenuHudTabButton::OnMenuCloseStart);
    _lockTransform->SetAnchoredPosition(_initialLockPosition);
    SetGlowAlpha(0);
}

void CMainMenuHudTabButton::Select()
{
    _eventSystem->AddInputLocker(*_inputLock);
    // Set before the tween starts, so a RefreshIconScale during the growth goes straight to the
    // enlarged size.
    _isIconScaledUp = true;
    _selectableCts = _ctsProvider->GetNewLinkedCts();
    PlaySelect(_ctsProvider->Token()).OwnedBy(*this).Forget();
}

CTask<> CMainMenuHudTabButton::PlaySelect(CCancellationToken token)
{
    auto& icon = _iconTransform->Object().Transform();
    // With a base scale of 1 and the default factor of 1.18 the icon grows to 1.18.
    CTween grow = TweenScale(icon, _iconBaseScale * _selectIconScale, 0.16f).SetEase(EEase::OutBack).SetUnscaled();
    CTween glow = TweenFloat(*this, _glowImage->Alpha(), 1, 0.2f, [this](float alpha) { SetGlowAlpha(alpha); })
                      .SetEase(EEase::InOutSine)
                      .SetUnscaled()
                      .OnComplete([this] { SetSelected(true); });
    // Both tweens already run side by side, so waiting for them in turn takes about 0.2 seconds,
    // the longer of the two, and not 0.36. Input stays locked until both are over.
    co_await Detail::AwaitTween(grow, token);
    co_await Detail::AwaitTween(glow, token);
    _eventSystem->RemoveInputLocker(*_inputLock);
}

void CMainMenuHudTabButton::UnSelect()
{
    // The two flags below are cleared even for a button that is not selected, and only the
    // animation is skipped for it.
    const bool wasSelected = IsSelected();
    _isContractsHolder = false;
    _isIconScaledUp = false;
    if (!wasSelected)
    {
        return;
    }
    if (_selectableCts)
    {
        _selectableCts->Cancel();
        _selectableCts.reset();
    }
    auto& icon = _iconTransform->Object().Transform();
    TweenScale(icon, _iconBaseScale, 0.15f).SetEase(EEase::InOutSine).SetUnscaled();
    // The fade starts from the glow's present strength. IsSelected keeps answering true until the
    // fade completes.
    TweenFloat(*this, _glowImage->Alpha(), 0, 0.2f, [this](float alpha) { SetGlowAlpha(alpha); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled()
        .OnComplete([this] { SetSelected(false); });
}

void CMainMenuHudTabButton::Lock()
{
    CTabButton::Lock();
    // Lock and Unlock set the two groups to opposite values, so the locked and unlocked looks
    // never show together.
    _lockCG->SetAlpha(1);
    _unlockCG->SetAlpha(0);
}

void CMainMenuHudTabButton::Unlock()
{
    CTabButton::Unlock();
    _lockCG->SetAlpha(0);
    _unlockCG->SetAlpha(1);
}

void CMainMenuHudTabButton::OnFailedOpenTab()
{
    if (_lockShakeCts)
    {
        // Ends the shake of an earlier press, whether this press then shows a tooltip or a new
        // shake.
        _lockShakeCts->Cancel();
    }
    _lockShakeCts = _ctsProvider->GetNewLinkedCts();
    if (TryShowUnlockLevelTooltip())
    {
        return;
    }
    PlayLockReaction(_lockShakeCts.get()).OwnedBy(*this).Forget();
}

bool CMainMenuHudTabButton::TryShowUnlockLevelTooltip()
{
    const auto tryLevel = [this](bool isThisButton, ERemoteConfigKey key, EUnlockConditionId condition)
    {
        const int level = _remoteConfig->GetValue(key).IntValue;
        // A level below 1 means there is no mission to name. With a level of 5 and the feature
        // still locked the tooltip gets "5"; with 0 the answer is false and the lock shakes
        // instead.
        if (!isThisButton || level < 1 || _unlockConditionManager->IsUnlocked(condition))
        {
            return false;
        }
        _eventBus->Send(OrvaneEngine::CSignalTooltip("Tooltip.CompleteMission", std::vector<std::string>{std::to_string(level)}));
        return true;
    };
    // The perks check runs only if the league check showed nothing, so one press sends at most one
    // tooltip. A button with neither flag set gets false from both.
    return tryLevel(_isLeagueTabButton, ERemoteConfigKey::LeagueUnlockLevel, EUnlockConditionId::LeagueUnlock) ||
           tryLevel(_isPerksTabButton, ERemoteConfigKey::PerksUnlockLevel, EUnlockConditionId::PerkUnlock);
}

CTask<> CMainMenuHudTabButton::PlayLockReaction(CCancellationSource* source)
{
    // The token is copied out before the wait because a newer press replaces and destroys the
    // source. After the wait the pointer is only compared, never followed.
    const CCancellationToken token = source->Token();
    auto* lock = &*_lockTransform;
    CTween shake =
        TweenShake(
            *this, [lock] { return vec3(lock->AnchoredPosition(), 0); }, [lock](vec3 at) { lock->SetAnchoredPosition(vec2(at)); },
            _shakeDuration, _shakeStrength, {.Vibrato = _shakeVibrato, .Randomness = 90, .Snapping = false, .FadeOut = true})
            .SetUnscaled();
    try
    {
        co_await Detail::AwaitTween(shake, token);
    }
    catch (const CTaskCancelled&)
    {
        // A newer press took the lock over and shakes it from where it stands; only our own cancel resets it, and
        // only while the button, and so its lock, is still there.
        if (_lockShakeCts.get() == source && IsAlive())
        {
            ResetLock();
        }
        // Passed on after the reset, so the task still ends as cancelled.
        throw;
    }
}

void CMainMenuHudTabButton::ResetLock()
{
    SetGlowAlpha(0);
    _lockTransform->SetAnchoredPosition(_initialLockPosition);
}

void CMainMenuHudTabButton::ProcessClick()
{
    if (!_isContractsHolder)
    {
        CTabButton::ProcessClick();
        return;
    }
    // Cleared before the close signal goes out, so that OnMenuCloseStart does not select the
    // button a second time.
    _isContractsHolder = false;
    if (_menuManager->IsMenuActive(static_cast<std::int32_t>(EMenuId::ContractsMenu)))
    {
        _eventBus->Send(CCloseMenuSignal(EMenuId::ContractsMenu));
        Select();
    }
}

void CMainMenuHudTabButton::OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal)
{
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu) && IsSelected())
    {
        UnSelect();
        // Must follow UnSelect, which clears this flag.
        _isContractsHolder = true;
    }
}

void CMainMenuHudTabButton::OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal)
{
    // Covers a contracts menu closed by some way other than a press on this tab; the flag is still
    // set then.
    if (signal.MenuId == static_cast<std::int32_t>(EMenuId::ContractsMenu) && _isContractsHolder)
    {
        Select();
    }
}

void CMainMenuHudTabButton::SetIconBaseScaleMultiplier(float multiplier)
{
    // Always worked out from the authored scale, so calls do not pile up: with an authored scale
    // of 1, a multiplier of 0.9 followed by 0.8 gives 0.8, not 0.72.
    _iconBaseScale = _initialIconScale * multiplier;
    RefreshIconScale();
}

void CMainMenuHudTabButton::RefreshIconScale()
{
    auto& icon = _iconTransform->Object().Transform();
    // A scale tween still running would overwrite the size set below on its next step.
    CTweenRunner::Current().KillTweensOf(&icon);
    // With a base scale of 0.9 and the default factor, a scaled-up icon gets 0.9 * 1.18 = 1.062,
    // and otherwise 0.9.
    icon.SetLocalScale(_isIconScaledUp ? _iconBaseScale * _selectIconScale : _iconBaseScale);
}

void CMainMenuHudTabButton::SetGlowAlpha(float alpha) const
{
    _glowImage->SetAlpha(alpha);
}

} // namespace Morvik
