#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameplayConfig;
class CWeaponGameplayData;
struct CDragUpdateSignal;
struct CZoomSwitchSignal;

/// Makes the scoped view drift on its own: once the zoom has been held still for a while, the sway holder wanders in
/// small random arcs around where it was, until the player drags the aim or leaves the zoom.
class CGunSway final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider);
    void Setup(Platform::CTransform& playerPov, const CGameplayConfig& missionCoreConfig, const CWeaponGameplayData& weaponGameplayData);
    /// The same with the weapon's stability alone, which is all the sway reads of the weapon.
    void Setup(Platform::CTransform& playerPov, const CGameplayConfig& missionCoreConfig, float stability);

    static float CalculateSpeedRotation(float baseSpeed, float stabilityPercent)
    {
        return (100.0f - stabilityPercent) / 100.0f * baseSpeed;
    }

    bool IsShaking() const { return _shaking; }
    Platform::vec3 Offset() const { return _offset; }
    float ShakeRange() const { return _shakeRange; }
    float RotationSpeed() const { return _rotationSpeed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ResetSway();
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnDragUpdate(const CDragUpdateSignal& signal);
    Platform::CTask<> ShakeEndless(Platform::CCancellationToken token);
    Platform::CTask<> MoveTowards(Platform::vec3 target, Platform::CCancellationToken token);
    Platform::CTask<> PullBack(Platform::CCancellationToken token);
    void ApplyRotation(Platform::vec3 target);
    Platform::vec3 RandomDirection() const;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CRef<Platform::CObject> _origin;
    float _shakeRange = 0.5f;
    float _timeToStartShake = 1.0f;
    float _rotationSpeed = 1.0f;
    Platform::vec3 _initialRotation{0};
    Platform::vec3 _offset{0};
    Platform::vec3 _offsetVelocity{0};
    bool _shaking = false;
    bool _zoomed = false;
    float _countdown = 1.0f;
    std::unique_ptr<Platform::CCancellationSource> _shakeCts;
};

} // namespace Morvik
