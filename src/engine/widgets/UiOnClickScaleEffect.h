/*
 * Both pointer events go through ScaleTo, which starts a short scale tween and ties it to the
 * injected provider's token. Without Inject the tween still runs, just not tied to a token.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/EventHandlers.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{

/// Shrinks its object a little while a finger holds it, and lets it spring back on release.
class CUiOnClickScaleEffect : public Platform::CComponent,
                              public Platform::IPointerDownHandler,
                              public Platform::IPointerUpHandler,
                              public virtual OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    // A factor of the absolute scale, not of the object's own: release goes to 1, whatever the
    // scale was before.
    static constexpr float PressedScale = 0.9f;
    static constexpr float Duration = 0.05f;

    void Inject(ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }

    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;

private:
    void ScaleTo(float scale);

    Platform::CServiceRef<ICtsProvider> _ctsProvider;
};

} // namespace OrvaneEngine
