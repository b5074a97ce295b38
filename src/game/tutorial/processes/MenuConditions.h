#pragma once

#include "game/messages/ui/MenuSignals.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Morvik
{

/// A script step's condition on a menu's opening or closing: only these menus count, so a pop-up of its own that
/// opens or closes meanwhile does not move the script on.
template <class TMenuSignal>
std::function<bool(const TMenuSignal&)> ForMenus(std::initializer_list<EMenuId> menus)
{
    return [ids = std::vector<EMenuId>(menus)](const TMenuSignal& signal)
    { return std::ranges::any_of(ids, [&signal](EMenuId id) { return static_cast<std::int32_t>(id) == signal.MenuId; }); };
}

} // namespace Morvik
