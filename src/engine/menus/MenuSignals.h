#pragma once

#include "engine/events/EventBusSignal.h"

#include <cstdint>

namespace OrvaneEngine
{

/// A menu begins to open.
struct CMenuOpenStartSignal : IEventBusSignal
{
    explicit CMenuOpenStartSignal(std::int32_t menuId) : MenuId(menuId) {}
    std::int32_t MenuId;
};

/// A menu has finished opening.
struct CMenuOpenEndSignal : IEventBusSignal
{
    explicit CMenuOpenEndSignal(std::int32_t menuId) : MenuId(menuId) {}
    std::int32_t MenuId;
};

/// A menu begins to close.
struct CMenuCloseStartSignal : IEventBusSignal
{
    explicit CMenuCloseStartSignal(std::int32_t menuId) : MenuId(menuId) {}
    std::int32_t MenuId;
};

/// A menu has finished closing.
struct CMenuCloseEndSignal : IEventBusSignal
{
    explicit CMenuCloseEndSignal(std::int32_t menuId) : MenuId(menuId) {}
    std::int32_t MenuId;
};

} // namespace OrvaneEngine
