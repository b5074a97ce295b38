#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
struct CMenuCloseEndSignal;
struct CMenuOpenEndSignal;
} // namespace OrvaneEngine

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

class CGameModeHudManager;
class CInputLock;
class CLeagueTabContent;
class ILazyStartupQueue;
struct CGameModeLoadedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct CMainMenuTabAnimationCompleteSignal;
struct CMainMenuTabAnimationStartSignal;
struct COpenLeaguePromotedMenuSignal;

/// Stages what follows a promotion on the main menu: behind the promoted menu the league tab shows the world map
/// at the old league, and once the menu closes the map climbs to the new one. The main menu's other pop-ups wait
/// until the player goes on to the map tab, or the game leaves the main menu.
class CLeagueRankUpRevealHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    enum class ERevealState : int
    {
        None = 0,
        WaitingForPromotedMenuOpen = 1,
        WaitingForPromotedMenuClose = 2,
        WaitingForMapTab = 3,
    };

    /// How long after the promoted menu finished opening the tab behind it switches (real time).
    static constexpr float PrepareDelay = 0.5f;

    CLeagueRankUpRevealHandler(CGameModeHudManager& hudManager, ILazyStartupQueue& lazyStartupQueue,
                               OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus);
    ~CLeagueRankUpRevealHandler() override;

    void Initialize() override;

    ERevealState State() const { return _state; }
    bool IsRevealPrepared() const { return _isRevealPrepared; }

private:
    void OnTabAnimationComplete(const CMainMenuTabAnimationCompleteSignal& signal);
    void OnOpenPromotedMenu(const COpenLeaguePromotedMenuSignal& signal);
    void OnTabAnimationStart(const CMainMenuTabAnimationStartSignal& signal);
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal);
    void OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal);

    void TryPrepareReveal();
    void PrepareReveal();
    void ResetState();
    void RemoveInputLock();
    CLeagueTabContent* GetLeagueTabContent() const;

    CGameModeHudManager& _hudManager;
    ILazyStartupQueue& _lazyStartupQueue;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    OrvaneEngine::IEventBus& _eventBus;
    std::unique_ptr<CInputLock> _inputLock;

    bool _isWaitingForTabAnimation = false;
    Platform::CTween _delayTween;
    ServerData::ELeagueRankId _prevRankId{};
    bool _isRevealPrepared = false;
    bool _isTabAnimating = false;
    ERevealState _state = ERevealState::None;
};

} // namespace Morvik
