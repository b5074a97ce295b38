#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/menus/BaseMenu.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{

/// A menu made only of authored data, for the samples and tools of the menu framework: its id, its name, whether
/// the back key closes it, and an optional button that closes it.
class CSampleMenu final : public CBaseMenu<CSampleMenu>
{
public:
    std::int32_t Id() const override { return _id; }
    std::string GetMenuName() const override { return _menuName; }
    bool CanBeClosedByEscape() override { return _canBeClosedByEscape; }
    /// Makes the close button close the menu.
    void Initialize() override;

private:
    std::int32_t _id = 0;
    std::string _menuName;
    bool _canBeClosedByEscape = true;
    Platform::COptionalRef<CUiButton> _closeButton;

    AUTHORED_FIELDS_EXTEND(CSampleMenu, CBaseMenuCore, _id, _menuName, _canBeClosedByEscape, _closeButton)
};

} // namespace OrvaneEngine
