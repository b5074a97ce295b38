#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// One animated part of a view: its canvas group (fades) and its rectangle (moves and scales), authored together.
struct SViewContent
{
    Platform::CCanvasGroup& CanvasGroup() const;
    Platform::CRectTransform& RectTransform() const;
    /// Kills the tweens running on both, completing them first when asked.
    void KillTweens(bool complete) const;

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<Platform::CRectTransform> _rectTransform;

    AUTHORED_FIELDS(SViewContent, _canvasGroup, _rectTransform)
};

} // namespace Morvik
