#include "engine/widgets/UiTextBgResizer.h"

#include "platform/content/Template.h"

#include <algorithm>

namespace OrvaneEngine
{

void CUiTextBgResizer::Resize()
{
    float width = _text->PreferredWidth() + _padding.x;
    if (_useMaxWidth)
    {
        width = std::min(width, _maxWidth);
    }
    _background->SetSizeWithCurrentAnchors(0, width);
    if (_resizeHeight)
    {
        _background->SetSizeWithCurrentAnchors(1, _text->PreferredHeight() + _padding.y);
    }
}

REGISTER_COMPONENT(CUiTextBgResizer);

} // namespace OrvaneEngine
