/*
 * Waits for a game mode to finish loading and, if it is the main menu, claims a leftover reward
 * through the dispatcher.
 */
#include "game/mission/rewards/UnclaimedMissionRewardHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"

namespace Morvik
{

void CUnclaimedMissionRewardHandler::Initialize()
{
    _eventBus.Subscribe(this, &CUnclaimedMissionRewardHandler::OnGameModeLoaded);
}

void CUnclaimedMissionRewardHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()) && _dispatcher.HasUnclaimedReward())
    {
        // The sources are default-made, and the check above skips the claim when nothing is left.
        _dispatcher.ClaimReward(SRewardParticleSources{});
    }
}

} // namespace Morvik
