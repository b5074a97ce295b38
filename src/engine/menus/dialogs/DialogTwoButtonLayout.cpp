/*
 * Fills the two-button layouts and handles their clicks. Construct finds the label and sprite
 * swapper below each authored button, which Set relies on later. Initialize ties each button to
 * its handler, and each Set swaps the actions those handlers read. A click copies its action,
 * requests the close and then runs the copy.
 */
#include "engine/menus/dialogs/DialogTwoButtonLayout.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

using namespace Platform;

namespace Detail
{

// Turns a missing child into an error that names the button and the type sought, instead of
// leaving an empty reference to fail in Set.
template <class T>
CRef<T> FindBelowButton(const CUiButton& button)
{
    auto* found = button.Object().GetComponentInChildren<T>(true);
    if (!found)
    {
        throw CReferenceError("the dialog button " + button.Object().Name() + " has no " + TypeName<T>() + " below it");
    }
    return CRef<T>(found);
}

} // namespace Detail

void CDialogTwoButtonLayout::Construct()
{
    _leftText = Detail::FindBelowButton<CUiComponentText>(*_leftButton);
    _rightText = Detail::FindBelowButton<CUiComponentText>(*_rightButton);
    _leftSprite = Detail::FindBelowButton<CUiButtonSpriteSwapper>(*_leftButton);
    _rightSprite = Detail::FindBelowButton<CUiButtonSpriteSwapper>(*_rightButton);
}

void CDialogTwoButtonLayout::Initialize()
{
    _leftButton->SetAction([this] { OnLeft(); });
    _rightButton->SetAction([this] { OnRight(); });
}

void CDialogTwoButtonLayout::Set(const IDialogButtonsData& data)
{
    const auto& buttons = DialogDataAs<CDialogTwoButtonLayoutData>(data, *this);
    CDialogButtonsBase::Set(data);
    _leftAction = buttons.OnLeft;
    _rightAction = buttons.OnRight;
    _leftText->SetValue(buttons.LeftText);
    _rightText->SetValue(buttons.RightText);
    // No offset here, unlike the one-button layout: this enum starts at Red = 0, so Blue = 2 picks
    // set 2.
    _leftSprite->SetSprites(static_cast<int>(buttons.LeftColor));
    _rightSprite->SetSprites(static_cast<int>(buttons.RightColor));
}

void CDialogTwoButtonLayout::Unset()
{
    // Frees whatever the actions captured, since the block itself lives on between dialogs.
    _leftAction = nullptr;
    _rightAction = nullptr;
    CDialogButtonsBase::Unset();
}

void CDialogTwoButtonLayout::OnLeft()
{
    // Taken before the close request: a dialog that closes at once unsets its layout, actions and all.
    std::function<void()> action = _leftAction;
    RequestClose();
    // An empty action is allowed: the button then only closes the dialog.
    if (action)
    {
        action();
    }
}

void CDialogTwoButtonLayout::OnRight()
{
    // Taken before the close request: a dialog that closes at once unsets its layout, actions and all.
    std::function<void()> action = _rightAction;
    RequestClose();
    if (action)
    {
        action();
    }
}

// Set is inherited unchanged: this variant's data derives from the two-button data, so the cast
// there accepts it.
void CDialogTwoButtonWithCloseLayout::Initialize()
{
    CDialogTwoButtonLayout::Initialize();
    _closeButton->SetAction([this] { RequestClose(); });
}

REGISTER_COMPONENT(CDialogTwoButtonLayout);
REGISTER_COMPONENT(CDialogTwoButtonWithCloseLayout);

} // namespace OrvaneEngine
