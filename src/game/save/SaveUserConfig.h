#pragma once

#include "data/values/ConsumableValueEntity.h"

#include <memory>

namespace Morvik
{

/// The constants of keeping a player on the server and of linking an account.
class CSaveUserConfig final
{
public:
    /// Normal missions of the first chapter after which the server keeps the player for good.
    static constexpr int MissionsToCompleteForPersistentSave = 5;

    /// What linking an account grants; a new entity on each call, so no two screens share one.
    static std::shared_ptr<ServerData::CConsumableValueEntity> SignInReward()
    {
        return ServerData::CConsumableValueEntity::HardCurrency(20);
    }
};

} // namespace Morvik
