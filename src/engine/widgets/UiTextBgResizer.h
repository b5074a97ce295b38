#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/IUiTextChangeListener.h"

namespace OrvaneEngine
{

/// Sizes a background to the text on its own object: the text's size within optional bounds, plus padding,
/// each time the text's wrapper writes a new text. Changes smaller than a set amount are ignored, so the
/// background does not twitch as digits change.
class CUiTextBgResizer final : public Platform::CComponent, public IUiTextChangeListener, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void OnTextChanged(const std::string& text) override;

    /// Sizes the background to the text's preferred size.
    void Resize();
    void SetPadding(Platform::vec2 padding);
    Platform::vec2 Padding() const { return _padding; }
    Platform::vec2 CurrentSize() const { return _currentSize; }

protected:
    void OnEnable() override;

private:
    void ApplyResize();
    void ResizeWithValues(Platform::vec2 size);

    Platform::CRef<Platform::CRectTransform> _targetTransform;
    Platform::vec2 _padding{0};
    bool _useMinSize = false;
    Platform::vec2 _minSize{0};
    bool _useMaxSize = false;
    Platform::vec2 _maxSize{0};
    Platform::vec2 _sizeChangeToIgnore{0};
    Platform::CRef<Platform::CUiText> _targetText;
    Platform::vec2 _currentSize{0};

    AUTHORED_FIELDS(CUiTextBgResizer, _targetTransform, _padding, _useMinSize, _minSize, _useMaxSize, _maxSize, _sizeChangeToIgnore)
};

} // namespace OrvaneEngine
