#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/CallbackIdentity.h"
#include "engine/events/EventBusSignal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Platform
{
class CInjectable;
}

namespace OrvaneEngine
{

/// Names one subscription, for Unsubscribe. Ids are unique in the process, so an id of another bus matches nothing.
struct SSubscriptionId
{
    std::uint64_t Value = 0;

    explicit operator bool() const { return Value != 0; }
    friend bool operator==(SSubscriptionId, SSubscriptionId) = default;
};

/// What a typed Subscribe hands the bus: the callback seen through the marker base, and who it belongs to.
struct SSubscriptionSpec
{
    std::function<void(const IEventBusSignal&)> Callback;
    /// Set when the callback is a member function, for removal by "same method, same receiver".
    SCallbackIdentity Identity;
    /// The subscription ends with this owner; null for a subscription removed only by its id.
    const Platform::CLifetimeOwner* Owner = nullptr;
    /// The owner again, when it is of a kind the platform can test at run time (components, scene objects).
    const Platform::CInjectable* Receiver = nullptr;
};

/// The subscriptions of one bus, indexed by signal type so that a send looks at one type only.
/// Within a type, subscriptions are called in the order of their places; a new subscription takes the place
/// freed last, if any, else the next one. A subscription removed or whose owner ended is never called again,
/// even by a delivery that is under way.
class CSignalsDb final
{
public:
    CSignalsDb() = default;
    CSignalsDb(const CSignalsDb&) = delete;
    CSignalsDb& operator=(const CSignalsDb&) = delete;
    ~CSignalsDb();

    SSubscriptionId Add(std::type_index type, SSubscriptionSpec spec);
    /// Removes a subscription of this db; an id it does not hold is ignored. Returns whether one was removed.
    bool Remove(SSubscriptionId id);
    /// Removes the latest subscription of the type with this identity. Returns whether one was removed.
    bool Remove(std::type_index type, const SCallbackIdentity& identity);
    /// Calls the type's subscribers on a snapshot of them taken now.
    void Deliver(std::type_index type, const IEventBusSignal& signal);
    void Clear();

    std::size_t Count(std::type_index type) const;

private:
    struct SSubscription
    {
        std::function<void(const IEventBusSignal&)> Callback;
        SCallbackIdentity Identity;
        std::shared_ptr<Platform::SLifeToken> OwnerToken;
        Platform::CLifetimeLink OwnerLink;
        SSubscriptionId Id;
        bool Active = true;

        bool IsCallable() const { return Active && (!OwnerToken || OwnerToken->Alive); }
    };

    struct STypeSlots
    {
        std::vector<std::shared_ptr<SSubscription>> Slots;
        std::vector<std::uint32_t> FreeSlots;
        std::size_t Live = 0;
    };

    struct SPlace
    {
        std::type_index Type;
        std::uint32_t Slot;
    };

    std::shared_ptr<SSubscription> Take(std::unordered_map<std::uint64_t, SPlace>::iterator place);

    std::unordered_map<std::type_index, STypeSlots> _byType;
    std::unordered_map<std::uint64_t, SPlace> _byGuid;
};

} // namespace OrvaneEngine
