#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <optional>

namespace Morvik
{

struct IDialogSignal;

/// One dialog's look inside the dialog menu: it paints the signal it is shown with and answers its sender. The
/// dialog menu makes one of each kind the first time it is needed and shows it again for every later dialog.
class CDialogMenuVisual : public Platform::CComponent
{
public:
    /// For a dialog that must cover every other canvas, whatever opened over it.
    static constexpr int SortingOrderAboveAll = 999;

    virtual void Show(std::shared_ptr<const IDialogSignal> signal) = 0;
    virtual void Hide() = 0;
    virtual void OnMenuOpenStart() {}
    virtual void OnMenuOpenEnd() {}
    virtual bool CanBeClosedByEscape() { return false; }
    /// The sorting of the menu's canvas while this dialog shows; none keeps the one its layout gives.
    virtual std::optional<int> OverrideSortingOrder() const { return std::nullopt; }
};

} // namespace Morvik
