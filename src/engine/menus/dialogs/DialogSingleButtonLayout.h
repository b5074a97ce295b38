/*
 * Defines the one-button dialog block, its variant with a close button, and the data class that
 * picks each. A caller's data reaches the layout through Set, which keeps the action and close
 * flag until a click needs them. Both layouts share SetSingle and the click handling of the base.
 * The variant adds only its own data class and the wiring of the second button.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "engine/widgets/UiButtonSpriteSwapper.h"

#include <functional>
#include <string>

namespace OrvaneEngine
{

/// One button: its action, label and colour, and whether it closes the dialog first.
class CDialogSingleButtonLayoutData : public IDialogButtonsData
{
public:
    CDialogSingleButtonLayoutData(std::function<void()> onClick, std::string buttonText, EButtonColor buttonColor, bool closeOnButton)
        : OnClick(std::move(onClick)), ButtonText(std::move(buttonText)), ButtonColor(buttonColor), CloseOnButton(closeOnButton)
    {
    }

    // May be empty: the button then only closes the dialog, or does nothing when CloseOnButton is
    // false.
    std::function<void()> OnClick;
    std::string ButtonText;
    /// Blue, Green or Red: None names no sprite set.
    EButtonColor ButtonColor = EButtonColor::Blue;
    bool CloseOnButton = true;
};

/// A dialog with one button.
class CDialogSingleButtonLayout : public CDialogButtonsBase, public OrvaneFramework::IInitializable
{
public:
    const std::type_info& GetDataType() const override { return typeid(CDialogSingleButtonLayoutData); }
    /// Makes the click handler the button's action.
    void Initialize() override;
    void Set(const IDialogButtonsData& data) override;
    void Unset() override;
    // Lasts until the next Set, which enables the button again. While it is off, the click handler
    // returns without closing or running the action.
    void SetButtonInteractable(bool interactable) { _button->SetInteractable(interactable); }

protected:
    // Takes data that is already cast, so the two Set overrides differ only in how they reach it.
    void SetSingle(const CDialogSingleButtonLayoutData& data);

private:
    void OnButtonClick();

    Platform::CRef<CUiButton> _button;
    Platform::CRef<CUiComponentText> _buttonText;
    Platform::CRef<CUiButtonSpriteSwapper> _buttonSpriteSwapper;
    // A copy of the data's OnClick, held from Set until Unset.
    std::function<void()> _buttonAction;
    bool _closeOnButton = true;

    // The action and the close flag are left out because each Set supplies them.
    AUTHORED_FIELDS(CDialogSingleButtonLayout, _button, _buttonText, _buttonSpriteSwapper)
};

/// One button and a close button, which only asks for the dialog to close.
class CDialogSingleWithCloseButtonLayoutData final : public IDialogButtonsData
{
public:
    CDialogSingleWithCloseButtonLayoutData(std::function<void()> onClick, std::string buttonText, EButtonColor buttonColor,
                                           bool closeOnButton)
        : Data(std::move(onClick), std::move(buttonText), buttonColor, closeOnButton)
    {
    }

    // Held as a member, not a base, so a cast of the wrapper to the single-button data fails.
    CDialogSingleButtonLayoutData Data;
};

// The one-button layout with a second button that requests the close and runs no caller action.
class CDialogSingleWithCloseButtonLayout final : public CDialogSingleButtonLayout
{
public:
    const std::type_info& GetDataType() const override { return typeid(CDialogSingleWithCloseButtonLayoutData); }
    void Initialize() override;
    void Set(const IDialogButtonsData& data) override;

private:
    Platform::CRef<CUiButton> _closeButton;

    AUTHORED_FIELDS_EXTEND(CDialogSingleWithCloseButtonLayout, CDialogSingleButtonLayout, _closeButton)
};

} // namespace OrvaneEngine
