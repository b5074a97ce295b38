/*
 * Measures the text, clamps and pads the result, and writes it to a separate background transform.
 * Enabling, new text and new padding all lead to ApplyResize, which sizes twice: by preferred
 * size, then by the laid-out extent.
 */
#include "engine/widgets/UiTextBgResizer.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace OrvaneEngine
{

using namespace Platform;

void CUiTextBgResizer::Construct()
{
    _targetText = &Object().RequireComponent<CUiText>();
}

void CUiTextBgResizer::OnEnable()
{
    // Enabling may come before Construct has fetched the text.
    if (_targetText)
    {
        ApplyResize();
    }
}

void CUiTextBgResizer::OnTextChanged(const std::string&)
{
    // A hidden object skips the work; OnEnable catches up when it is shown.
    if (Object().ActiveInHierarchy())
    {
        ApplyResize();
    }
}

void CUiTextBgResizer::SetPadding(vec2 padding)
{
    _padding = padding;
    ApplyResize();
}

void CUiTextBgResizer::Resize()
{
    vec2 preferred(_targetText->PreferredWidth(), _targetText->PreferredHeight());
    if (_useMaxSize)
    {
        preferred = glm::min(preferred, _maxSize);
    }
    ResizeWithValues(preferred);
}

void CUiTextBgResizer::ApplyResize()
{
    _targetText->ForceMeshUpdate();
    Resize();
    // Then the size the text is drawn at, which the new background may have changed.
    _targetText->ForceMeshUpdate();
    ResizeWithValues(_targetText->Layout().Extent);
}

void CUiTextBgResizer::ResizeWithValues(vec2 size)
{
    vec2 resized;
    for (int axis = 0; axis < 2; ++axis)
    {
        float low = _useMinSize ? _minSize[axis] : 0;
        float high = _useMaxSize ? _maxSize[axis] : size[axis];
        // The lower bound wins over the upper one.
        resized[axis] = std::max(std::min(size[axis], high), low) + _padding[axis];
    }
    // The threshold is a vector's length: (3, 4) ignores moves of up to 5 in total. The default of
    // 0 still skips an equal size.
    if (glm::distance(resized, _targetTransform->SizeDelta()) > glm::length(_sizeChangeToIgnore))
    {
        _currentSize = resized;
        _targetTransform->SetSizeDelta(resized);
    }
}

REGISTER_COMPONENT(CUiTextBgResizer);

} // namespace OrvaneEngine
