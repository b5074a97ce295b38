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

/// Two buttons side by side, each with its action, label and colour; both close the dialog first.
class CDialogTwoButtonLayoutData : public IDialogButtonsData
{
public:
    /// The colours as the two-button layout's sprite sets are numbered.
    enum class EButtonColor : std::int32_t
    {
        Red = 0,
        Green = 1,
        Blue = 2,
    };

    CDialogTwoButtonLayoutData(std::function<void()> onLeft, std::string leftText, EButtonColor leftColor, std::function<void()> onRight,
                               std::string rightText, EButtonColor rightColor)
        : OnLeft(std::move(onLeft)),
          OnRight(std::move(onRight)),
          LeftText(std::move(leftText)),
          RightText(std::move(rightText)),
          LeftColor(leftColor),
          RightColor(rightColor)
    {
    }

    std::function<void()> OnLeft;
    std::function<void()> OnRight;
    std::string LeftText;
    std::string RightText;
    EButtonColor LeftColor;
    EButtonColor RightColor;
};

/// The same with a close button, which only asks for the dialog to close.
class CDialogTwoButtonWithCloseLayoutData final : public CDialogTwoButtonLayoutData
{
public:
    using CDialogTwoButtonLayoutData::CDialogTwoButtonLayoutData;
};

/// A dialog with a left and a right button. Each button's label and sprite swapper are found below it.
class CDialogTwoButtonLayout : public CDialogButtonsBase, public OrvaneFramework::IInitializable
{
public:
    const std::type_info& GetDataType() const override { return typeid(CDialogTwoButtonLayoutData); }
    void Construct() override;
    void Initialize() override;
    void Set(const IDialogButtonsData& data) override;
    void Unset() override;

private:
    void OnLeft();
    void OnRight();

    Platform::CRef<CUiButton> _leftButton;
    Platform::CRef<CUiButton> _rightButton;
    Platform::CRef<CUiComponentText> _leftText;
    Platform::CRef<CUiComponentText> _rightText;
    Platform::CRef<CUiButtonSpriteSwapper> _leftSprite;
    Platform::CRef<CUiButtonSpriteSwapper> _rightSprite;
    std::function<void()> _leftAction;
    std::function<void()> _rightAction;

    AUTHORED_FIELDS(CDialogTwoButtonLayout, _leftButton, _rightButton)
};

class CDialogTwoButtonWithCloseLayout final : public CDialogTwoButtonLayout
{
public:
    const std::type_info& GetDataType() const override { return typeid(CDialogTwoButtonWithCloseLayoutData); }
    void Initialize() override;

private:
    Platform::CRef<CUiButton> _closeButton;

    AUTHORED_FIELDS_EXTEND(CDialogTwoButtonWithCloseLayout, CDialogTwoButtonLayout, _closeButton)
};

} // namespace OrvaneEngine
