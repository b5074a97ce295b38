/*
 * Fills the one-button layouts and handles their clicks. Initialize ties the button to its
 * handler, while each Set only swaps the stored action, label, sprites and close flag that the
 * handler works with. The variant with a close button unwraps its data and shares the rest.
 */
#include "engine/menus/dialogs/DialogSingleButtonLayout.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

void CDialogSingleButtonLayout::Initialize()
{
    _button->SetAction([this] { OnButtonClick(); });
}

void CDialogSingleButtonLayout::OnButtonClick()
{
    if (!_button->Interactable())
    {
        return;
    }
    // Taken before the close request: a dialog that closes at once unsets its layout, action and all.
    std::function<void()> action = _buttonAction;
    if (_closeOnButton)
    {
        RequestClose();
    }
    // Calling an empty std::function throws, so a button without an action skips this.
    if (action)
    {
        action();
    }
}

void CDialogSingleButtonLayout::Set(const IDialogButtonsData& data)
{
    SetSingle(DialogDataAs<CDialogSingleButtonLayoutData>(data, *this));
}

void CDialogSingleButtonLayout::SetSingle(const CDialogSingleButtonLayoutData& data)
{
    CDialogButtonsBase::Set(data);
    _buttonAction = data.OnClick;
    _buttonText->SetValue(data.ButtonText);
    // The sprite sets are numbered from Blue.
    _buttonSpriteSwapper->SetSprites(static_cast<int>(data.ButtonColor) - 1);
    _closeOnButton = data.CloseOnButton;
    // The block is reused between dialogs, so a button disabled during the last one is enabled
    // again here.
    _button->SetInteractable(true);
}

void CDialogSingleButtonLayout::Unset()
{
    _buttonAction = nullptr;
    CDialogButtonsBase::Unset();
}

void CDialogSingleWithCloseButtonLayout::Initialize()
{
    CDialogSingleButtonLayout::Initialize();
    _closeButton->SetAction([this] { RequestClose(); });
}

void CDialogSingleWithCloseButtonLayout::Set(const IDialogButtonsData& data)
{
    // The wrapper does not derive from the single-button data, so the base's Set would throw on
    // it; its inner Data goes straight to SetSingle.
    SetSingle(DialogDataAs<CDialogSingleWithCloseButtonLayoutData>(data, *this).Data);
}

REGISTER_COMPONENT(CDialogSingleButtonLayout);
REGISTER_COMPONENT(CDialogSingleWithCloseButtonLayout);

} // namespace OrvaneEngine
