/*
 * Leads the player from the dialog that asks for a weapon upgrade through the armory and on to the
 * mission. Start picks a short or a detailed script by remote flag; each script step waits for its
 * signal, then hides, locks or points through PointAt. PointAt runs detached and waits until its
 * control can be pressed, so numbered runs and pointings let a late wait see that it has been
 * overtaken. Subscriptions made in Initialize run beside the script and catch further upgrades and
 * the shortage menu.
 */
#include "game/tutorial/processes/WeaponUpgradeTutorialProcess.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/ChapterConfig.h"
#include "data/values/ETutorialType.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/economy/ArmorySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

using ServerData::ETutorialType;

namespace
{

constexpr const char* GoToArmoryStep = "GoToArmory";
constexpr const char* ClickUpgradeStep = "ClickUpgrade";
constexpr const char* StartMissionStep = "StartMission";

} // namespace

void CWeaponUpgradeTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                           ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                           OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                           IRemoteConfig& remoteConfig, const ServerData::CWeaponsConfigBase& weaponsConfig,
                                           const CNewGamePlusProvider& newGamePlus)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _remoteConfig = &remoteConfig;
    _weaponsConfig = &weaponsConfig;
    _newGamePlus = &newGamePlus;
}

ETutorialType CWeaponUpgradeTutorialProcess::Type() const
{
    return ETutorialType::WeaponUpgrade;
}

void CWeaponUpgradeTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    // Both subscriptions are made before the early return and stay for the life of the process,
    // not of a run, so their handlers test for the Running state themselves.
    EventBus().Subscribe<OrvaneEngine::CMenuOpenStartSignal>(*this, [this](const OrvaneEngine::CMenuOpenStartSignal& signal)
                                                             { OnOtherMenuOpened(signal.MenuId); });
    EventBus().Subscribe<CArmoryWeaponUpgradedSignal>(*this, [this](const CArmoryWeaponUpgradedSignal&) { OnFurtherUpgrade(); });
    if (State() == ETutorialStateId::Finished)
    {
        return;
    }
    // A player who has upgraded a rifle already knows the way; the run is recorded without being shown.
    const auto& equipped = User().Weapons().EquippedWeapon();
    if (equipped && equipped->HasUpgrades())
    {
        User().Progress().Tutorial().SetCompleted(Type());
        EventBus().Send(CTutorialCompletedSignal(Type()));
        // No run was started, so there is nothing to tear down: the state is set directly instead
        // of through FinishTutorial.
        SetState(ETutorialStateId::Finished);
    }
}

bool CWeaponUpgradeTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    // Any other signal casts to null, and the test of the pointer below must stay ahead of its use
    // in AsksForAnUpgrade.
    const auto* needed = dynamic_cast<const CWeaponMissionNeededDialogSignal*>(signal);
    return CBaseTutorialProcess::CanBeStarted(signal) && needed && AsksForAnUpgrade(*needed) &&
           User().PlayModes().GetCampaign().GetCompletedMissions(ServerData::EMissionType::Normal) > 0;
}

bool CWeaponUpgradeTutorialProcess::AsksForAnUpgrade(const CWeaponMissionNeededDialogSignal& signal) const
{
    // A dialog that asks for a rifle of the chapter's tier leads to the armory's rifles, where no part waits to be
    // upgraded: a run started there would wait for good for an upgrade button that never shows.
    const auto* chapter = signal.PlayData.first;
    // The chapter's tier goes through the new-game-plus mapping before it is compared, as the raw
    // tier may differ from the displayed one. An empty requirement list or a null chapter refuses
    // the start.
    return !signal.Requirements.empty() && chapter && _newGamePlus->GetDisplayTier(chapter->Tier()) == signal.WeaponTier;
}

void CWeaponUpgradeTutorialProcess::Start()
{
    // The process is reused when a cancelled tutorial starts again. The new number tells a delayed
    // ReleaseIfNoDialogComes of an earlier run that it is out of date, and the two flags must not
    // carry over from that run.
    ++_runs;
    _isWaitingForLastUpgrade = false;
    _readyDialogOpened = false;
    _isDetailedVersion = _remoteConfig->GetValue(ERemoteConfigKey::DetailedWeaponUpgradeTutorialToggle).BoolValue;
    if (_isDetailedVersion)
    {
        QueueDetailedVariant();
    }
    else
    {
        QueueShortVariant();
    }
    CBaseTutorialProcess::Start();
    // This follows the base start because PointAt shows nothing unless the state is Running when
    // its wait ends.
    TargetOnUpgradeDialogButton();
}

