#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/mission/GameplayConfig.h"
#include "game/player/User.h"

namespace Morvik
{

class CPlayerPoint;
struct CAimSensitivityChangedSignal;
struct CDragUpdateSignal;
struct CEdgeScrollSignal;
struct CGameModeActivatedSignal;
struct CGameModeDeactivatedSignal;
struct CSetFreezeStateSignal;
struct CUpdateDampingSignal;
struct CUpdateDampingSpeedSignal;

/// Carries the camera rig and the rifle: stands on the mission's player point, turns a look target within the
/// point's limits from drags and edge scrolls, eases the rig towards it every frame and lets the rifle lag behind.
/// Two feels exist, picked by the remote configuration at each gameplay start: the standard one (interpolated rig,
/// rifle damped by angular speed after the frame's updates) and the new one (critically damped rig and rifle).
class CPlayerRotation final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, CGameplayConfig& missionCoreConfig, CUser& user);
    void Initialize() override;

    /// Places the rig on the point and takes its initial look and limits.
    void SetPlayerPoint(CPlayerPoint& playerPoint);
    /// From the player's setting in 0..1: 0 halves the configured sensitivity, 0.5 keeps it, 1 triples it.
    void UpdateSensitivity(float aimSensitivity);

    /// The point enemies shoot at.
    Platform::CTransform& Position() const;
    Platform::CTransform& WeaponTransform() const;
    Platform::CTransform& RotateParent() const;
    float RangeRotationXAngle() const { return _rangeRotationXAngle; }
    float RangeRotationYAngle() const { return _rangeRotationYAngle; }
    float EffectiveSensitivityX() const { return _sensitivityX; }
    float EffectiveSensitivityY() const { return _sensitivityY; }
    /// Signed degrees of the look target, around the initial look's frame.
    float CurrentPitch() const { return _currentXRotation; }
    float CurrentYaw() const { return _currentYRotation; }

    /// The critically damped spring of each Euler angle towards the target, as the new feel eases by.
    static Platform::quat SmoothDampQuaternion(Platform::quat current, Platform::quat target, Platform::vec3& velocity, float smoothTime,
                                               float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    /// b - a wrapped into (-180, 180].
    static float DeltaAngle(float a, float b);
    /// An angle wrapped into (-180, 180].
    static float SignedAngle(float degrees);

    /// One frame of easing; the frame loop calls it, tests call it with their own time.
    void StepFrame(float deltaTime);
    /// The standard feel's rifle damping, after the frame's updates.
    void StepLateFrame(float deltaTime);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void OnFreezeStateChanged(const CSetFreezeStateSignal& signal);
    void OnDragUpdate(const CDragUpdateSignal& signal);
    void OnEdgeScroll(const CEdgeScrollSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnAimSensitivityChanged(const CAimSensitivityChangedSignal& signal);
    void UpdateDamping(const CUpdateDampingSignal& signal);
    void UpdateSpeedDamping(const CUpdateDampingSpeedSignal& signal);
    void SetTarget(float pitch, float yaw);

    Platform::CRef<Platform::CObject> _weaponTransform;
    Platform::CRef<Platform::CObject> _weaponIncrementalRotation;
    Platform::CRef<Platform::CObject> _rotateParent;
    Platform::CRef<Platform::CObject> _enemyAimPosition;
    Platform::CRef<Platform::CObject> _oldSwayHolder;
    Platform::CRef<Platform::CObject> _newSwayHolder;
    float _sensitivityX = 5.0f;
    float _sensitivityY = 5.0f;
    float _smoothTimeWeapon = 0.05f;
    float _smoothTimeCamera = 0.15f;
    float _damping = 0.01f;
    float _dampingNormalizeSpeed = 8.0f;
    Platform::vec3 _swayMultiplier{1.0f};

    float _currentXRotation = 0.0f;
    float _currentYRotation = 0.0f;
    float _rangeRotationXAngle = 45.0f;
    float _rangeRotationYAngle = 60.0f;
    float _rotationStep = 10.0f;
    bool _isNewDamping = false;
    bool _isTimeFreeze = false;
    Platform::vec3 _smoothDampVelocity{0.0f};
    Platform::vec3 _smoothDampVelocityWeapon{0.0f};
    Platform::vec3 _smoothDampVelocityWeaponIncremental{0.0f};
    Platform::quat _previousRotation{1, 0, 0, 0};
    Platform::quat _targetRotation{1, 0, 0, 0};
    Platform::CRef<Platform::CObject> _defaultParentPosition;
    bool _hasDefaultParent = false;

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CGameplayConfig> _gameplayConfig;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS(CPlayerRotation, _weaponTransform, _weaponIncrementalRotation, _rotateParent, _enemyAimPosition, _oldSwayHolder,
                    _newSwayHolder, _sensitivityX, _sensitivityY, _smoothTimeWeapon, _smoothTimeCamera, _damping, _dampingNormalizeSpeed,
                    _swayMultiplier)
};

} // namespace Morvik
