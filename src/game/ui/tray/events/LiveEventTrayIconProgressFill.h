#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{
class CUiComponentImage;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CUiImage;
}

namespace Morvik
{

class CUser;

/// The bar on the live event's tray icon that fills with the player's event points towards the event's last
/// milestone. Points won grow it smoothly, and the bar pulses while it grows; won inside the blacklist menu, which
/// stands over the map, they wait to grow it until that menu starts closing, so that the player sees it happen.
/// Below full the bar shows its wavy surface; full, it is a plain bar.
class CLiveEventTrayIconProgressFill final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The wavy surface the bar's image names while it is below full.
    static constexpr const char* WaveMaterialName = "LiveEventFillWave";
    /// Closer to zero than this, the pulse has faded out.
    static constexpr float PulseEpsilon = 0.000001f;

    void Inject(CUser& user, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    /// The share of the last milestone's points the player holds, 0 to 1; 0 without an active event.
    float Ratio() const;
    float FillAmount() const;
    bool IsFilling() const { return _fillTweener.IsActive(); }
    bool HasPendingAnimation() const { return _hasPendingAnimation; }
    float PulseAmplitude() const { return _pulseAmplitude; }
    /// The blended ease the fill follows, at a share t of its time.
    float BlendedEase(float t) const;
    /// Grows the bar to the ratio now, pulsing while it grows.
    void Animate();

protected:
    void Update() override;

private:
    void DrawFill(float value);
    void PaintColor(const Platform::SColor& color);
    void OnGameModeActivated(bool isMainMenu);
    /// Stops any growth and pulse and draws the bar at that value.
    void Settle(float value);

    Platform::EEase _fillEase = Platform::EEase::Linear;
    float _fillEaseLinearBlend = 0.2f;
    /// Of the whole bar, a second.
    float _fillSpeed = 1;
    /// Pulses a second.
    float _pulseSpeed = 1;
    float _pulseFadeDuration = 0.3f;
    Platform::SColor _pulseColor = Platform::SColor::White();
    Platform::SColor _baseColor = Platform::SColor::White();
    Platform::CRef<OrvaneEngine::CUiComponentImage> _fillImage;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CRef<Platform::CUiImage> _fillRenderer;
    std::string _waveScrollMaterial;
    Platform::CTween _fillTweener;
    float _pulseAmplitude = 0;
    float _pulsePhase = 0;
    bool _hasPendingAnimation = false;
    bool _isBlacklistMenuOpen = false;

    AUTHORED_FIELDS(CLiveEventTrayIconProgressFill, _fillEase, _fillEaseLinearBlend, _fillSpeed, _pulseSpeed, _pulseFadeDuration,
                    _pulseColor, _baseColor, _fillImage)
};

} // namespace Morvik
