#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/text/UiText.h"

#include <string>

namespace Morvik
{

/// A text followed by dots that count up, one every half second; the dots not yet shown are drawn invisible so the
/// centred text keeps its width.
class CTextDotsAnimator final : public Platform::CComponent
{
public:
    static constexpr float TickSeconds = 0.5f;

    void StartAnimation(const std::string& targetText);
    /// The label keeps its last text.
    void StopAnimation();

private:
    void ShowDots(int count);

    Platform::CRef<Platform::CUiText> _sourceText;
    Platform::CTween _dotsTween;
    std::string _targetText;
    int _dots = 0;

    AUTHORED_FIELDS(CTextDotsAnimator, _sourceText)
};

} // namespace Morvik
