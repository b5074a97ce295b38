/*
 * Decides when the supply-drop bubble may appear and runs its life as a chain of tweens. Event
 * handlers lead to TryComeOut, the one gate to ComeOut; the pop-in's end then starts the rocking
 * and the drift, and the drift's end, or the offer menu closing, leads through ShrinkAway to
 * GoAway. _isActive holds from ComeOut until GoAway or a switch to another game mode, and blocks a
 * second bubble meanwhile. LateUpdate fades the box through its canvas group, apart from the
 * tweens, which work on scale, angle and position.
 */
#include "game/ui/bubbleoffer/BubbleOfferTryIcon.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/store/BubbleOfferConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/OfferAnalytics.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/widgets/UiVisibilityProbe.h"
#include "game/ui/widgets/animators/RectTransformRotator.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using ServerData::CBubbleOfferConfig;

namespace BubbleOfferTryIconDetail
{
constexpr float BreathScale = 1.3f;
constexpr float BreathDuration = 0.3f;
constexpr float BreathDelay = 15;
constexpr float PopInDelay = 0.2f;
constexpr float PopInDuration = 0.3f;
constexpr float RockAngle = 15;
constexpr float RockDuration = 2;
// Shrinking at the end of the drift or after its menu closed, and the quicker one of going away.
constexpr float ShrinkDuration = 0.3f;
constexpr float GoAwayDuration = 0.2f;
// Stepping aside for a card and back, and how much of a card must show before the bubble gives way to it.
constexpr float StepAsideDuration = 0.15f;
constexpr float ShownCardAlpha = 0.05f;
} // namespace BubbleOfferTryIconDetail

// Must run before Initialize, which subscribes through the stored bus. The start-up queue is the
// one service that may be null.
void CBubbleOfferTryIcon::Inject(CUserGlobalVariables& globalVariables, ILazyStartupQueue* lazyStartupQueue,
                                 IGameModeManager& gameModeManager, COfferAnalytics& offerAnalytics, IRemoteConfig& remoteConfig,
                                 OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus)
{
    _globalVariables = &globalVariables;
    _lazyStartupQueue = lazyStartupQueue;
    _gameModeManager = &gameModeManager;
    _offerAnalytics = &offerAnalytics;
    _remoteConfig = &remoteConfig;
    _menuManager = &menuManager;
    _eventBus = &eventBus;
}

void CBubbleOfferTryIcon::Initialize()
{
    _eventBus->Subscribe(this, &CBubbleOfferTryIcon::OnGameModeActivated);
    _eventBus->Subscribe(this, &CBubbleOfferTryIcon::OnTabSwitched);
    _eventBus->Subscribe(this, &CBubbleOfferTryIcon::OnLazyTasksCountChanged);
    _eventBus->Subscribe(this, &CBubbleOfferTryIcon::OnMenuCloseEnd);
    _boxTransform->Object().Transform().SetLocalScale(vec3(0));
    _boxTransform->SetAnchoredPosition(_startPoint->AnchoredPosition());
}

// Due at the unlock tier and at each further full step of missions, but not twice running for the
// same count. With a tier of 7 and a step of 5, 12 gives 5 % 5 = 0 and is due unless lastShownAt
// is 12, while 13 gives 6 % 5 = 1 and is not. The tier is tested too because a lower count can
// also divide evenly: 2 gives -5 % 5 = 0.
bool CBubbleOfferTryIcon::IsDueAt(int completedMissions, int lastShownAt)
{
    return completedMissions >= CBubbleOfferConfig::UnlockMissionTier &&
           (completedMissions - CBubbleOfferConfig::UnlockMissionTier) % CBubbleOfferConfig::CountPlayedNormalMissionsToShowAgain == 0 &&
           completedMissions != lastShownAt;
}

void CBubbleOfferTryIcon::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        TryComeOut();
        return;
    }
    // A mission takes the bubble away at once, without the shrink.
    _isActive = false;
    // This path bypasses GoAway, so it clears the flag, stops the rotator and zeroes the scale
    // itself. The box may be left mid-drift; ComeOut puts it back on the start point.
    KillTweens();
    _lightningRotator->StopRotate();
    _boxTransform->Object().Transform().SetLocalScale(vec3(0));
}

void CBubbleOfferTryIcon::OnLazyTasksCountChanged(const CLazyTasksCountChangedSignal& signal)
{
    if (signal.NewCount < 1)
    {
        TryComeOut();
    }
}

