#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/Event.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace OrvaneEngine
{

class IMenuPart;

enum class EMenuState : std::int32_t
{
    Closed = 0,
    Opened = 1,
    Opening = 2,
    Closing = 3,
};
ENUM_NAMES(EMenuState, Closed, Opened, Opening, Closing)

/// What is drawn under a menu: nothing, or a dimming layer.
enum class EMenuUnderlayType : std::int32_t
{
    None = 0,
    Alpha = 1,
};
ENUM_NAMES(EMenuUnderlayType, None, Alpha)

/// A screen of the game (a full menu, a pop-up or a dialog), opened and closed by the menu manager.
class IMenu
{
public:
    virtual ~IMenu() = default;

    /// Registers parts that the menu did not find when it was built.
    virtual void AddSubmenuParts(std::span<IMenuPart* const> parts) = 0;
    virtual CEvent<IMenu*>& MenuOpenStart() = 0;
    virtual CEvent<IMenu*>& MenuOpenEnd() = 0;
    virtual CEvent<IMenu*>& MenuCloseStart() = 0;
    virtual CEvent<IMenu*>& MenuCloseEnd() = 0;
    virtual EMenuState State() const = 0;
    /// The menu's id in the menu manager.
    virtual std::int32_t Id() const = 0;
    virtual EMenuUnderlayType UnderlayType() const = 0;
    /// Opens with one of the menu's animations (its first when none is named); ends when the menu is open.
    virtual Platform::CTask<> Open(std::optional<int> strategyIndex, Platform::CCancellationToken token) = 0;
    virtual Platform::CTask<> Close(std::optional<int> strategyIndex, Platform::CCancellationToken token) = 0;
    virtual bool CanBeClosedByEscape() = 0;
    /// Called when the back key was pressed but the menu refused to close.
    virtual void ProcessDeniedEscapeTrigger() = 0;
    /// The menu's name for analytics.
    virtual std::string GetMenuName() const = 0;
};

/// What only the menu manager calls.
class IMenuInternal : public IMenu
{
public:
    /// Ends the menu at once, without animation.
    virtual void KillMenu() = 0;
};

} // namespace OrvaneEngine
