#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/events/SignalPreprocessor.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CDuelModeHandler;
class CGameplayConfig;
class CPlayerResultsDispatcher;
class CUser;
class CWeaponPropagationHelper;
class IGameModeManager;
enum class EMissionResultType : int;
struct CBulletTimeSignal;
struct CDuelTimeTickSignal;
struct CLastAgentDeathSignal;
struct CMissionEndSignal;
struct CPlayerDeathSignal;

/// Ends the mission from the spine: success after the last death (after a short pause, or when the final kill's
/// bullet time ends), failure when the player dies, and the duel's end when its clock runs out. A success books the
/// campaign progress and the league kills first. The first end of a mission wins, also one an actor sends itself:
/// every later end is dropped until the next mission starts.
class CMissionEndHandler final : public Platform::CLifetimeOwner,
                                 public OrvaneEngine::OrvaneFramework::IInitializable,
                                 public OrvaneEngine::ISignalPreprocessor<CMissionEndSignal>
{
public:
    CMissionEndHandler(const CGameplayConfig& gameplayConfig, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                       CUser& user, CWeaponPropagationHelper& weaponPropagationHelper);
    /// Services of the game modes, the duel and the results, which may be missing outside the gameplay scene.
    void Inject(IGameModeManager* gameModeManager, CDuelModeHandler* duelModeHandler, CPlayerResultsDispatcher* resultsDispatcher);
    ~CMissionEndHandler() override;

    void Initialize() override;

    /// A new mission starts: its first end will be let through. Called before its first event can end it.
    void BeginMission() { _isMissionEnded = false; }
    /// Books and announces an end; nothing once the mission has ended.
    void EndMission(EMissionResultType result);

    /// Lets through the first end of a mission and refuses the rest.
    bool IsSignalValid(const CMissionEndSignal& signal) override;

private:
    void OnBulletTimeChange(const CBulletTimeSignal& signal);
    void OnPlayerDeath(const CPlayerDeathSignal& signal);
    void OnLastAgentDeath(const CLastAgentDeathSignal& signal);
    void OnDuelTimerTick(const CDuelTimeTickSignal& signal);
    Platform::CTask<> WaitAndEnd(const Platform::CCancellationSource* source);
    void CancelPendingPause();
    bool IsDuelActive() const;
    void BookSuccess();

    float _timeToMissionScreen;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
    CUser& _user;
    CWeaponPropagationHelper& _weaponPropagationHelper;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CDuelModeHandler> _duelModeHandler;
    Platform::CServiceRef<CPlayerResultsDispatcher> _resultsDispatcher;
    std::unique_ptr<Platform::CCancellationSource> _timerCts;
    bool _isLastEnemyKilled = false;
    bool _isBulletTimeActive = false;
    float _remainingDuelTime = 0.0f;
    bool _isNextTargetFailWrongKill = false;
    bool _isMissionEnded = false;
};

} // namespace Morvik
