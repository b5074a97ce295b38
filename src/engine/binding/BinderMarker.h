#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "engine/binding/BaseBinder.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"

namespace OrvaneEngine
{

/// What a counter badge shows while its count is not zero.
enum class EMarkerTextType
{
    Number = 0,
    ExclamationMark = 1,
};
ENUM_NAMES(EMarkerTextType, Number, ExclamationMark)

/// A counter badge: hidden at a count of 0, shown and pulsing at any other count.
class CBinderMarker : public CBaseBinder<int>
{
public:
    void SetValue(int value) override;

private:
    EMarkerTextType _textType = EMarkerTextType::Number;
    Platform::COptionalRef<CUiComponentGraphicGroup> _graphicGroup;
    Platform::COptionalRef<CTweener> _pulseTweener;
    Platform::COptionalRef<CUiComponentText> _text;

    AUTHORED_FIELDS_EXTEND(CBinderMarker, CBaseBinder<int>, _textType, _graphicGroup, _pulseTweener, _text)
};

} // namespace OrvaneEngine
