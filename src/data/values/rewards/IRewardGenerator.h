#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

class CChecksumWriter;

enum class ERewardGeneratorType : int
{
    Constant = 0,
    Dynamic = 1,
    OwnedFallback = 2,
};

ENUM_NAMES(ERewardGeneratorType, Constant, Dynamic, OwnedFallback)

/// A reward rule held as data: always this reward, one out of a cycle, or this one unless already owned. The
/// player side picks the actual reward; generators are shared (std::shared_ptr) and never change once built.
class IRewardGenerator
{
public:
    virtual ~IRewardGenerator() = default;

    virtual ERewardGeneratorType GeneratorType() const = 0;
    /// Appends the bytes that fingerprint this rule.
    virtual void WriteToChecksum(CChecksumWriter& writer) const = 0;
};

} // namespace ServerData
