#pragma once

#include "game/player/RewardWithVisualSource.h"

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

class IOffer;

/// Claims an offer that is paid for: announces the claim, which the offers hand out, and then that it was claimed.
// PENDING: granting the offer's rewards with their fly-to particles comes with the offers' rewards; until then the
// claim is announced and nothing is granted.
class COfferClaimHandler final
{
public:
    explicit COfferClaimHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Claim(const std::shared_ptr<IOffer>& offer, const std::vector<CRewardWithVisualSource>& particleSources,
               ServerData::EEntityModificationSource modificationSource);

private:
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
