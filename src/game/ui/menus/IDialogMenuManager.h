#pragma once

#include <memory>

namespace Morvik
{

struct IDialogSignal;
enum class EMenuId : int;

/// How the dialog queue reaches the dialog menu: it opens the menu with one dialog and asks whether a menu is active.
class IDialogMenuManager
{
public:
    virtual ~IDialogMenuManager() = default;

    /// The menu keeps the signal while it shows the dialog.
    virtual void OpenDialogMenu(std::shared_ptr<const IDialogSignal> signal) = 0;
    virtual bool IsMenuActive(EMenuId id) const = 0;
};

} // namespace Morvik
