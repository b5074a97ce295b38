/*
 * Builds contracts from the contracts config, either from a saved record or from values the caller
 * passes in. The saved-record overload finds the config entry by id, type and slot and hands over
 * to the other, which checks availability, creates the contract and restores its progress and
 * claim marks. Failure is a false result, and the output pointer is then left as it was.
 */
#include "game/player/contracts/ContractFactory.h"

#include "engine/events/EventBus.h"
#include "data/records/features/ContractsDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ETutorialType.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/contracts/Contract.h"
#include "game/player/unlocks/UnlockConditionManager.h"

namespace Morvik
{

using namespace ServerData;

bool CContractFactory::TryCreateContract(const IContractData& data, std::shared_ptr<CContract>& contract)
{
    // A saved contract whose entry is no longer in the config gives null here and is not created.
    const CContractConfig* config = _config.GetConfig(data.Id(), data.Type(), data.Slot());
    return config && TryCreateContract(data.Id(), data.Type(), data.Slot(), data.Progress(), config, data.IsClaimed(),
                                       data.IsBonusClaimed(), contract);
}

bool CContractFactory::TryCreateContract(EContractId id, EContractType type, int slot, int progress, const CContractConfig* config,
                                         bool isClaimed, bool isBonusClaimed, std::shared_ptr<CContract>& contract)
{
    if (!config || !IsContractAvailable(id))
    {
        return false;
    }
    // Target, main mark and reward come from the current config, not from the save, so a config
    // change also reaches contracts already in progress.
    contract = std::make_shared<CContract>(id, type, config->IsMain, slot, config->MaxProgress, GetReward(id, type, slot));
    // Goes through the cap, so a saved progress of 12 becomes 10 when the target is now 10.
    contract->SetProgress(progress);
    if (isClaimed)
    {
        contract->SetAsClaimed();
    }
    if (isBonusClaimed)
    {
        contract->SetAsBonusClaimed();
    }
    return true;
}

bool CContractFactory::IsContractAvailable(EContractId id) const
{
    switch (id)
    {
    case EContractId::CompleteXDuelMissions:
        return _unlockConditions.IsUnlocked(EUnlockConditionId::DuelUnlock);
    case EContractId::CompleteXDefendMissions:
    {
        const auto done = _eventBus.ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
            CGetTutorialCompletedRequest(ETutorialType::DefendMission));
        // No response counts as a tutorial not completed, which keeps the contract unavailable.
        return done && done->IsCompleted;
    }
    default:
        return true;
    }
}

std::shared_ptr<IValueEntity> CContractFactory::GetReward(EContractId id, EContractType type, int slot)
{
    const bool isDailyOrWeekly = type == EContractType::Daily || type == EContractType::Weekly;
    // The remote toggle is read only after id and type match; for other contracts the config's
    // reward stands whatever the toggle says.
    if (id == EContractId::CompleteAnyMission && isDailyOrWeekly && _remoteConfig.GetValue(ERemoteConfigKey::SkipItsToggle).BoolValue)
    {
        return CConsumableValueEntity::SkipIts(1);
    }
    return _config.GetContractReward(id, type, slot);
}

} // namespace Morvik
