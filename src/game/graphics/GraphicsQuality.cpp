#include "game/graphics/GraphicsQuality.h"

#include "engine/events/EventBus.h"
#include "game/messages/UserRequests.h"
#include "game/player/settings/UserGameSettings.h"
#include "platform/render/GraphicsQuality.h"

#include <algorithm>

namespace Morvik
{

CGraphicsQuality::CGraphicsQuality(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality,
                                   CUserGameSettings& settings)
    : _renderQuality(renderQuality), _settings(settings), _detectedLevel(renderQuality.Level())
{
    eventBus.AddTaskHandler(this, &CGraphicsQuality::OnDetermineQuality);
    eventBus.AddTaskHandler(this, &CGraphicsQuality::OnSetGraphicsCapabilities);
}

CDetermineQualityResponse CGraphicsQuality::OnDetermineQuality(const CDetermineQualityRequest&)
{
    switch (_renderQuality.Level())
    {
    case Platform::EGraphicsQuality::High:
        return CDetermineQualityResponse(EGraphicsQuality::High);
    case Platform::EGraphicsQuality::Medium:
        return CDetermineQualityResponse(EGraphicsQuality::Medium);
    default:
        return CDetermineQualityResponse(EGraphicsQuality::Low);
    }
}

void CGraphicsQuality::OnSetGraphicsCapabilities(const CSetGraphicsCapabilitiesTask&)
{
    const auto wanted = _settings.GraphicQuality();
    const auto level = wanted == EGraphicsQuality::Low      ? Platform::EGraphicsQuality::Low
                       : wanted == EGraphicsQuality::Medium ? Platform::EGraphicsQuality::Medium
                                                            : Platform::EGraphicsQuality::High;
    // Never above what the device was found to manage: a software renderer stays at Low.
    _renderQuality.SetLevel(std::min(level, _detectedLevel));
}

} // namespace Morvik
