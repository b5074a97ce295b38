#pragma once

#include <typeindex>

namespace Platform
{
class CLifetimeOwner;
}

namespace OrvaneEngine
{

/// Checks each new subscription on the root bus. It may log; it never refuses.
class ISubscriptionValidator
{
public:
    virtual ~ISubscriptionValidator() = default;

    /// signalType is the subscribed type; owner is the object the callback is bound to, or null for a free callable.
    virtual void Validate(std::type_index signalType, const Platform::CLifetimeOwner* owner) = 0;
};

} // namespace OrvaneEngine
