#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

struct IDialogSignal;

/// The one menu that shows every dialog of the game, one at a time, by the dialog signal it was opened with.
// PENDING: the dialog visuals per type, their contents and their answers come with the dialog menu itself; until
// then it keeps the signal it shows and says when it has no visual for it.
class CDialogMenu final : public CMorvikMenu<CDialogMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::DialogMenu; }
    /// Called right before the menu starts to open.
    void Setup(std::shared_ptr<const IDialogSignal> signal);
    const std::shared_ptr<const IDialogSignal>& Signal() const { return _signal; }

private:
    std::shared_ptr<const IDialogSignal> _signal;
};

} // namespace Morvik
