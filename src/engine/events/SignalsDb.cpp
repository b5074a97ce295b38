/*
 * Keeps the subscriptions of a bus in two tables that change together: slots per signal type,
 * which a delivery walks, and a map from id to slot, which removal uses. A delivery calls from its
 * own copy of the list, so removal also clears Active, which is checked right before each call.
 * Owner links call back into this object and are therefore dropped on removal, on Clear and on
 * destruction.
 */
#include "engine/events/SignalsDb.h"

#include "engine/pools/ListPool.h"

#include <atomic>

namespace OrvaneEngine
{

namespace
{

// Starts at 1 because an id of 0 tests as false. Relaxed order is enough, since only uniqueness
// counts.
std::uint64_t NextSubscriptionId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

CSignalsDb::~CSignalsDb()
{
    Clear();
}

SSubscriptionId CSignalsDb::Add(std::type_index type, SSubscriptionSpec spec)
{
    auto subscription = std::make_shared<SSubscription>();
    subscription->Callback = std::move(spec.Callback);
    subscription->Identity = spec.Identity;
    subscription->Id = SSubscriptionId{NextSubscriptionId()};
    if (spec.Owner)
    {
        if (!spec.Owner->IsAlive())
        {
            // An owner that has ended already gets no subscription.
            return subscription->Id;
        }
        // IsCallable reads the token, so a subscription is skipped once its owner is no longer
        // alive, even if the link has not removed it yet.
        subscription->OwnerToken = spec.Owner->Lifetime().Token();
        SSubscriptionId id = subscription->Id;
        subscription->OwnerLink = Platform::CLifetimeLink(spec.Owner->Lifetime(), [this, id] { Remove(id); });
    }

    auto& slots = _byType[type];
    std::uint32_t slot;
    if (!slots.FreeSlots.empty())
    {
        // With slots 0 to 2 filled, removing 1 and then 0 leaves 1, 0 in the free list; the next
        // additions take 0, then 1, then 3.
        slot = slots.FreeSlots.back();
        slots.FreeSlots.pop_back();
        slots.Slots[slot] = subscription;
    }
    else
    {
        slot = static_cast<std::uint32_t>(slots.Slots.size());
        slots.Slots.push_back(subscription);
    }
    ++slots.Live;
    _byGuid.emplace(subscription->Id.Value, SPlace{type, slot});
    return subscription->Id;
}

std::shared_ptr<CSignalsDb::SSubscription> CSignalsDb::Take(std::unordered_map<std::uint64_t, SPlace>::iterator place)
{
    auto& slots = _byType.at(place->second.Type);
    // The move leaves null in the slot, which Deliver and the identity search skip. No other slot
    // shifts, so the places held in _byGuid stay valid.
    std::shared_ptr<SSubscription> subscription = std::move(slots.Slots[place->second.Slot]);
    slots.FreeSlots.push_back(place->second.Slot);
    --slots.Live;
    _byGuid.erase(place);
    subscription->Active = false;
    return subscription;
}

bool CSignalsDb::Remove(SSubscriptionId id)
{
    auto place = _byGuid.find(id.Value);
    if (place == _byGuid.end())
    {
        return false;
    }
    // Destroyed only after the tables are consistent again: its callback's captures may run any destructor.
    auto removed = Take(place);
    // A running delivery may still hold the subscription, so the link is dropped now instead of
    // waiting for the destructor.
    removed->OwnerLink.Reset();
    return true;
}

bool CSignalsDb::Remove(std::type_index type, const SCallbackIdentity& identity)
{
    auto found = _byType.find(type);
    if (found == _byType.end() || !identity.IsSet())
    {
        return false;
    }
    const auto& slots = found->second.Slots;
    for (std::size_t i = slots.size(); i-- > 0;)
    {
        if (slots[i] && slots[i]->Identity == identity)
        {
            return Remove(slots[i]->Id);
        }
    }
    return false;
}

void CSignalsDb::Deliver(std::type_index type, const IEventBusSignal& signal)
{
    auto found = _byType.find(type);
    if (found == _byType.end() || found->second.Live == 0)
    {
        return;
    }
    CListPool<std::shared_ptr<SSubscription>>::CLease snapshot;
    for (const auto& subscription : found->second.Slots)
    {
        if (subscription)
        {
            snapshot->push_back(subscription);
        }
    }
    // The tables may change under the callbacks; the snapshot keeps each callback alive while it runs.
    for (const auto& subscription : *snapshot)
    {
        if (subscription->IsCallable())
        {
            subscription->Callback(signal);
        }
    }
}

void CSignalsDb::Clear()
{
    // The members are emptied before any callback is destroyed, so a capture's destructor that
    // calls back in finds empty, consistent tables.
    auto byType = std::move(_byType);
    _byType.clear();
    _byGuid.clear();
    for (auto& [type, slots] : byType)
    {
        for (auto& subscription : slots.Slots)
        {
            if (subscription)
            {
                subscription->Active = false;
                subscription->OwnerLink.Reset();
            }
        }
    }
}

std::size_t CSignalsDb::Count(std::type_index type) const
{
    auto found = _byType.find(type);
    return found == _byType.end() ? 0 : found->second.Live;
}

} // namespace OrvaneEngine