void CBubbleOfferTryIcon::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    if (signal.MenuId != static_cast<std::int32_t>(EMenuId::BubbleOfferMenu))
    {
        CheckNextFrame().OwnedBy(*this).Forget();
        return;
    }
    if (_isActive)
    {
        // The endless breathing writes the same scale as the shrink and would fight it, so it goes
        // first. The drift runs on until GoAway; if it ends during the shrink, its callback starts
        // the shrink afresh.
        _scaleTween.Kill();
        _scaleTween = {};
        ShrinkAway(BubbleOfferTryIconDetail::ShrinkDuration);
    }
}

CTask<> CBubbleOfferTryIcon::CheckNextFrame()
{
    // The menu manager counts the closed menu as active until its close has ended.
    co_await NextFrame();
    TryComeOut();
}

void CBubbleOfferTryIcon::OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // A switch between two tabs other than the map leaves the flag as it was, so the old value is
    // kept to spot a real return to the map.
    const bool wasAway = _awayFromMap;
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        _awayFromMap = false;
    }
    else if (signal.ClosedTab == EMainMenuHudTabId::Map)
    {
        _awayFromMap = true;
    }
    if (!_isActive)
    {
        // A bubble that fell due while another tab was open waited for the map.
        if (wasAway && !_awayFromMap)
        {
            TryComeOut();
        }
        return;
    }
    if (signal.OpenedTab == EMainMenuHudTabId::Map)
    {
        _lightningRotator->StartRotate(0);
        for (CTween* tween : {&_rotateTween, &_scaleTween, &_moveTween, &_popTween})
        {
            tween->Play();
        }
    }
    else if (signal.ClosedTab == EMainMenuHudTabId::Map)
    {
        _lightningRotator->StopRotate();
        // The pop-in too: its end starts the rocking and the drift, which would run on behind the other tab.
        for (CTween* tween : {&_rotateTween, &_scaleTween, &_moveTween, &_popTween})
        {
            tween->Pause();
        }
    }
}

int CBubbleOfferTryIcon::LastShownAt() const
{
    const CGlobalVariable* last = nullptr;
    return _globalVariables->TryGetValue(ServerData::EGlobalVariable::LastBubbleOfferMissionActivated, last) ? last->IntValue() : 0;
}

void CBubbleOfferTryIcon::TryComeOut()
{
    // Out behind another tab, it would drift away unseen with its count spent.
    if (_isActive || _awayFromMap || !_gameModeManager->IsGameModeActive(EGameMode::MainMenu))
    {
        return;
    }
    if (_remoteConfig->GetValue(ERemoteConfigKey::BubbleOfferVariant).IntValue == 0)
    {
        return;
    }
    // A scene without the start-up queue has nothing waiting to show.
    if ((_lazyStartupQueue && _lazyStartupQueue->ActionsToExecute() != 0) || _menuManager->IsActive())
    {
        return;
    }
    const auto completed = _eventBus->ProcessTask<CGetCompletedNormalMissionsRequest, CGetCompletedNormalMissionsResponse>(
        CGetCompletedNormalMissionsRequest(true));
    if (!completed || !IsDueAt(completed->CompletedNormalMissions, LastShownAt()))
    {
        return;
    }
    // The count is stored before the bubble comes out, so later calls do not bring it back at the
    // same count, even when a mission cut it short.
    _globalVariables->SetVariable(ServerData::EGlobalVariable::LastBubbleOfferMissionActivated, completed->CompletedNormalMissions);
    ComeOut();
}

void CBubbleOfferTryIcon::ComeOut()
{
    using namespace BubbleOfferTryIconDetail;
    _isActive = true;
    _offerAnalytics->BubbleOfferSpawn();
    // The last bubble's GoAway tween may still be running, since _isActive falls before it ends.
    // Emptying all four handles also keeps OnTabSwitched from replaying tweens of an earlier run.
    KillTweens();
    CTransform& box = _boxTransform->Object().Transform();
    box.SetLocalScale(vec3(0));
    box.SetLocalEulerAngles(vec3(0));
    _boxTransform->SetAnchoredPosition(_startPoint->AnchoredPosition());
    // Breathing waits 15 seconds, long after the pop-in is over (0.2 + 0.3 = 0.5 seconds), so the
    // two do not pull at the scale together. Its loop has no end of its own and must be killed.
    _scaleTween = TweenScale(box, BreathScale, BreathDuration)
                      .SetDelay(BreathDelay)
                      .SetLoops(-1, ELoopType::Yoyo)
                      .SetEase(EEase::InOutSine)
                      .SetUnscaled();
    _lightningRotator->StartRotate(0);
    _popTween = TweenScale(box, 1.0f, PopInDuration)
                    .SetDelay(PopInDelay)
                    .SetEase(EEase::OutBack)
                    .SetUnscaled()
                    .OnComplete([this] { OnPoppedIn(); });
}

