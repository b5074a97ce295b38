/*
 * Gathers the ways a mission can end and lets one of them through. Successes and duel results go
 * through EndMission, which books a success before it sends CMissionEndSignal; a player's death
 * sends the signal directly with its reason. IsSignalValid is the gate for that signal, and there
 * the mission is marked as ended and a pending pause is cancelled. _timerCts and
 * _isLastEnemyKilled hold a success that is still waiting, for the pause or for bullet time.
 * BeginMission opens the gate again for the next mission.
 */
#include "game/mission/flow/MissionEndHandler.h"

#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/EGlobalVariable.h"
#include "game/duel/DuelModeHandler.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/mission/GameplayConfig.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/results/PlayerResultsData.h"
#include "game/results/PlayerResultsDispatcher.h"
#include "game/results/PlayerResultsSnipe.h"

namespace Morvik
{

CMissionEndHandler::CMissionEndHandler(const CGameplayConfig& gameplayConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                                       OrvaneEngine::IEventBus& eventBus, CUser& user, CWeaponPropagationHelper& weaponPropagationHelper)
    : _timeToMissionScreen(gameplayConfig.TimeToEndMission()),
      _ctsProvider(ctsProvider),
      _eventBus(eventBus),
      _user(user),
      _weaponPropagationHelper(weaponPropagationHelper)
{
}

void CMissionEndHandler::Inject(IGameModeManager* gameModeManager, CDuelModeHandler* duelModeHandler,
                                CPlayerResultsDispatcher* resultsDispatcher)
{
    _gameModeManager = gameModeManager;
    _duelModeHandler = duelModeHandler;
    _resultsDispatcher = resultsDispatcher;
}

CMissionEndHandler::~CMissionEndHandler() = default;

void CMissionEndHandler::Initialize()
{
    _eventBus.Subscribe(this, &CMissionEndHandler::OnBulletTimeChange);
    _eventBus.Subscribe(this, &CMissionEndHandler::OnPlayerDeath);
    _eventBus.Subscribe(this, &CMissionEndHandler::OnLastAgentDeath);
    _eventBus.Subscribe(this, &CMissionEndHandler::OnDuelTimerTick);
    _eventBus.AddSingleSignalPreprocessor<CMissionEndSignal>(*this);
}

void CMissionEndHandler::EndMission(EMissionResultType result)
{
    // The gate in IsSignalValid would drop a second signal, but only after BookSuccess had run, so
    // a repeated end has to stop here to keep progress from being booked twice.
    if (_isMissionEnded)
    {
        return;
    }
    if (GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get()))
    {
        // A duel with 12 seconds left refuses the end, also after a last death; at 0 it goes
        // through. With no gameplay mode this check and the booking are both skipped.
        if (_remainingDuelTime > 0.0f && IsDuelActive())
        {
            return;
        }
        if (result == EMissionResultType::Success)
        {
            BookSuccess();
        }
    }
    // No reason is given here, even for a lost duel; OnPlayerDeath is the place that sets one.
    _eventBus.Send(CMissionEndSignal(result, EMissionFailedType::None));
}

bool CMissionEndHandler::IsSignalValid(const CMissionEndSignal&)
{
    if (_isMissionEnded)
    {
        return false;
    }
    // The first end wins, whoever sends it: a pending success after the last death must not follow a failure.
    _isMissionEnded = true;
    _isLastEnemyKilled = false;
    CancelPendingPause();
    return true;
}

void CMissionEndHandler::OnBulletTimeChange(const CBulletTimeSignal& signal)
{
    _isBulletTimeActive = signal.IsActive;
    // A pause already running is cut short too: when bullet time starts after the last death, its
    // end brings the success at once.
    if (!signal.IsActive && _isLastEnemyKilled)
    {
        _isLastEnemyKilled = false;
        CancelPendingPause();
        EndMission(EMissionResultType::Success);
    }
}

