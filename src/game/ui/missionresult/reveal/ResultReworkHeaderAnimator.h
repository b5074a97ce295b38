/*
 * Declares the component that brings in the title, either animated or at once. Call
 * PrepareForAnimation before PlayShowAsync; ShowImmediately needs neither. The config is handed to
 * each call.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/uiwrappers/UiComponentText.h"

namespace Morvik
{

// Forward declarations are enough here because both types are only passed by reference.
class CResultReworkAnimationConfig;
struct SResultHeaderAnim;

/// The reveal's title: its outer spacing opens, its parts close in and the title grows from nothing.
class CResultReworkHeaderAnimator final : public Platform::CComponent
{
public:
    float GetDuration(const CResultReworkAnimationConfig& config) const;
    void PrepareForAnimation(const CResultReworkAnimationConfig& config);
    Platform::CTask<> PlayShowAsync(const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    void ShowImmediately(const CResultReworkAnimationConfig& config);

private:
    // Serves both layout groups; target is the end spacing, and the start is read from the group
    // itself.
    Platform::CTask<> TweenSpacingAsync(Platform::CLinearLayoutGroup& layoutGroup, float target, const SResultHeaderAnim& header,
                                        Platform::CCancellationToken token);
    Platform::CTask<> TweenTextScaleAsync(const SResultHeaderAnim& header, Platform::CCancellationToken token);

    // Filled in through AUTHORED_FIELDS and used without a null check, so all three have to be
    // assigned.
    Platform::CRef<Platform::CLinearLayoutGroup> _textLayoutGroup;
    Platform::CRef<Platform::CLinearLayoutGroup> _layoutGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headerText;

    AUTHORED_FIELDS(CResultReworkHeaderAnimator, _textLayoutGroup, _layoutGroup, _headerText)
};

} // namespace Morvik
