#pragma once

#include "platform/content/Fields.h"
#include "engine/menus/dialogs/DialogMenu.h"

namespace OrvaneEngine
{

/// The dialog menu of the menu framework's samples: its id and name are authored, it closes when one of its
/// buttons asks, and the back key closes it when its content allows.
class CSampleDialogMenu final : public CDialogMenu<CSampleDialogMenu>
{
public:
    std::int32_t Id() const override { return _id; }
    std::string GetMenuName() const override { return _menuName; }
    bool CanBeClosedByEscape() override;
    /// Follows the close requests of its buttons.
    void Initialize() override;

private:
    std::int32_t _id = 0;
    std::string _menuName;

    AUTHORED_FIELDS_EXTEND(CSampleDialogMenu, CDialogMenuCore, _id, _menuName)
};

} // namespace OrvaneEngine
