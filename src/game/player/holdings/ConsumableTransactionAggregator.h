#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EValueEntity.h"

#include <cstdint>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CEntityChangedSignal;

/// Folds all changes of a counted entity within one frame into one CConsumableTransactionSignal.
class CConsumableTransactionAggregator final : public Platform::CLifetimeOwner,
                                               public OrvaneEngine::OrvaneFramework::IInitializable,
                                               public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    struct SPendingTransaction
    {
        /// Summed in 64 bits; a total past int saturates when sent.
        std::int64_t TotalChange = 0;
        int NewCount = 0;
    };

    explicit CConsumableTransactionAggregator(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;
    void Tick() override;

private:
    void OnEntityChanged(const CEntityChangedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<ServerData::EValueEntity, SPendingTransaction> _pending;
};

} // namespace Morvik