void CMissionEndHandler::OnPlayerDeath(const CPlayerDeathSignal&)
{
    if (IsDuelActive())
    {
        // In a duel the clock decides, so a death asks for the health back and the mission goes
        // on.
        _eventBus.ProcessTask(CPlayerHealthRestoreRequest());
        return;
    }
    if (_isMissionEnded)
    {
        return;
    }
    _isLastEnemyKilled = false;
    CancelPendingPause();
    EMissionFailedType reason = EMissionFailedType::Died;
    if (GameModeQueries::IsCurrentMissionType(_gameModeManager.Get(), ServerData::EMissionType::Target))
    {
        // Target failures alternate: the first reports TargetEscaped, the second
        // WrongTargetKilled, the third TargetEscaped again. BeginMission leaves the flag alone, so
        // the alternation runs on across missions.
        reason = _isNextTargetFailWrongKill ? EMissionFailedType::WrongTargetKilled : EMissionFailedType::TargetEscaped;
        _isNextTargetFailWrongKill = !_isNextTargetFailWrongKill;
    }
    _eventBus.Send(CMissionEndSignal(EMissionResultType::Failed, reason));
}

void CMissionEndHandler::OnLastAgentDeath(const CLastAgentDeathSignal&)
{
    CancelPendingPause();
    _timerCts = _ctsProvider.GetNewLinkedCts();
    _isLastEnemyKilled = true;
    if (_isBulletTimeActive)
    {
        // No pause is started; OnBulletTimeChange ends the mission when bullet time stops.
        return;
    }
    WaitAndEnd(_timerCts.get()).CancelledBy(_timerCts->Token()).Forget();
}

void CMissionEndHandler::OnDuelTimerTick(const CDuelTimeTickSignal& signal)
{
    // Stored before EndMission, which reads it and would refuse the end on the previous tick's
    // time.
    _remainingDuelTime = signal.RemainingTime;
    if (_remainingDuelTime <= 0.0f)
    {
        // Without a handler, or with any result but Win, the duel is lost.
        const bool won = _duelModeHandler && _duelModeHandler->GetMissionResult() == EMissionResult::Win;
        EndMission(won ? EMissionResultType::Success : EMissionResultType::Failed);
    }
}

Platform::CTask<> CMissionEndHandler::WaitAndEnd(const Platform::CCancellationSource* source)
{
    // Scaled time: a frozen game does not run the pause down.
    co_await Platform::Delay(_timeToMissionScreen);
    // The pointer is only compared: a pause that was cancelled or replaced no longer matches and
    // must not end the mission.
    if (source != _timerCts.get())
    {
        co_return;
    }
    // Forgotten before the end goes out, so that nothing cancels this very task while it announces.
    std::unique_ptr<Platform::CCancellationSource> finished = std::move(_timerCts);
    _isLastEnemyKilled = false;
    EndMission(EMissionResultType::Success);
}

void CMissionEndHandler::CancelPendingPause()
{
    if (_timerCts)
    {
        _timerCts->Cancel();
        _timerCts.reset();
    }
}

bool CMissionEndHandler::IsDuelActive() const
{
    return _duelModeHandler && _duelModeHandler->IsActive();
}

void CMissionEndHandler::BookSuccess()
{
    const CGamePlayMode* mode = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    const ServerData::CMissionConfig* missionConfig = GameModeQueries::CurrentMissionConfig(_gameModeManager.Get());
    const ServerData::CChapterConfig* chapterConfig = GameModeQueries::CurrentChapterConfig(_gameModeManager.Get());
    if (!mode || !missionConfig || !chapterConfig)
    {
        // If one of the three is missing nothing is booked, not even the tray marker below.
        return;
    }
    const ServerData::EMissionType type = missionConfig->Type();
    const bool booksCampaign =
        type != ServerData::EMissionType::Duel && type != ServerData::EMissionType::Target && type != ServerData::EMissionType::Survive;
    // Index 0 already counts, a negative one doesn't. League kills hang on the same condition, so
    // a Duel, Target or Survive mission adds none.
    if (missionConfig->Index() >= 0 && booksCampaign)
    {
        _user.PlayModes().GetCampaign().CompleteMission(chapterConfig->ChapterId(), type, missionConfig->Index());
        if (const auto& own = _user.Leagues().OwnPlayer(); own && _resultsDispatcher)
        {
            const CPlayerResultsSnipe& results = _resultsDispatcher->Snipe();
            own->AddKillsAndHeadshots(results.EnemiesKilled(), results.HeadshotCount());
        }
    }
    // Stands outside the condition above, so a Bosses mission with a negative index can still set
    // the marker.
    if (type == ServerData::EMissionType::Bosses && _weaponPropagationHelper.CanBuyWeaponInChapter())
    {
        _user.GlobalVariables().SetVariable(ServerData::EGlobalVariable::EnableWeaponTrayIconScaleMarker, true);
    }
}

} // namespace Morvik
