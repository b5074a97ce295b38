#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <functional>

namespace Platform
{
class CCanvasGroup;
class CTween;
} // namespace Platform

namespace OrvaneEngine
{

/// One dimming layer drawn under a dimmed menu, faded through the canvas group on its object. A layer fading
/// out over another keeps the pair's darkness constant: the one below is compensated as the one above changes.
class CMenuUnderlay final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    /// Finds the canvas group and starts see-through.
    void Construct() override;

    /// Fades from 0 to the target alpha, calling back with the group on every step; a cancelled token stops it
    /// and ends the task with cancellation.
    Platform::CTask<> BlendIn(std::function<void(Platform::CCanvasGroup&)> onUpdate, Platform::CCancellationToken token);
    /// Fades from the target alpha to 0, the same way; stopped early, it is left see-through.
    Platform::CTask<> StandardBlendOut(std::function<void(Platform::CCanvasGroup&)> onUpdate, Platform::CCancellationToken token);
    /// Sets this layer, under another of alpha foregroundAlpha, so the two together let through what one layer at
    /// the target alpha would.
    void UpdateBackgroundLayerAlpha(float foregroundAlpha);

    float Alpha() const;

private:
    Platform::CTask<> Await(Platform::CTween tween, Platform::CCancellationToken token);
    Platform::CTween Fade(float from, float to, std::function<void(Platform::CCanvasGroup&)> onUpdate);

    float _blendDuration = 0.2f;
    /// Below 1, so a layer can always make up for one above it.
    float _targetAlpha = 0.7f;
    bool _ignoreTimeScale = false;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;

    AUTHORED_FIELDS(CMenuUnderlay, _blendDuration, _targetAlpha, _ignoreTimeScale)
};

} // namespace OrvaneEngine
