/*
 * Defines a yes/no button block and the data that picks it. Set copies the two actions in, a click
 * on either button goes through Answer, and Unset drops them.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"
#include "engine/widgets/UiButton.h"

#include <functional>

namespace OrvaneEngine
{

/// A yes and a no, each with its action; both close the dialog first.
class CDialogYesNoButtonLayoutData final : public IDialogButtonsData
{
public:
    CDialogYesNoButtonLayoutData(std::function<void()> onYes, std::function<void()> onNo) : OnYes(std::move(onYes)), OnNo(std::move(onNo))
    {
    }

    // Either action may be empty; that answer then only closes the dialog.
    std::function<void()> OnYes;
    std::function<void()> OnNo;
};

class CDialogYesNoButtonLayout final : public CDialogButtonsBase, public OrvaneFramework::IInitializable
{
public:
    const std::type_info& GetDataType() const override { return typeid(CDialogYesNoButtonLayoutData); }
    void Initialize() override;
    void Set(const IDialogButtonsData& data) override;
    void Unset() override;

private:
    // Copies the chosen action, requests the close, then runs the copy.
    void Answer(bool yes);

    Platform::CRef<CUiButton> _yesButton;
    Platform::CRef<CUiButton> _noButton;
    std::function<void()> _yesAction;
    std::function<void()> _noAction;

    // Only the buttons are authored; the data carries no labels, so this layout sets none.
    AUTHORED_FIELDS(CDialogYesNoButtonLayout, _yesButton, _noButton)
};

} // namespace OrvaneEngine
