#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"
#include "platform/render/GraphicsQuality.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserGameSettings;
struct CDetermineQualityRequest;
struct CDetermineQualityResponse;
struct CSetGraphicsCapabilitiesTask;

/// The game's side of the graphics quality: detects the quality a device starts with and applies the player's
/// choice to the renderer.
// PENDING: the per-quality render settings beyond the renderer's level (motion blur, render-scale tables).
class CGraphicsQuality final : public Platform::CLifetimeOwner
{
public:
    CGraphicsQuality(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality, CUserGameSettings& settings);

private:
    CDetermineQualityResponse OnDetermineQuality(const CDetermineQualityRequest& request);
    void OnSetGraphicsCapabilities(const CSetGraphicsCapabilitiesTask& task);

    Platform::CGraphicsQuality& _renderQuality;
    CUserGameSettings& _settings;
    Platform::EGraphicsQuality _detectedLevel;
};

} // namespace Morvik
