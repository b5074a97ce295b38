#include "game/graphics/GraphicsQuality.h"

#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/render/resources/Gpu.h"
#include "engine/events/EventBus.h"
#include "game/graphics/GpuTier.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/settings/UserGameSettings.h"

#include <stdexcept>

namespace Morvik
{

namespace GraphicsQualityDetail
{
constexpr int HighMemoryMegabytes = 8704;
constexpr int MediumMemoryMegabytes = 4608;
// Android 12: older systems never start at High.
constexpr int HighMinimumSdkLevel = 31;

void CheckLevel(EGraphicsQuality quality)
{
    if (static_cast<int>(quality) < 0 || static_cast<int>(quality) > static_cast<int>(EGraphicsQuality::Ultra))
    {
        throw std::out_of_range(Platform::Format("graphics quality {0} is not a level", static_cast<int>(quality)));
    }
}

Platform::EGraphicsQuality RendererLevelOf(EGraphicsQuality quality)
{
    switch (quality)
    {
    case EGraphicsQuality::Low:
        return Platform::EGraphicsQuality::Low;
    case EGraphicsQuality::Medium:
        return Platform::EGraphicsQuality::Medium;
    default:
        return Platform::EGraphicsQuality::High;
    }
}
} // namespace GraphicsQualityDetail

CGraphicsRenderScale::CGraphicsRenderScale(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality,
                                           CUserGameSettings& settings)
    : _eventBus(eventBus), _renderQuality(renderQuality), _settings(settings)
{
    _eventBus.Subscribe(this, &CGraphicsRenderScale::OnGameModeActivated);
}

float CGraphicsRenderScale::ScaleOf(EGraphicsQuality quality)
{
    GraphicsQualityDetail::CheckLevel(quality);
    static constexpr float Scales[] = {0.4f, 0.5f, 0.8f, 0.9f};
    return Scales[static_cast<int>(quality)];
}

void CGraphicsRenderScale::Apply()
{
    const EGraphicsQuality quality = _settings.GraphicQuality();
    Platform::SGraphicsSettings settings = _renderQuality.Settings();
    settings.RenderScale = ScaleOf(quality);
    _renderQuality.SetSettings(settings);
    _eventBus.Send(CGraphicsRenderScaleChanged(settings.RenderScale, quality));
}

void CGraphicsRenderScale::OnGameModeActivated(const CGameModeActivatedSignal&)
{
    Apply();
}

CGraphicsQuality::CGraphicsQuality(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality,
                                   CUserGameSettings& settings)
    : _renderQuality(renderQuality),
      _settings(settings),
      _renderScale(eventBus, renderQuality, settings),
      _detectedLevel(renderQuality.Level())
{
    eventBus.AddTaskHandler(this, &CGraphicsQuality::OnDetermineQuality);
    eventBus.AddTaskHandler(this, &CGraphicsQuality::OnSetGraphicsCapabilities);
}

EGraphicsQuality CGraphicsQuality::Quality() const
{
    return _settings.GraphicQuality();
}

EGraphicsQuality CGraphicsQuality::DetermineQuality(const SDeviceProfile& device)
{
    using namespace GraphicsQualityDetail;
    if (CGpuTier::IsLowTier(device.GpuName))
    {
        return EGraphicsQuality::Low;
    }
    const bool highAllowed = !device.AndroidSdkLevel || *device.AndroidSdkLevel >= HighMinimumSdkLevel;
    if (highAllowed && device.MemoryMegabytes > HighMemoryMegabytes)
    {
        return EGraphicsQuality::High;
    }
    if (device.MemoryMegabytes > MediumMemoryMegabytes)
    {
        return EGraphicsQuality::Medium;
    }
    return EGraphicsQuality::Low;
}

Platform::SGraphicsSettings CGraphicsQuality::SettingsOf(EGraphicsQuality quality)
{
    GraphicsQualityDetail::CheckLevel(quality);
    const int level = static_cast<int>(quality);
    static constexpr float LodBiases[] = {0.4f, 0.8f, 1.0f, 2.0f};
    Platform::SGraphicsSettings settings = Platform::CGraphicsQuality::Preset(GraphicsQualityDetail::RendererLevelOf(quality));
    settings.Shadows = quality != EGraphicsQuality::Low;
    settings.ShadowMapSize = quality == EGraphicsQuality::Low ? 0 : quality == EGraphicsQuality::Medium ? 2048 : 4096;
    settings.LodBias = LodBiases[level];
    settings.MaxLodLevel = quality <= EGraphicsQuality::Medium ? 1 : 0;
    settings.BoneInfluences = quality <= EGraphicsQuality::Medium ? 2 : 4;
    // The colour grade and vignette are the cameras' post-processing, off at Low.
    settings.PostProcessing = quality != EGraphicsQuality::Low;
    settings.RenderScale = CGraphicsRenderScale::ScaleOf(quality);
    return settings;
}

SDeviceProfile CGraphicsQuality::ThisDevice()
{
    SDeviceProfile device;
    device.GpuName = Platform::CGpu::RendererName();
    device.MemoryMegabytes = Platform::CDevice::SystemMemoryMegabytes();
    return device;
}

CDetermineQualityResponse CGraphicsQuality::OnDetermineQuality(const CDetermineQualityRequest&)
{
    if (_detectedLevel == Platform::EGraphicsQuality::Low)
    {
        return CDetermineQualityResponse(EGraphicsQuality::Low);
    }
    return CDetermineQualityResponse(DetermineQuality(ThisDevice()));
}

void CGraphicsQuality::OnSetGraphicsCapabilities(const CSetGraphicsCapabilitiesTask&)
{
    const EGraphicsQuality quality = _settings.GraphicQuality();
    const Platform::SGraphicsSettings settings = SettingsOf(quality);
    _renderQuality.SetLevel(GraphicsQualityDetail::RendererLevelOf(quality));
    _renderQuality.SetSettings(settings);
    _renderScale.Apply();
}

} // namespace Morvik
