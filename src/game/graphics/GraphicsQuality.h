#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/render/GraphicsQuality.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUserGameSettings;
enum class EGraphicsQuality : int;
struct CDetermineQualityRequest;
struct CDetermineQualityResponse;
struct CGameModeActivatedSignal;
struct CSetGraphicsCapabilitiesTask;

/// What the device is, for choosing a new player's quality.
struct SDeviceProfile
{
    std::string GpuName;
    int MemoryMegabytes = 0;
    /// The Android SDK level; none where it cannot be read.
    std::optional<int> AndroidSdkLevel;
};

/// The 3D picture's width for a level, of a 1080-pixel-wide screen, announced after each change and each new mode.
class CGraphicsRenderScale final : public Platform::CLifetimeOwner
{
public:
    CGraphicsRenderScale(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality, CUserGameSettings& settings);

    static float ScaleOf(EGraphicsQuality quality);
    void Apply();

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::CGraphicsQuality& _renderQuality;
    CUserGameSettings& _settings;
};

/// The game's side of the graphics quality: chooses a new player's level from the device, and maps the player's
/// level onto the renderer: shadows and their map, levels of detail, bones per vertex, post-processing and the
/// render scale. The player's settings hold the one current level; the preferences keep the last one applied, so
/// that the next start draws its first frame at it, long before the save that holds the settings is read.
class CGraphicsQuality final : public Platform::CLifetimeOwner
{
public:
    /// The preference that holds the level last applied, as its number.
    static constexpr std::string_view StartLevelPreference = "GraphicsQuality";

    CGraphicsQuality(OrvaneEngine::IEventBus& eventBus, Platform::CGraphicsQuality& renderQuality, CUserGameSettings& settings);

    EGraphicsQuality Quality() const;

    /// The level a device starts with: Low on a weak GPU; High with more than 8.5 GB (Android 12 or later, or an
    /// unknown version); Medium with more than 4.5 GB; else Low. Ultra is only ever chosen by the player.
    static EGraphicsQuality DetermineQuality(const SDeviceProfile& device);
    /// What the renderer does at a level; a level outside the four throws std::out_of_range.
    static Platform::SGraphicsSettings SettingsOf(EGraphicsQuality quality);
    /// This machine, as far as it can be read.
    static SDeviceProfile ThisDevice();
    /// Before the first frame: puts the renderer at the level last applied, when the preferences hold one, and says
    /// in the log which level the start draws at.
    static void ApplyStartLevel(Platform::CGraphicsQuality& renderQuality);

private:
    CDetermineQualityResponse OnDetermineQuality(const CDetermineQualityRequest& request);
    void OnSetGraphicsCapabilities(const CSetGraphicsCapabilitiesTask& task);
    static void ApplyLevel(Platform::CGraphicsQuality& renderQuality, EGraphicsQuality quality);
    /// Keeps the level for the next start, and logs it when it is not the one kept.
    static void RememberForStart(EGraphicsQuality quality);

    Platform::CGraphicsQuality& _renderQuality;
    CUserGameSettings& _settings;
    CGraphicsRenderScale _renderScale;
    /// What the renderer found when the window opened, whatever level the start then set: a software renderer is known
    /// before any name is asked.
    Platform::EGraphicsQuality _detectedLevel;
};

} // namespace Morvik
