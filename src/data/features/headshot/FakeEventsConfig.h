#pragma once

#include "data/features/headshot/FakeEventsConfigBase.h"

namespace ServerData
{

/// The shipped registry: the headshot event and nothing else.
class CFakeEventsConfig final : public CFakeEventsConfigBase
{
public:
    CFakeEventsConfig();
};

} // namespace ServerData