void CBubbleOfferTryIcon::OnPoppedIn()
{
    using namespace BubbleOfferTryIconDetail;
    CTransform& box = _boxTransform->Object().Transform();
    _rotateTween =
        TweenRotateEuler(box, vec3(0, 0, RockAngle), RockDuration).SetLoops(-1, ELoopType::Yoyo).SetEase(EEase::InOutQuad).SetUnscaled();
    CRef<CRectTransform> rect = _boxTransform;
    const vec2 from = rect->AnchoredPosition();
    // Only y is driven; x is read back on every step, so the path stays vertical even if the two
    // points differ in x. The lambda holds its own reference to the rect and tests it, because the
    // box may be gone when a step arrives.
    _moveTween =
        TweenFloat(*this, from.y, _endPoint->AnchoredPosition().y, static_cast<float>(CBubbleOfferConfig::TrayIconShowTimeInSeconds),
                   [rect](float y)
                   {
                       if (rect)
                       {
                           rect->SetAnchoredPosition(vec2(rect->AnchoredPosition().x, y));
                       }
                   })
            .SetEase(EEase::Linear)
            .SetUnscaled()
            .OnComplete(
                [this]
                {
                    _scaleTween.Kill();
                    _scaleTween = {};
                    ShrinkAway(ShrinkDuration);
                });
}

// Callers kill the breathing first. Taking over _popTween also stops an unfinished pop-in, whose
// end would otherwise start the rocking and the drift on a bubble that is leaving.
void CBubbleOfferTryIcon::ShrinkAway(float duration)
{
    _popTween.Kill();
    _popTween = TweenScale(_boxTransform->Object().Transform(), 0.0f, duration)
                    .SetEase(EEase::InBack)
                    .SetUnscaled()
                    .OnComplete([this] { GoAway(); });
}

void CBubbleOfferTryIcon::GoAway()
{
    _isActive = false;
    _rotateTween.Kill();
    _scaleTween.Kill();
    _moveTween.Kill();
    _lightningRotator->StopRotate();
    // The scale is already zero after ShrinkAway, so this tween serves as a short wait before the
    // box returns to its start point. ComeOut may cut it off, and places the box itself.
    _popTween = TweenScale(_boxTransform->Object().Transform(), 0.0f, BubbleOfferTryIconDetail::GoAwayDuration)
                    .SetUnscaled()
                    .OnComplete(
                        [this]
                        {
                            if (_boxTransform && _startPoint)
                            {
                                _boxTransform->SetAnchoredPosition(_startPoint->AnchoredPosition());
                            }
                        });
}

void CBubbleOfferTryIcon::KillTweens()
{
    for (CTween* tween : {&_rotateTween, &_scaleTween, &_moveTween, &_popTween})
    {
        tween->Kill();
        *tween = {};
    }
}

void CBubbleOfferTryIcon::LateUpdate()
{
    using namespace BubbleOfferTryIconDetail;
    _isSteppedAside = _isActive && CoversAShownCard();
    // On real time, as the drift runs: the map may stand over a frozen game.
    const float step = CScheduler::Current().UnscaledDeltaTime() / StepAsideDuration;
    const float target = _isSteppedAside ? 0.0f : 1.0f;
    const float alpha = _boxGroup->Alpha();
    // At 30 ms a frame the step is 0.03 / 0.15 = 0.2, so a full fade takes five frames. An alpha
    // already at its target stays put: max(1, 1 - 0.2) is 1.
    _boxGroup->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
    // Touches are cut off as soon as the bubble steps aside, not when the fade ends, so it does
    // not block the card beneath while still fading.
    _boxGroup->SetBlocksRaycasts(!_isSteppedAside);
    _boxGroup->SetInteractable(!_isSteppedAside);
}

// A card counts only when it is active, drawn above an alpha of 0.05 and overlapping the bubble in
// world space, so one that is active but faded out does not push the bubble aside. An empty list
// gives false.
bool CBubbleOfferTryIcon::CoversAShownCard() const
{
    const SRect bubble = _boxTransform->WorldRect();
    return std::ranges::any_of(_keepClearOf,
                               [&bubble](const CRef<CRectTransform>& card)
                               {
                                   return card->Object().ActiveInHierarchy() &&
                                          CUiVisibilityProbe::DrawnAlpha(card->Object()) > BubbleOfferTryIconDetail::ShownCardAlpha &&
                                          card->WorldRect().Overlaps(bubble);
                               });
}

REGISTER_COMPONENT(CBubbleOfferTryIcon);

} // namespace Morvik
