/*
 * Gathers changes of consumables by id as their signals arrive and sends the net result at the
 * next Tick. OnEntityChanged adds up the differences and keeps the latest count; Tick empties the
 * collection before it sends anything.
 */
#include "game/player/holdings/ConsumableTransactionAggregator.h"

#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"

#include <limits>
#include <vector>

namespace Morvik
{

using ServerData::CConsumableValueEntity;

void CConsumableTransactionAggregator::Initialize()
{
    _eventBus.Subscribe(this, &CConsumableTransactionAggregator::OnEntityChanged);
}

void CConsumableTransactionAggregator::OnEntityChanged(const CEntityChangedSignal& signal)
{
    const auto* change = dynamic_cast<const CConsumableValueEntity*>(signal.ValueChange.get());
    const auto* newValue = dynamic_cast<const CConsumableValueEntity*>(signal.NewValue.get());
    // An entity of another kind, or a missing one, fails the cast and is ignored.
    if (!change || !newValue)
    {
        return;
    }
    SPendingTransaction& pending = _pending[change->Id()];
    // Changes of +10 and -3 give a total of 7, paired with the count after the second.
    pending.TotalChange += change->Count();
    pending.NewCount = newValue->Count();
}

void CConsumableTransactionAggregator::Tick()
{
    if (_pending.Empty())
    {
        return;
    }
    std::vector<CConsumableTransactionSignal> outgoing;
    for (const auto& [id, pending] : _pending)
    {
        // Changes that cancel out, such as +5 and -5, send no signal.
        if (pending.TotalChange == 0)
        {
            continue;
        }
        const std::int64_t total =
            OrvaneEngine::CMath::Clamp(pending.TotalChange, static_cast<std::int64_t>(std::numeric_limits<int>::min()),
                                       static_cast<std::int64_t>(std::numeric_limits<int>::max()));
        outgoing.emplace_back(id, static_cast<int>(total), pending.NewCount);
    }
    // Cleared before sending, so a change that a handler causes during the loop below stays
    // pending for the next Tick instead of being wiped out.
    _pending.Clear();
    for (const auto& signal : outgoing)
    {
        _eventBus.Send(signal);
    }
}

} // namespace Morvik
