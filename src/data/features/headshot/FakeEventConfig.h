#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A simulated competitive event, played against generated opponents.
enum class EFakeEvent : int
{
    None = 0,
    HeadshotMania = 1,
};
ENUM_NAMES(EFakeEvent, None, HeadshotMania)

/// The config of one simulated event.
class IFakeEventConfig
{
public:
    virtual ~IFakeEventConfig() = default;
    virtual EFakeEvent Id() const = 0;
};

} // namespace ServerData
