#pragma once

#include <typeindex>

namespace Platform
{
class CInjectable;
}

namespace OrvaneEngine
{

/// Checks each new subscription on the root bus. It may log; it never refuses.
class ISubscriptionValidator
{
public:
    virtual ~ISubscriptionValidator() = default;

    /// signalType is the subscribed type; receiver is the object the callback is bound to, when it is of a kind
    /// the platform can test (components, scene objects), else null.
    virtual void Validate(std::type_index signalType, const Platform::CInjectable* receiver) = 0;
};

} // namespace OrvaneEngine
