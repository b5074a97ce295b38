/*
 * Stands in for the menu manager where code under test needs one but no scene of menus. Queries
 * answer from public fields that the test writes, requests to open, close or kill a menu do
 * nothing, and the accessors return event fields that the test raises itself. Nothing ties these
 * parts together, so a test sets each field that its code reads.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/menus/IMenuManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace MorvikTest
{

/// A menu manager that holds no menus: the test says whether one counts as open and which is on top, and raises its
/// events by hand.
class CFakeMenus final : public OrvaneEngine::IMenuManager
{
public:
    bool IsActive() const override { return Open; }
    // There is no menu to refer to, so the call throws.
    OrvaneEngine::IMenu& GetMenu(std::int32_t) override { throw std::logic_error("no menus"); }
    const std::vector<Platform::CRef<OrvaneEngine::IMenu>>& ActiveMenus() const override { return _none; }
    void CloseMenu(std::int32_t, std::optional<int>) override {}
    void OpenMenu(std::int32_t, std::function<void(OrvaneEngine::IMenu&)>, std::optional<int>) override {}
    void KillAllMenus() override {}
    void KillMenu(std::int32_t) override {}
    void TryCloseTopmostMenu() override {}
    OrvaneEngine::IMenu* GetTopMostMenuOrDefault() const override { return Top; }
    bool TryEscapeCurrentMenu() override { return false; }
    // Looks only in ActiveIds: with {3, 5} there, 5 is active and 4 is not, whatever Open and Top
    // say.
    bool IsMenuActive(std::int32_t menuId) const override { return std::ranges::find(ActiveIds, menuId) != ActiveIds.end(); }
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*>& MenuOpenStart() override { return OpenStart; }
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*>& MenuOpenEnd() override { return OpenEnd; }
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*>& MenuCloseStart() override { return CloseStart; }
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*>& MenuCloseEnd() override { return CloseEnd; }

    bool Open = false;
    /// The menus that count as active, by id.
    std::vector<std::int32_t> ActiveIds;
    OrvaneEngine::IMenu* Top = nullptr;
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*> OpenStart{"MenuOpenStart"};
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*> OpenEnd{"MenuOpenEnd"};
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*> CloseStart{"MenuCloseStart"};
    OrvaneEngine::CEvent<OrvaneEngine::IMenu*> CloseEnd{"MenuCloseEnd"};

private:
    // Stays empty; ActiveMenus returns a reference, so the list must outlive the call.
    std::vector<Platform::CRef<OrvaneEngine::IMenu>> _none;
};

} // namespace MorvikTest
