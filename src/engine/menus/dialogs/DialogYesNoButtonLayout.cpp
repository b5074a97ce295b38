#include "engine/menus/dialogs/DialogYesNoButtonLayout.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace OrvaneEngine
{

void CDialogYesNoButtonLayout::Initialize()
{
    _yesButton->SetAction([this] { Answer(true); });
    _noButton->SetAction([this] { Answer(false); });
}

void CDialogYesNoButtonLayout::Set(const IDialogButtonsData& data)
{
    const auto& answers = DialogDataAs<CDialogYesNoButtonLayoutData>(data, *this);
    CDialogButtonsBase::Set(data);
    _yesAction = answers.OnYes;
    _noAction = answers.OnNo;
}

void CDialogYesNoButtonLayout::Unset()
{
    _yesAction = nullptr;
    _noAction = nullptr;
    CDialogButtonsBase::Unset();
}

void CDialogYesNoButtonLayout::Answer(bool yes)
{
    // Taken before the close request: a dialog that closes at once unsets its layout, actions and all.
    std::function<void()> action = yes ? _yesAction : _noAction;
    RequestClose();
    if (action)
    {
        action();
    }
}

REGISTER_COMPONENT(CDialogYesNoButtonLayout);

} // namespace OrvaneEngine
