#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

/// Sizes a background to its text: the text's preferred size plus padding, no wider than a maximum when one is set.
class CUiTextBgResizer final : public Platform::CComponent
{
public:
    void Resize();

private:
    Platform::CRef<Platform::CUiText> _text;
    Platform::CRef<Platform::CRectTransform> _background;
    Platform::vec2 _padding{40, 20};
    bool _resizeHeight = false;
    bool _useMaxWidth = false;
    float _maxWidth = 0;

    AUTHORED_FIELDS(CUiTextBgResizer, _text, _background, _padding, _resizeHeight, _useMaxWidth, _maxWidth)
};

} // namespace OrvaneEngine
