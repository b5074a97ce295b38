#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/menus/IMenu.h"

#include <functional>
#include <optional>

namespace OrvaneEngine
{

class IMenu;

/// A request waiting in the menu manager's queue: it runs its menu's whole transition when its turn comes,
/// whatever state the menu is in by then.
class IMenuCommand
{
public:
    virtual ~IMenuCommand() = default;
    /// Empty once the menu is gone.
    virtual const Platform::CRef<IMenu>& Menu() const = 0;
    virtual Platform::CTask<> Execute(Platform::CCancellationToken token) = 0;
};

/// Runs the caller's action, then opens the menu.
class COpenMenuCommand final : public IMenuCommand
{
public:
    COpenMenuCommand(IMenu& menu, std::function<void()> onBeforeOpenStart, std::optional<int> strategyIndex);

    const Platform::CRef<IMenu>& Menu() const override { return _menu; }
    Platform::CTask<> Execute(Platform::CCancellationToken token) override;

private:
    Platform::CRef<IMenu> _menu;
    std::function<void()> _onBeforeOpenStart;
    std::optional<int> _strategyIndex;
};

class CCloseMenuCommand final : public IMenuCommand
{
public:
    CCloseMenuCommand(IMenu& menu, std::optional<int> strategyIndex) : _menu(menu), _strategyIndex(strategyIndex) {}

    const Platform::CRef<IMenu>& Menu() const override { return _menu; }
    Platform::CTask<> Execute(Platform::CCancellationToken token) override;

private:
    Platform::CRef<IMenu> _menu;
    std::optional<int> _strategyIndex;
};

} // namespace OrvaneEngine
