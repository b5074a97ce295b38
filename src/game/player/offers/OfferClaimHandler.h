#pragma once

#include "game/messages/economy/EconomySignals.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EEntityModificationSource : int;
}

namespace Morvik
{

class CSoftCurrencyInflationHandler;
class IOffer;
class IRemoteConfig;

/// The one place where a bought or earned offer becomes rewards: the offer books the purchase, its rewards are
/// adjusted and granted, and the claim is announced.
class COfferClaimHandler final
{
public:
    COfferClaimHandler(CSoftCurrencyInflationHandler& inflation, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
        : _inflation(inflation), _remoteConfig(remoteConfig), _eventBus(eventBus)
    {
    }

    /// Runs whatever the offer's state: an offer with no purchases left logs it and is rewarded all the same.
    void Claim(const std::shared_ptr<IOffer>& offer, const std::vector<CRewardWithVisualSource>& particleSources,
               ServerData::EEntityModificationSource modificationSource);

private:
    CSoftCurrencyInflationHandler& _inflation;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
