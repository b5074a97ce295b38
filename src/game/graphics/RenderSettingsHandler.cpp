/*
 * Turns the outline signal into the renderer's outline setting. Initialize subscribes to the bus,
 * and each signal then builds a complete outline and hands it over, so no on or off state is kept
 * here.
 */
#include "game/graphics/RenderSettingsHandler.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/shell/utils/RenderingLayer.h"

namespace Morvik
{

namespace RenderSettingsDetail
{
// The thermal sight's outline: a bright red line a few pixels wide.
constexpr Platform::vec4 OutlineColor{1.0f, 0.12f, 0.08f, 1.0f};
constexpr float OutlineWidthPixels = 3.0f;
} // namespace RenderSettingsDetail

void CRenderSettingsHandler::Initialize()
{
    if (!_renderer)
    {
        Platform::LogError("No renderer found: the outline cannot be switched.");
    }
    _eventBus.Subscribe(this, &CRenderSettingsHandler::OnOutlineSetActive);
}

void CRenderSettingsHandler::OnOutlineSetActive(const COutlineSetActiveSignal& signal)
{
    // The subscription is made even without a renderer, so each signal has to check again.
    if (!_renderer)
    {
        return;
    }
    Platform::SOutline outline;
    // Switching off passes layer -1 in place of a real layer; colour and width are sent unchanged.
    outline.Layer = signal.IsActive ? CRenderingLayer::RedOutline() : -1;
    outline.Color = RenderSettingsDetail::OutlineColor;
    outline.WidthPixels = RenderSettingsDetail::OutlineWidthPixels;
    _renderer->SetOutline(outline);
}

} // namespace Morvik
