#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"

namespace Morvik
{

/// One animated part of a view: its canvas group (fades) and its rectangle (moves and scales), authored together.
struct SViewContent
{
    Platform::CCanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    Platform::CRectTransform& RectTransform() const { return *_rectTransform; }
    /// Kills the tweens running on both, completing them first when asked.
    void KillTweens(bool complete) const;

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _rectTransform;

    AUTHORED_FIELDS(SViewContent, _canvasGroup, _rectTransform)
};

/// One look of the dialog that asks for a newer game version: its view, its two buttons and its texts.
struct SBadGameVersiontVariantContent
{
    const SViewContent& ViewContent() const { return _viewContent; }
    /// Null in a look that offers no way past it.
    OrvaneEngine::CUiButton* CloseButton() const { return _closeButton.Get(); }
    OrvaneEngine::CUiButton* StoreButton() const { return _storeButton.Get(); }
    OrvaneEngine::CTextWaveAnim& HeaderWaveText() const { return *_headerWaveText; }
    OrvaneEngine::CUiComponentText& HeaderTitleText() const { return *_headerTitleText; }
    OrvaneEngine::CUiComponentText& DialogMessageText() const { return *_dialogMessageText; }

    SViewContent _viewContent;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _storeButton;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerWaveText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headerTitleText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _dialogMessageText;

    AUTHORED_FIELDS(SBadGameVersiontVariantContent, _viewContent, _closeButton, _storeButton, _headerWaveText, _headerTitleText,
                    _dialogMessageText)
};

} // namespace Morvik
