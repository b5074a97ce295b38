#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
class CUiImage;
} // namespace Platform

namespace Morvik
{

struct CGameModeDeactivatedSignal;
struct CMarketingDebugChangedSignal;
struct CPlayerHealthChangedSignal;

/// A row of the pain table: at or below this percentage of health, the overlay pulses.
struct SHealthPainValue
{
    int Health = 0;
    float Alpha = 0;

    AUTHORED_FIELDS(SHealthPainValue, Health, Alpha)
};

/// The blood-tinted screen the player sees when hit: a short flash on every hit, and a slow pulse while the health
/// is low. Its "_Alpha" is 1 at rest (nothing shows) and lower the stronger the overlay; the overlay image shows
/// 1 - "_Alpha" of itself.
class CPainHudOverlay final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The player's full health: the percentages of the pain table are of this.

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider);
    void Initialize() override;
    void OnDestroy() override;

    float Alpha() const { return _alpha; }
    bool IsPulsing() const { return _pulseCts != nullptr; }
    bool IsFlashing() const { return _hitCts != nullptr; }

private:
    void OnPlayerHealthChanged(const CPlayerHealthChangedSignal& signal);
    void OnMarketingDebugChanged(const CMarketingDebugChangedSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void UpdatePain(float currentHealth, float maxHealth);
    void TryBackgroundAnimation();
    void StopBackgroundAnimation();
    Platform::CTask<> PlayHitAnimationAsync();
    void HideOverlay();
    void ShowBloodSplatter(bool show);
    void SetAlpha(float alpha);

    Platform::CRef<Platform::CUiImage> _renderer;
    Platform::COptionalRef<Platform::CObject> _bloodSplatterScreen;
    float _maxAlpha = 0.35f;
    float _shotTimeDuration = 0.12f;
    float _fadeTimeDuration = 0.15f;
    float _minAlpha = 0.8f;
    float _maxPulseAlpha = 0.6f;
    float _pulseDuration = 0.6f;
    std::vector<SHealthPainValue> _painValues;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    std::unique_ptr<Platform::CCancellationSource> _hitCts;
    std::unique_ptr<Platform::CCancellationSource> _pulseCts;
    Platform::CTween _pulseTween;
    Platform::CCancellationRegistration _pulseRegistration;
    float _alpha = 1.0f;

    AUTHORED_FIELDS(CPainHudOverlay, _renderer, _bloodSplatterScreen, _maxAlpha, _shotTimeDuration, _fadeTimeDuration, _minAlpha,
                    _maxPulseAlpha, _pulseDuration, _painValues)
};

} // namespace Morvik
