#pragma once

#include "data/values/ConsumableValueEntity.h"

#include <memory>

namespace ServerData
{

/// The bubble offer: from which mission tier it shows, how often it comes back, how long its tray icon stays,
/// and what it gives.
class CBubbleOfferConfig final
{
public:
    static constexpr int UnlockMissionTier = 7;
    static constexpr int CountPlayedNormalMissionsToShowAgain = 5;
    static constexpr int TrayIconShowTimeInSeconds = 30;

    const std::shared_ptr<CConsumableValueEntity>& Reward() const { return _reward; }

private:
    std::shared_ptr<CConsumableValueEntity> _reward = CConsumableValueEntity::HardCurrency(5);
};

} // namespace ServerData
