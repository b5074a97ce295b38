#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <functional>
#include <memory>

namespace Morvik
{

/// Asks the player to confirm a purchase, with its price on the buy button. The dialog buys nothing itself: its
/// buttons answer the sender through the signal's callbacks, each at most once a showing, and close it. The back
/// key and the close button answer as cancel.
class CConfirmPurchaseDialogContent final : public CBaseDialogContent<CConfirmPurchaseDialogSignal>
{
public:
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    bool CanBeClosedByEscape() override { return true; }

    void Confirm();
    void Cancel();
    CUiBuyButton& ConfirmButton() const { return *_confirmBtn; }
    OrvaneEngine::CUiButton& CancelButton() const { return *_cancelBtn; }

private:
    void Answer(const std::function<void()>& callback);

    Platform::CRef<CUiBuyButton> _confirmBtn;
    Platform::CRef<OrvaneEngine::CUiButton> _cancelBtn;
    bool _answered = false;

    AUTHORED_FIELDS_EXTEND(CConfirmPurchaseDialogContent, CBaseDialogContentCore, _confirmBtn, _cancelBtn)
};

} // namespace Morvik
