#include "game/player/contracts/UserContracts.h"

#include "engine/events/EventBus.h"
#include "game/messages/EconomyRequests.h"

namespace Morvik
{

void CUserContracts::Initialize()
{
    _eventBus.AddTaskHandler(this, &CUserContracts::OnAddContractProgress);
}

void CUserContracts::OnAddContractProgress(const CAddContractProgressRequest& request)
{
    _reportedProgress += request.Progress;
}

} // namespace Morvik