void CWeaponUpgradeTutorialProcess::QueueShortVariant()
{
    // The order follows the player: the dialog closes, the tab switches, the weapon is upgraded,
    // the ready dialog opens and then closes. The script takes one upgrade signal only; when the
    // mission needs more, the later ones reach OnFurtherUpgrade through its own subscription while
    // the script already waits for the menu.
    AddSequence()
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { HideTutorialViewElements(); })
        .AddTask<CMainMenuHudTabSwitchedSignal>([this] { TargetOnWeaponUpgradePartButton(); })
        .AddTask<CArmoryWeaponUpgradedSignal>([this] { OnWeaponUpgraded(); })
        .AddTask<OrvaneEngine::CMenuOpenEndSignal>([this] { TargetOnDialogMenuPlayButton(); })
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { StartMission(); });
}

void CWeaponUpgradeTutorialProcess::QueueDetailedVariant()
{
    // This variant has no ready dialog: after the first upgrade the hand goes to the map tab and
    // the play button. OnWeaponUpgraded is not a step here, so neither the full touch lock nor its
    // time limit comes into play.
    AddSequence()
        .AddTask<OrvaneEngine::CMenuCloseStartSignal>([this] { ShowHandToArmoryTabButton(); })
        .AddTask<CMainMenuHudTabSwitchedSignal>([this] { ShowHandToArmoryUpgradeButton(); })
        .AddTask<CArmoryWeaponPanelChangedSignal>([this] { TargetOnWeaponUpgradePartButton(); })
        .AddTask<CArmoryWeaponUpgradedSignal>([this] { ShowHandToMapTabButton(); })
        .AddTask<CMainMenuHudTabSwitchedSignal>([this] { ShowHandToPlayButton(); })
        .AddTask<CMissionPlayButtonClicked>([this] { StartMission(); });
}

void CWeaponUpgradeTutorialProcess::TargetOnUpgradeDialogButton()
{
    UnlockInput();
    // The dialog is still opening when the tutorial starts.
    PointAt({.Rect = ETutorialRect::DialogMenuUpgradeWeaponButton,
             .HighlightRect = ETutorialRect::DialogMenuWeaponUpgradeNeededTable,
             .HighlightSize = {60, 60},
             .HandOffset = {140, -50}},
            DialogPointDelaySeconds)
        .Forget();
}

void CWeaponUpgradeTutorialProcess::ShowHandToArmoryTabButton()
{
    ShowHandToTabButton(ETutorialRect::ArmoryTabButton);
}

void CWeaponUpgradeTutorialProcess::ShowHandToMapTabButton()
{
    ShowHandToTabButton(ETutorialRect::MapTabButton);
}

void CWeaponUpgradeTutorialProcess::ShowHandToTabButton(ETutorialRect tab)
{
    HideTutorialViewElements();
    UnlockInput();
    // One handle holds the tween, so the blink of the previous tab has to end before another is
    // stored, or it could no longer be stopped.
    StopBlink();
    if (auto* rect = RectsProvider().GetRect(tab))
    {
        // A missing control or canvas group costs only the blink; the pointing below still goes
        // ahead and waits for the tab.
        if (auto* group = rect->Object().GetComponentInChildren<Platform::CCanvasGroup>(true))
        {
            Platform::CRef<Platform::CCanvasGroup> blinking(*group);
            // The alpha swings between its present value and BlinkAlpha without end, so only a
            // kill stops it, and the kill handler puts the alpha back to 1. Both handlers test the
            // reference because the tab's group may be gone before the tween is.
            _currentButtonTween = Platform::TweenFloat(*this, group->Alpha(), BlinkAlpha, BlinkSeconds,
                                                       [blinking](float alpha)
                                                       {
                                                           if (blinking)
                                                           {
                                                               blinking->SetAlpha(alpha);
                                                           }
                                                       })
                                      .SetEase(Platform::EEase::InOutSine)
                                      .SetLoops(-1, Platform::ELoopType::Yoyo)
                                      .OnKill(
                                          [blinking]
                                          {
                                              if (blinking)
                                              {
                                                  blinking->SetAlpha(1.0f);
                                              }
                                          });
        }
    }
    // The rotation is applied clockwise, so -115 turns the hand by 115 the other way.
    PointAt({.Rect = tab, .HighlightSize = {120, 40}, .HandOffset = {80, 50}, .HandRotation = -115}, 0).Forget();
}

void CWeaponUpgradeTutorialProcess::StopBlink()
{
    // Killing the tween also restores the tab's full alpha through its kill handler. Each path in
    // this class that finishes the run calls this first, since the blink has no end of its own.
    _currentButtonTween.Kill();
    _currentButtonTween = {};
}

