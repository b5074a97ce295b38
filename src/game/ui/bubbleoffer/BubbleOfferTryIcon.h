#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
struct CMenuCloseEndSignal;
} // namespace OrvaneEngine

namespace Morvik
{

class COfferAnalytics;
class CRectTransformRotator;
class CUserGlobalVariables;
class IGameModeManager;
class ILazyStartupQueue;
class IRemoteConfig;
struct CGameModeActivatedSignal;
struct CLazyTasksCountChangedSignal;
struct CMainMenuHudTabSwitchedSignal;

/// The supply drop's bubble on the map: at 7, 12, 17 ... completed missions, once the main menu is quiet, a box on a
/// parachute pops in, rocks, breathes and drifts across the map for half a minute, then shrinks away. Its button
/// (set up on its object) opens the supply-drop menu, whose closing sends the bubble away. It steps aside, faded out and
/// out of reach, while it would cover a card of the map that is showing (a locked chapter's).
class CBubbleOfferTryIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUserGlobalVariables& globalVariables, ILazyStartupQueue* lazyStartupQueue, IGameModeManager& gameModeManager,
                COfferAnalytics& offerAnalytics, IRemoteConfig& remoteConfig, OrvaneEngine::IMenuManager& menuManager,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// Whether this many completed missions bring the bubble, the last count that brought it being given.
    static bool IsDueAt(int completedMissions, int lastShownAt);
    bool IsOut() const { return _isActive; }
    /// Whether the drift is under way and not paused.
    bool IsDrifting() const { return _moveTween.IsPlaying(); }
    /// Whether a card it keeps clear of stands where the bubble is.
    bool IsSteppedAside() const { return _isSteppedAside; }

protected:
    void LateUpdate() override;

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnLazyTasksCountChanged(const CLazyTasksCountChangedSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);
    Platform::CTask<> CheckNextFrame();
    void TryComeOut();
    int LastShownAt() const;
    void ComeOut();
    void OnPoppedIn();
    void ShrinkAway(float duration);
    void GoAway();
    void KillTweens();
    bool CoversAShownCard() const;

    Platform::CRef<Platform::CRectTransform> _startPoint;
    Platform::CRef<Platform::CRectTransform> _endPoint;
    Platform::CRef<Platform::CRectTransform> _boxTransform;
    Platform::CRef<CRectTransformRotator> _lightningRotator;
    // The bubble's own group, which fades it aside, and the cards it must not cover.
    Platform::CRef<Platform::CCanvasGroup> _boxGroup;
    std::vector<Platform::CRef<Platform::CRectTransform>> _keepClearOf;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<ILazyStartupQueue> _lazyStartupQueue;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<COfferAnalytics> _offerAnalytics;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    bool _isActive = false;
    // Another tab of the main menu is open: the bubble neither comes out nor drifts there.
    bool _awayFromMap = false;
    bool _isSteppedAside = false;
    Platform::CTween _rotateTween;
    Platform::CTween _scaleTween;
    Platform::CTween _moveTween;
    // The pop-in and the shrinks, apart from the breathing, so that killing one leaves the other.
    Platform::CTween _popTween;

    AUTHORED_FIELDS(CBubbleOfferTryIcon, _startPoint, _endPoint, _boxTransform, _lightningRotator, _boxGroup, _keepClearOf)
};

} // namespace Morvik
