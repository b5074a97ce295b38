#pragma once

#include "data/features/contracts/ContractsConfigBase.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IContractData;
}

namespace Morvik
{

class CContract;
class IRemoteConfig;
class IUnlockConditionManager;

/// Makes contracts from the contracts table: new ones for a fresh list, and saved ones again.
class IContractFactory
{
public:
    virtual ~IContractFactory() = default;

    /// False for a saved contract the table no longer knows or that is not available now.
    virtual bool TryCreateContract(const ServerData::IContractData& data, std::shared_ptr<CContract>& contract) = 0;
    /// False without an entry or for a contract that is not available now.
    virtual bool TryCreateContract(ServerData::EContractId id, ServerData::EContractType type, int slot, int progress,
                                   const ServerData::CContractConfig* config, bool isClaimed, bool isBonusClaimed,
                                   std::shared_ptr<CContract>& contract) = 0;
};

/// Duel contracts wait for duels to unlock and defend contracts for the defend tutorial; the any-mission contract
/// of the daily and weekly lists pays a skip-it while skip-its are switched on.
class CContractFactory final : public IContractFactory
{
public:
    CContractFactory(ServerData::CContractsConfigBase& config, IUnlockConditionManager& unlockConditions, IRemoteConfig& remoteConfig,
                     OrvaneEngine::IEventBus& eventBus)
        : _config(config), _unlockConditions(unlockConditions), _remoteConfig(remoteConfig), _eventBus(eventBus)
    {
    }

    bool TryCreateContract(const ServerData::IContractData& data, std::shared_ptr<CContract>& contract) override;
    bool TryCreateContract(ServerData::EContractId id, ServerData::EContractType type, int slot, int progress,
                           const ServerData::CContractConfig* config, bool isClaimed, bool isBonusClaimed,
                           std::shared_ptr<CContract>& contract) override;

    bool IsContractAvailable(ServerData::EContractId id) const;

private:
    std::shared_ptr<ServerData::IValueEntity> GetReward(ServerData::EContractId id, ServerData::EContractType type, int slot);

    ServerData::CContractsConfigBase& _config;
    IUnlockConditionManager& _unlockConditions;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