void CWeaponUpgradeTutorialProcess::ShowHandToArmoryUpgradeButton()
{
    StopBlink();
    HideTutorialViewElements();
    UnlockInput();
    SendTutorialFunnel(GoToArmoryStep);
    PointAt({.Rect = ETutorialRect::UpgradeWeaponArmoryButton, .HighlightSize = {120, 40}, .HandOffset = {120, -50}}, 0).Forget();
}

void CWeaponUpgradeTutorialProcess::TargetOnWeaponUpgradePartButton()
{
    SendTutorialFunnel(GoToArmoryStep);
    PointAtUpgradeButton(true);
}

void CWeaponUpgradeTutorialProcess::PointAtUpgradeButton(bool lockTouches)
{
    UnlockInput();
    // The flag is read at each pointing and picks which armory button to wait for: the max button
    // when it is on, the single part's button when it is off. Waiting for the wrong one would
    // leave the hand unshown.
    const bool smart = _remoteConfig->GetValue(ERemoteConfigKey::WeaponSmartUpgradeEnabled).BoolValue;
    PointAt({.Rect = smart ? ETutorialRect::ArmoryUpgradeWeaponMaxButton : ETutorialRect::ArmoryUpgradeWeaponPartButton,
             .HighlightSize = {120, 40},
             .HandOffset = {140, -50},
             .LockTouches = lockTouches},
            0)
        .Forget();
}

void CWeaponUpgradeTutorialProcess::ShowHandToPlayButton()
{
    StopBlink();
    HideTutorialViewElements();
    UnlockInput();
    PointAt({.Rect = ETutorialRect::MainMenuPlayButton, .HighlightSize = {120, 40}, .HandOffset = {120, -50}}, 0).Forget();
}

void CWeaponUpgradeTutorialProcess::OnWeaponUpgraded()
{
    // Lifts the lock that the pointing at the upgrade button took, so that both branches below
    // start from free input.
    UnlockInput();
    if (HasUnmetRequirements())
    {
        // The mission asks for more, so the ready dialog will not come yet: the hand stays on the upgrade button
        // until the last upgrade it needs (or the shortage menu, which ends the run), and the player may pick the
        // next part's card meanwhile.
        _isWaitingForLastUpgrade = true;
        PointAtUpgradeButton(false);
        return;
    }
    WaitForReadyDialog();
}

void CWeaponUpgradeTutorialProcess::OnFurtherUpgrade()
{
    // The first upgrade reaches both this handler and the script step, in whichever order. If this
    // runs first, the flag is still false; if it runs second, the flag is set only because
    // requirements are unmet, and the last test fails. Either way that upgrade cannot begin the
    // wait twice.
    if (_isWaitingForLastUpgrade && State() == ETutorialStateId::Running && !HasUnmetRequirements())
    {
        WaitForReadyDialog();
    }
}

void CWeaponUpgradeTutorialProcess::WaitForReadyDialog()
{
    // Cleared first, so an upgrade that arrives during the wait does not begin a second one.
    _isWaitingForLastUpgrade = false;
    HideTutorialViewElements();
    // Nothing may be pressed until the ready dialog has opened.
    LockInput(true, {});
    // With every touch locked the player cannot get out alone, so this detached wait has to
    // accompany the lock.
    ReleaseIfNoDialogComes().Forget();
}

Platform::CTask<> CWeaponUpgradeTutorialProcess::ReleaseIfNoDialogComes()
{
    // Kept before the delay and compared after it: if run 1 is cancelled and run 2 starts
    // meanwhile, the kept 1 no longer equals 2 and the new run is left alone.
    const int run = _runs;
    co_await Platform::DelayUnscaled(ReadyDialogPatienceSeconds);
    // A player who reached the armory without the dialog's go-to gets no ready dialog: the upgrade is what this
    // tutorial teaches, so it ends rather than keep every touch locked.
    if (run == _runs && State() == ETutorialStateId::Running && !_readyDialogOpened)
    {
        StopBlink();
        FinishTutorial();
    }
}

void CWeaponUpgradeTutorialProcess::TargetOnDialogMenuPlayButton()
{
    // A menu may open while more upgrades are still awaited. With the flag cleared, a later
    // upgrade cannot hide this hand and lock all touches again; the second flag makes the pending
    // ReleaseIfNoDialogComes stand down.
    _isWaitingForLastUpgrade = false;
    _readyDialogOpened = true;
    SendTutorialFunnel(ClickUpgradeStep);
    UnlockInput();
    PointAt({.Rect = ETutorialRect::DialogMenuPlayMissionButton,
             .HighlightRect = ETutorialRect::DialogMenuWeaponReadyTable,
             .HighlightSize = {60, 60},
             .HandOffset = {140, -50}},
            0)
        .Forget();
}

