/*
 * A target hit not caused by an agent is tested against three independent conditions, and each one
 * that holds sends its own request for one step of live-event progress, so a single hit can
 * advance several contracts.
 */
#include "game/player/contracts/LiveEventKillContractsHandler.h"

#include "engine/events/EventBus.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/missions/EBodyPart.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/gameplay/EAgentState.h"
#include "game/messages/gameplay/EDamageSourceType.h"
#include "game/messages/gameplay/GameplaySignals.h"

namespace Morvik
{

using namespace ServerData;

void CLiveEventKillContractsHandler::Initialize()
{
    _eventBus.Subscribe(this, &CLiveEventKillContractsHandler::OnTargetHit);
}

void CLiveEventKillContractsHandler::OnTargetHit(const CTargetHitSignal& signal)
{
    if (signal.DamageSourceType == EDamageSourceType::Agent)
    {
        return;
    }
    // The type list names LiveEvent alone, which keeps these steps out of the daily and weekly
    // lists.
    const auto addOne = [this](EContractId id)
    { _eventBus.ProcessTask(CAddContractProgressRequest(id, 1, std::vector<EContractType>{EContractType::LiveEvent})); };
    if (signal.HitPart == EBodyPart::Head && !signal.IsBlockedHit && signal.IsAgentHit)
    {
        addOne(EContractId::GetXHeadshots);
    }
    // A plain Explosion hit counts whatever the agent's state, while ExplosionAmmo counts just
    // when the signal already reports the agent as Dead.
    if (signal.DamageSourceType == EDamageSourceType::Explosion ||
        (signal.DamageSourceType == EDamageSourceType::ExplosionAmmo && signal.CurrentState == EAgentState::Dead))
    {
        addOne(EContractId::GetXExplosiveKills);
    }
    if (signal.IsMovingTargetHit())
    {
        addOne(EContractId::GetXMovingKills);
    }
}

} // namespace Morvik
