#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Platform
{

enum class EFitMode
{
    Unconstrained,
    MinSize,
    PreferredSize,
};
ENUM_NAMES(EFitMode, Unconstrained, MinSize, PreferredSize)

/// Sizes its own rectangle to what its content asks for (a text's size, a layout group's total), along either axis.
class CContentSizeFitter final : public CComponent, public ILayoutSelfController, public IRectChangeListener
{
public:
    void SetFit(EFitMode horizontal, EFitMode vertical);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnRectChanged() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    EFitMode _horizontalFit = EFitMode::Unconstrained;
    EFitMode _verticalFit = EFitMode::Unconstrained;

    AUTHORED_FIELDS(CContentSizeFitter, _horizontalFit, _verticalFit)
};

} // namespace Platform
