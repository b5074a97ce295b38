#pragma once

#include "data/values/EValueEntity.h"

#include <memory>

namespace ServerData
{
class CEntityConfigs;
}

namespace Morvik
{

class CEnergyManager;
class CSignalManager;
class IOwnedValueEntity;
class IRemoteConfig;

/// Creates the holding of a value entity with what a player without a stored record of it starts with.
class COwnedEntityFactory final
{
public:
    COwnedEntityFactory(const ServerData::CEntityConfigs& entityConfigs, IRemoteConfig& remoteConfig, CSignalManager& signalManager,
                        CEnergyManager& energyManager)
        : _entityConfigs(entityConfigs), _remoteConfig(remoteConfig), _signalManager(signalManager), _energyManager(energyManager)
    {
    }

    /// Throws "Entity with id {0} not found." for an id the entity configs lack (weapons among them).
    std::shared_ptr<IOwnedValueEntity> Get(ServerData::EValueEntity id) const;

private:
    int GetStartCount(ServerData::EValueEntity id) const;

    const ServerData::CEntityConfigs& _entityConfigs;
    IRemoteConfig& _remoteConfig;
    CSignalManager& _signalManager;
    CEnergyManager& _energyManager;
};

} // namespace Morvik
