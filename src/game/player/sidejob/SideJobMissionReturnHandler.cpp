/*
 * Listens for the end of a mission and, when a target or survive one was won, pays the chosen
 * client's XP and then completes that client. Both steps look the client up by the type of the
 * current mission config, so nothing is paid or completed when no client of that type is chosen.
 */
#include "game/player/sidejob/SideJobMissionReturnHandler.h"

#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/player/User.h"
#include "game/player/sidejob/SideJobClient.h"
#include "game/player/sidejob/UserSideJob.h"

namespace Morvik
{

using ServerData::EMissionType;

void CSideJobMissionReturnHandler::Initialize()
{
    _eventBus.Subscribe(this, &CSideJobMissionReturnHandler::OnMissionEnd);
}

void CSideJobMissionReturnHandler::OnMissionEnd(const CMissionEndSignal& signal)
{
    const auto* config = GameModeQueries::CurrentMissionConfig(&_gameModeManager);
    if (!config || (config->Type() != EMissionType::Target && config->Type() != EMissionType::Survive))
    {
        return;
    }
    if (signal.ResultType != EMissionResultType::Success)
    {
        return;
    }
    // Pay first: completing the client chooses the next one, and the XP would then follow that
    // one's difficulty.
    GrantBaseXp(config->Type());
    _user.SideJob().CompleteChosenClient(config->Type());
}

void CSideJobMissionReturnHandler::GrantBaseXp(EMissionType jobType)
{
    const auto client = _user.SideJob().GetChosenClientOrDefault(jobType);
    if (!client)
    {
        return;
    }
    // CompleteChosenClient works out the same figure and stores it on the client, while the signal
    // below announces the gain itself.
    const int xp = _user.SideJob().GetJobMissionXp(client->Difficulty());
    _eventBus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::SideJob, "side_job",
                                         ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::CareerXp, xp)));
}

} // namespace Morvik
