/*
 * Turns one quality level into renderer settings and decides which level a device or a start gets.
 * The player's settings are the source of the current level; the capabilities task reads it,
 * applies it to the renderer, announces the render scale and stores the level for the next start.
 * ApplyStartLevel reads that stored number back without needing the player's settings. Choosing a
 * level for a device only answers a request and changes nothing.
 */
#include "game/graphics/GraphicsQuality.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/render/resources/Gpu.h"
#include "engine/events/EventBus.h"
#include "engine/services/PlayerPrefs.h"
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
// 8.5 times 1024. The comparison is strict, so a device with exactly 8704 MB does not reach High.
constexpr int HighMemoryMegabytes = 8704;
constexpr int MediumMemoryMegabytes = 4608;
// Android 12: older systems never start at High.
constexpr int HighMinimumSdkLevel = 31;

// An enum with an int base can hold any int, for instance after a cast from stored data. ScaleOf
// and SettingsOf index arrays with the level, so they call this first to keep the index in range.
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
    // High and Ultra share the renderer's top level; what sets them apart is the LOD bias and the
    // render scale that SettingsOf fills in.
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
    // Indexed by the level's number, so the order must follow the enum. On a screen 1080 pixels
    // wide these give 432, 540, 864 and 972 pixels.
    static constexpr float Scales[] = {0.4f, 0.5f, 0.8f, 0.9f};
    return Scales[static_cast<int>(quality)];
}

void CGraphicsRenderScale::Apply()
{
    const EGraphicsQuality quality = _settings.GraphicQuality();
    // Starts from the renderer's present settings and changes the scale alone, so shadows, detail
    // and the rest stay as ApplyLevel left them. The signal goes out even when the scale is the
    // same as before.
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
      _detectedLevel(renderQuality.DeviceLevel())
{
    // The handlers are added in the body, after every member they use has been initialised.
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
    // The GPU is judged first, so plenty of memory cannot lift a weak GPU above Low.
    if (CGpuTier::IsLowTier(device.GpuName))
    {
        return EGraphicsQuality::Low;
    }
    // An absent SDK level counts as allowed. With 12288 MB, SDK 30 ends at Medium, while SDK 31 or
    // no SDK level gives High.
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
    // The preset only supplies the fields not set below, so it has to come first; assigned later
    // it would wipe out the game's own values.
    Platform::SGraphicsSettings settings = Platform::CGraphicsQuality::Preset(GraphicsQualityDetail::RendererLevelOf(quality));
    settings.Shadows = quality != EGraphicsQuality::Low;
    settings.ShadowMapSize = quality == EGraphicsQuality::Low ? 0 : quality == EGraphicsQuality::Medium ? 2048 : 4096;
    settings.LodBias = LodBiases[level];
    settings.MaxLodLevel = quality <= EGraphicsQuality::Medium ? 1 : 0;
    settings.BoneInfluences = quality <= EGraphicsQuality::Medium ? 2 : 4;
    // The colour grade and vignette are the cameras' post-processing, off at Low.
    settings.PostProcessing = quality != EGraphicsQuality::Low;
    // The same table as CGraphicsRenderScale uses, so applying a level and applying the scale
    // afterwards agree.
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
    // A Low found by the renderer itself is final. Any other detected level is not passed on; the
    // game's own rules then judge the device.
    if (_detectedLevel == Platform::EGraphicsQuality::Low)
    {
        return CDetermineQualityResponse(EGraphicsQuality::Low);
    }
    return CDetermineQualityResponse(DetermineQuality(ThisDevice()));
}

void CGraphicsQuality::OnSetGraphicsCapabilities(const CSetGraphicsCapabilitiesTask&)
{
    const EGraphicsQuality quality = _settings.GraphicQuality();
    // ApplyLevel already sets the scale, but it is static and has no bus; the scale's own Apply is
    // what sends the change signal. Remembering comes last, so a level that makes SettingsOf throw
    // never reaches the preferences.
    ApplyLevel(_renderQuality, quality);
    _renderScale.Apply();
    RememberForStart(quality);
}

void CGraphicsQuality::ApplyLevel(Platform::CGraphicsQuality& renderQuality, EGraphicsQuality quality)
{
    // Built before the renderer is touched: if the level is invalid, the exception leaves the
    // renderer unchanged. The settings are written after the level so that the game's values have
    // the last word.
    const Platform::SGraphicsSettings settings = SettingsOf(quality);
    renderQuality.SetLevel(GraphicsQualityDetail::RendererLevelOf(quality));
    renderQuality.SetSettings(settings);
}

void CGraphicsQuality::RememberForStart(EGraphicsQuality quality)
{
    using OrvaneEngine::CPlayerPrefs;
    // The default of -1 equals no level, so the first valid level is always written. An unchanged
    // level causes neither a log line nor a save, and closed preferences are left alone.
    if (!CPlayerPrefs::IsOpen() || CPlayerPrefs::GetInt(StartLevelPreference, -1) == static_cast<int>(quality))
    {
        return;
    }
    Platform::LogInfo("graphics quality {}", Platform::EnumName(quality));
    CPlayerPrefs::SetInt(StartLevelPreference, static_cast<int>(quality));
    CPlayerPrefs::Save();
}

void CGraphicsQuality::ApplyStartLevel(Platform::CGraphicsQuality& renderQuality)
{
    using OrvaneEngine::CPlayerPrefs;
    // Closed preferences and a missing entry both become -1, which is the ordinary first start and
    // brings no warning. A stored 7, by contrast, is warned about; in both cases the renderer
    // keeps the level it has.
    const int stored = CPlayerPrefs::IsOpen() ? CPlayerPrefs::GetInt(StartLevelPreference, -1) : -1;
    if (stored < static_cast<int>(EGraphicsQuality::Low) || stored > static_cast<int>(EGraphicsQuality::Ultra))
    {
        if (stored != -1)
        {
            Platform::LogWarning("the graphics quality kept for the start, {}, is no level; the start takes the device's", stored);
        }
        Platform::LogInfo("graphics quality {}, the device's, until the player's settings are read",
                          Platform::EnumName(renderQuality.DeviceLevel()));
        return;
    }
    // The range check above makes this cast valid, so SettingsOf will not throw here.
    const auto quality = static_cast<EGraphicsQuality>(stored);
    ApplyLevel(renderQuality, quality);
    Platform::LogInfo("graphics quality {}, as the player last set it", Platform::EnumName(quality));
}

} // namespace Morvik
