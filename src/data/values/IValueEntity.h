#pragma once

#include "data/values/EValueEntity.h"

#include <string>

namespace ServerData
{

class CChecksumWriter;

/// Which text a value entity gives the analytics.
enum class EEntityAnalyticsValue : int
{
    Default = 0, // the descriptive text
    Value = 1,   // the bare value
};

ENUM_NAMES(EEntityAnalyticsValue, Default, Value)

/// Anything the player can own, receive, spend or pay with, and every price. Value entities are small values
/// made by factories and shared freely (std::shared_ptr); equality is by identity, so callers compare the id
/// and fields themselves.
class IValueEntity
{
public:
    virtual ~IValueEntity() = default;

    virtual EValueEntity Id() const = 0;
    virtual std::string GetValueForAnalytics(EEntityAnalyticsValue value) const = 0;
    /// Appends the bytes that fingerprint this entity.
    virtual void WriteToChecksum(CChecksumWriter& writer) const = 0;
};

} // namespace ServerData
