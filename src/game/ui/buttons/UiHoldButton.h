#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/events/Event.h"
#include "engine/widgets/UiButton.h"

namespace OrvaneEngine
{
class CUiButton;
}

namespace Morvik
{

/// A button held down: Pressed when the finger lands, Released exactly once when it lifts, leaves, or the button
/// is switched off. A locked interactability source ignores the press.
class CUiHoldButton final : public Platform::CComponent,
                            public Platform::IPointerDownHandler,
                            public Platform::IPointerUpHandler,
                            public Platform::IPointerExitHandler
{
public:
    CUiHoldButton();

    bool IsHeld() const { return _isHeld; }
    OrvaneEngine::CEvent<>& Pressed() { return _pressed; }
    OrvaneEngine::CEvent<>& Released() { return _released; }
    void Release();

    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;
    void OnPointerExit(Platform::SPointerEventData& data) override;

protected:
    void OnDisable() override { Release(); }

private:
    Platform::COptionalRef<OrvaneEngine::CUiButton> _interactabilitySource;
    bool _isHeld = false;
    OrvaneEngine::CEvent<> _pressed;
    OrvaneEngine::CEvent<> _released;

    AUTHORED_FIELDS(CUiHoldButton, _interactabilitySource)
};

} // namespace Morvik
