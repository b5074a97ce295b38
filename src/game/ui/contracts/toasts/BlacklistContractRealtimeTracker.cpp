/*
 * Watches contract progress and announces a finished live-event side contract on the event bus,
 * marked as realtime or not. Outside a running mission the signal goes out in the same call;
 * during one it waits out a short grace and then reads the mission flag. That flag is set when the
 * mission ends and cleared when the next game mode has loaded.
 */
#include "game/ui/contracts/toasts/BlacklistContractRealtimeTracker.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/contracts/Contract.h"

#include <exception>

namespace Morvik
{

using namespace Platform;

CBlacklistContractRealtimeTracker::CBlacklistContractRealtimeTracker(IGameModeManager& gameModeManager, OrvaneEngine::IEventBus& eventBus)
    : _gameModeManager(gameModeManager), _eventBus(eventBus)
{
}

void CBlacklistContractRealtimeTracker::Initialize()
{
    _eventBus.Subscribe(this, &CBlacklistContractRealtimeTracker::OnContractProgressChanged);
    _eventBus.Subscribe(this, &CBlacklistContractRealtimeTracker::OnGameModeLoaded);
    _eventBus.Subscribe(this, &CBlacklistContractRealtimeTracker::OnMissionEnd);
}

bool CBlacklistContractRealtimeTracker::IsBlacklistCompletion(const CContract& contract, int prevProgress)
{
    // The old progress must lie below the maximum, so a change past the goal does not count again:
    // with a maximum of 10, going from 9 to 10 passes and from 10 to 11 does not.
    return contract.Type() == ServerData::EContractType::LiveEvent && !contract.IsMain() && contract.IsCompleted() &&
           prevProgress < contract.MaxProgress();
}

void CBlacklistContractRealtimeTracker::OnContractProgressChanged(const CContractProgressChangedSignal& signal)
{
    if (!signal.Contract || !IsBlacklistCompletion(*signal.Contract, signal.PrevProgress))
    {
        return;
    }
    if (_gameModeManager.IsGameModeActive(EGameMode::GamePlay) && !_missionEnded)
    {
        SendAfterGrace(signal.Contract).OwnedBy(*this).Forget();
        return;
    }
    _eventBus.Send(CBlacklistContractCompletedSignal(signal.Contract, false));
}

CTask<> CBlacklistContractRealtimeTracker::SendAfterGrace(std::shared_ptr<CContract> contract)
{
    try
    {
        // Dividing by 1000.0 keeps the fraction: 200 gives 0.2 seconds, where whole-number
        // division would give 0.
        co_await DelayUnscaled(MissionEndGraceMs / 1000.0);
        // The flag is read after the wait, so a mission end within the grace makes this a
        // non-realtime completion.
        _eventBus.Send(CBlacklistContractCompletedSignal(std::move(contract), !_missionEnded));
    }
    catch (const std::exception& error)
    {
        // A late toast is not worth a failure.
        LogDebug("[BL] completion not told: {}", error.what());
    }
}

void CBlacklistContractRealtimeTracker::OnGameModeLoaded(const CGameModeLoadedSignal&)
{
    _missionEnded = false;
}

void CBlacklistContractRealtimeTracker::OnMissionEnd(const CMissionEndSignal&)
{
    _missionEnded = true;
}

} // namespace Morvik
