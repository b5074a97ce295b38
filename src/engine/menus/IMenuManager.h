#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/events/Event.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace OrvaneEngine
{

class IMenu;

/// Opens and closes every screen of the game by its id. Requests become commands in one queue that runs one
/// transition at a time; only a kill acts at once. Its four events follow every menu's transitions.
class IMenuManager
{
public:
    virtual ~IMenuManager() = default;

    /// Some menu is opening, open or closing.
    virtual bool IsActive() const = 0;
    /// The menu with that id, made from its template on first request.
    virtual IMenu& GetMenu(std::int32_t id) = 0;
    /// The same as its own class; a menu of another class throws CCastError.
    template <class T>
    T& GetMenu(std::int32_t id)
    {
        return Platform::Cast<T>(GetMenu(id));
    }
    /// The menus from the start of their opening to the end of their closing, in the order they began to open.
    virtual const std::vector<Platform::CRef<IMenu>>& ActiveMenus() const = 0;
    /// Queues a close when the menu is open, opening, or has an open waiting; nothing otherwise.
    virtual void CloseMenu(std::int32_t menuId, std::optional<int> strategyIndex = std::nullopt) = 0;
    /// Queues an open (after a close when the menu is or will be active). The action runs with the menu right
    /// before it starts to open, when the command's turn comes.
    virtual void OpenMenu(std::int32_t menuId, std::function<void(IMenu&)> onBeforeOpenStart, std::optional<int> strategyIndex) = 0;
    void OpenMenu(std::int32_t menuId, std::optional<int> strategyIndex = std::nullopt) { OpenMenu(menuId, nullptr, strategyIndex); }
    template <class T>
    void OpenMenu(std::int32_t menuId, std::function<void(T&)> onBeforeOpenStart, std::optional<int> strategyIndex = std::nullopt)
    {
        GetMenu<T>(menuId);
        OpenMenu(
            menuId,
            [onBeforeOpenStart = std::move(onBeforeOpenStart)](IMenu& menu)
            {
                if (onBeforeOpenStart)
                {
                    onBeforeOpenStart(Platform::Cast<T>(menu));
                }
            },
            strategyIndex);
    }
    virtual void KillAllMenus() = 0;
    virtual void KillMenu(std::int32_t menuId) = 0;
    /// Closes the topmost menu, unless a transition is under way.
    virtual void TryCloseTopmostMenu() = 0;
    /// The last active menu that is opening or open; a closing menu is passed over.
    virtual IMenu* GetTopMostMenuOrDefault() const = 0;
    /// The back key: closes the topmost menu when it allows it and answers whether it did.
    virtual bool TryEscapeCurrentMenu() = 0;
    /// Whether a menu of that id is opening, open or closing.
    virtual bool IsMenuActive(std::int32_t menuId) const = 0;

    virtual CEvent<IMenu*>& MenuOpenStart() = 0;
    virtual CEvent<IMenu*>& MenuOpenEnd() = 0;
    virtual CEvent<IMenu*>& MenuCloseStart() = 0;
    virtual CEvent<IMenu*>& MenuCloseEnd() = 0;
};

} // namespace OrvaneEngine
