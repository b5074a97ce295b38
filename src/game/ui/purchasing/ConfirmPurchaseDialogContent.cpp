#include "game/ui/purchasing/ConfirmPurchaseDialogContent.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "game/ui/buttons/UiBuyButton.h"

namespace Morvik
{

void CConfirmPurchaseDialogContent::Initialize()
{
    CBaseDialogContentCore::Initialize();
    _cancelBtn->SetAction([this] { Cancel(); });
    if (auto* close = CloseButton())
    {
        close->SetAction([this] { Cancel(); });
    }
}

void CConfirmPurchaseDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    SetHeaderTitle(Translation().GetText("Dialog.ConfirmPurchase.Title"));
    SetDialogMessage(Translation().GetText("Dialog.ConfirmPurchase.Message"));
    _answered = false;
    CBaseDialogContentCore::Show(std::move(signal));
    if (!HasSignal())
    {
        return;
    }
    _confirmBtn->SetPrice(SignalReaction().PriceEntity);
    // The button shows the price, but paying is the sender's business: a press only answers it.
    if (auto* button = _confirmBtn->Object().GetComponent<OrvaneEngine::CUiButton>())
    {
        button->SetAction([this] { Confirm(); });
    }
}

void CConfirmPurchaseDialogContent::Hide()
{
    // Closed by the back key or a tap beside it: that is a cancel too, so the sender is never left waiting.
    if (!_answered && HasSignal())
    {
        _answered = true;
        if (SignalReaction().OnCancel)
        {
            SignalReaction().OnCancel();
        }
    }
    CBaseDialogContentCore::Hide();
}

void CConfirmPurchaseDialogContent::Confirm()
{
    Answer(HasSignal() ? SignalReaction().OnConfirm : std::function<void()>());
}

void CConfirmPurchaseDialogContent::Cancel()
{
    Answer(HasSignal() ? SignalReaction().OnCancel : std::function<void()>());
}

void CConfirmPurchaseDialogContent::Answer(const std::function<void()>& callback)
{
    if (_answered)
    {
        return;
    }
    _answered = true;
    CloseDialog();
    if (callback)
    {
        callback();
    }
}

REGISTER_COMPONENT(CConfirmPurchaseDialogContent);

} // namespace Morvik
