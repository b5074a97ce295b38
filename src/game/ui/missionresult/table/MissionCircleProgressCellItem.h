/*
 * Declares a ring cell whose whole state is the alpha and scale of its view content, so being lit
 * is read back from the alpha instead of being stored.
 */
#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/graphics/UiImage.h"
#include "game/ui/widgets/ViewContent.h"

namespace Morvik
{

/// One cell of a result statistic's ring: it pops in, lit in the ring's colour.
class CMissionCircleProgressCellItem final : public Platform::CComponent
{
public:
    static constexpr float StartAnimationScale = 0.2f;

    void ResetView();
    void InterruptAnimation();
    void SetColor(const Platform::SColor& color);
    // Expects a hidden cell, as ResetView or SetColor leaves it.
    Platform::CTask<> Show(float delay, float duration, Platform::CCancellationToken token);

    // The margin below 1 spares an exact float comparison: 0.995 counts as lit, 0.9 does not.
    bool IsLit() const { return _viewContent.CanvasGroup().Alpha() > 0.99f; }

private:
    SViewContent _viewContent;
    Platform::CRef<Platform::CUiImage> _image;

    AUTHORED_FIELDS(CMissionCircleProgressCellItem, _viewContent, _image)
};

} // namespace Morvik