void CWeaponUpgradeTutorialProcess::StartMission()
{
    // Launches nothing itself: the player's own press has moved the script here, and what is left
    // is to report the step and end the tutorial.
    SendTutorialFunnel(StartMissionStep);
    StopBlink();
    FinishTutorial();
}

void CWeaponUpgradeTutorialProcess::OnOtherMenuOpened(std::int32_t menuId)
{
    // A player who cannot pay for the upgrade is let go; the tutorial counts as done.
    if (State() == ETutorialStateId::Running && menuId == static_cast<std::int32_t>(EMenuId::NotEnoughCurrency))
    {
        StopBlink();
        FinishTutorial();
    }
}

// The pointing is taken by value because callers pass a temporary and forget the task; a reference
// would dangle after the first wait.
Platform::CTask<> CWeaponUpgradeTutorialProcess::PointAt(SPointing where, float delaySeconds)
{
    const auto token = CT();
    // The newest pointing wins. If number 4 is still waiting for its control when the next step
    // takes number 5, 4 finds the counter changed and leaves without a hand or a lock.
    const int pointing = ++_pointings;
    if (delaySeconds > 0)
    {
        co_await Platform::DelayUnscaled(delaySeconds);
    }
    auto rect = co_await WaitForPressable(where.Rect).CancelledBy(token);
    // A run that ended (or moved on to another step) meanwhile takes no lock.
    if (State() != ETutorialStateId::Running || token.IsCancellationRequested() || pointing != _pointings)
    {
        co_return;
    }
    PointNow(where, *rect);
}

Platform::CTask<Platform::CRef<Platform::CRectTransform>> CWeaponUpgradeTutorialProcess::WaitForPressable(ETutorialRect id)
{
    // A screen registers its controls when it is made, often long before it shows them: the armory's parts panel
    // stands hidden in its tab until the tab switches to it.
    auto pressable = [this, id]
    {
        auto* rect = RectsProvider().GetRect(id);
        return rect && rect->Object().ActiveInHierarchy() && Platform::CCanvasGroup::AllowsInteraction(rect->Object());
    };
    // There is no time limit here; a control that never becomes pressable is waited for until the
    // caller's token cancels the wait.
    co_await Platform::Until(pressable);
    // The control is looked up anew because the condition does not hand out the pointer it tested.
    co_return Platform::CRef<Platform::CRectTransform>(*RectsProvider().GetRect(id));
}

void CWeaponUpgradeTutorialProcess::PointNow(const SPointing& pointing, Platform::CRectTransform& rect)
{
    if (pointing.LockTouches)
    {
        // The list names what may still be pressed, here the pointed control alone; an empty list,
        // as in WaitForReadyDialog, leaves nothing.
        LockInput(true, {&rect});
    }
    // Without a highlight area of its own, or when that area is not registered, the highlight
    // falls back to the pointed control. The hand below targets that control in either case.
    auto* highlighted = pointing.HighlightRect ? RectsProvider().GetRect(*pointing.HighlightRect) : &rect;
    CShowTutorialHighlightSignal highlight(highlighted ? *highlighted : rect, ETutorialHighlightRectType::Rectangle);
    highlight.SetSizeOffset(pointing.HighlightSize.x, pointing.HighlightSize.y)
        .SetAnchoredOffset(pointing.HighlightOffset.x, pointing.HighlightOffset.y);
    EventBus().Send(highlight);
    CShowTutorialHandSignal hand(std::make_shared<CTutorialRectTarget>(rect));
    hand.SetAnchoredOffset(pointing.HandOffset.x, pointing.HandOffset.y).SetClockwiseHandRotation(pointing.HandRotation);
    EventBus().Send(hand);
}

bool CWeaponUpgradeTutorialProcess::HasUnmetRequirements() const
{
    const auto& weapon = User().Weapons().EquippedWeapon();
    const auto mission = User().PlayModes().GetCampaign().GetNextCampaignMission();
    if (!weapon || !mission)
    {
        // With no weapon or no next mission nothing counts as unmet, so OnWeaponUpgraded goes on
        // to wait for the ready dialog, and the time limit ends the run if none opens.
        return false;
    }
    const ServerData::CWeaponUpgradesPriceManager priceManager;
    // One part short of its level is enough. A part that needs 3 upgrades must reach level 4, so
    // at level 3 the answer is true; a part that needs 0 is passed over.
    for (const auto& [part, upgrades] : mission->GetRequiredWeaponUpgrades(_weaponsConfig->Tiers(), priceManager))
    {
        // Parts start at level 1, so n upgrades are level n + 1.
        if (upgrades > 0 && !weapon->IsPartLevelReached(part, upgrades + 1))
        {
            return true;
        }
    }
    return false;
}

} // namespace Morvik
