/*
 * Turns drag and scroll signals into a clamped look target and eases the camera rig and weapon
 * towards it. Signals change only the target; StepFrame and StepLateFrame do the easing, from
 * Update and LateUpdate. Starting a gameplay mode picks the feel, and SetPlayerPoint then reads
 * that choice when it places the rig. In the standard feel StepFrame moves the rig and
 * StepLateFrame the weapon, while in the new feel StepFrame moves both. Ending a mode returns the
 * rig to its former parent and clears the look.
 */
#include "game/world/player/PlayerRotation.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/GameplayConfig.h"
#include "game/player/User.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/world/player/PlayerPoint.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CPlayerRotation);

// Must run before Initialize, which reads the gameplay config and subscribes on the bus.
void CPlayerRotation::Inject(OrvaneEngine::IEventBus& eventBus, IRemoteConfig& remoteConfig, CGameplayConfig& missionCoreConfig,
                             CUser& user)
{
    _eventBus = &eventBus;
    _remoteConfig = &remoteConfig;
    _gameplayConfig = &missionCoreConfig;
    _user = &user;
}

void CPlayerRotation::Initialize()
{
    _targetRotation = _rotateParent->Transform().LocalRotation();
    _previousRotation = _targetRotation;
    _rotationStep = _gameplayConfig->PlayerRotationStep();
    _eventBus->Subscribe(this, &CPlayerRotation::OnFreezeStateChanged);
    _eventBus->Subscribe(this, &CPlayerRotation::OnDragUpdate);
    _eventBus->Subscribe(this, &CPlayerRotation::OnEdgeScroll);
    _eventBus->Subscribe(this, &CPlayerRotation::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CPlayerRotation::OnGameModeActivated);
    _eventBus->Subscribe(this, &CPlayerRotation::OnAimSensitivityChanged);
    _eventBus->Subscribe(this, &CPlayerRotation::UpdateDamping);
    _eventBus->Subscribe(this, &CPlayerRotation::UpdateSpeedDamping);
}

Platform::CTransform& CPlayerRotation::Position() const
{
    return _enemyAimPosition->Transform();
}

Platform::CTransform& CPlayerRotation::WeaponTransform() const
{
    return _weaponTransform->Transform();
}

Platform::CTransform& CPlayerRotation::RotateParent() const
{
    return _rotateParent->Transform();
}

void CPlayerRotation::UpdateSensitivity(float aimSensitivity)
{
    // Two slopes that meet at 1 for a setting of 0.5: 0.25 gives 0.75 and 0.75 gives 2. The factor
    // multiplies the configured values, not the current ones, so repeated changes don't compound.
    const float factor = aimSensitivity < 0.5f ? aimSensitivity + 0.5f : 1.0f + 4.0f * (aimSensitivity - 0.5f);
    _sensitivityX = _gameplayConfig->SensitivityX() * factor;
    _sensitivityY = _gameplayConfig->SensitivityY() * factor;
}

void CPlayerRotation::OnAimSensitivityChanged(const CAimSensitivityChangedSignal& signal)
{
    UpdateSensitivity(signal.AimSensitivity);
}

void CPlayerRotation::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!std::dynamic_pointer_cast<CGamePlayMode>(signal.GameMode))
    {
        return;
    }
    UpdateSensitivity(_user->Settings().AimSensitivity());
    _isNewDamping = _remoteConfig->GetValue(ERemoteConfigKey::NewControlFeel).BoolValue;
    Platform::CObject& holder = _isNewDamping ? *_newSwayHolder : *_oldSwayHolder;
    _weaponTransform->SetParent(&holder, true);
}

float CPlayerRotation::SignedAngle(float degrees)
{
    // The remainder lies within one turn either way, so a single correction is enough: 350 becomes
    // -10, -190 becomes 170 and -180 becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped <= -180.0f)
    {
        wrapped += 360.0f;
    }
    else if (wrapped > 180.0f)
    {
        wrapped -= 360.0f;
    }
    return wrapped;
}

float CPlayerRotation::DeltaAngle(float a, float b)
{
    // Takes the short way round: from 350 to 10 is 20, not -340.
    return SignedAngle(b - a);
}

void CPlayerRotation::SetPlayerPoint(CPlayerPoint& playerPoint)
{
    Platform::CTransform& rig = Transform();
    rig.SetPositionAndRotation(playerPoint.Transform().Position(), playerPoint.Transform().Rotation());
    // Read before the override below replaces it, because OnGameModeDeactivated puts the rig back
    // under this parent.
    _defaultParentPosition = Object().Parent();
    _hasDefaultParent = true;
    if (playerPoint.UseParentOverride())
    {
        Object().SetParent(&playerPoint.Object(), true);
    }

    const Platform::quat initial = playerPoint.InitialRotationTransform().LocalRotation();
    // Target, previous rotation and rig all start at the same look, so the first frames have no
    // turn to ease or to lag behind.
    _targetRotation = initial;
    _previousRotation = initial;
    RotateParent().SetLocalRotation(initial);
    if (_isNewDamping)
    {
        WeaponTransform().SetLocalRotation(initial);
    }
    // The engine reports angles in [0, 360) while the limits are signed around 0: a look turned 10 degrees down
    // or left would read 350 and be clamped to the positive limit on the first drag, so bring both into (-180, 180].
    const Platform::vec3 euler = Platform::QuatToEuler(initial);
    _currentXRotation = SignedAngle(euler.x);
    _currentYRotation = SignedAngle(euler.y);
    _rangeRotationXAngle = playerPoint.RangeRotationXAngle();
    _rangeRotationYAngle = playerPoint.RangeRotationYAngle();
}

// Sets the angles and the quaternion together: drags build on the angles, easing reads the
// quaternion, and the two must agree.
void CPlayerRotation::SetTarget(float pitch, float yaw)
{
    _currentXRotation = pitch;
    _currentYRotation = yaw;
    _targetRotation = Platform::EulerToQuat({pitch, yaw, 0.0f});
}

// The X and Y names cross here: _currentXRotation is pitch, limited by the Y range, and
// _currentYRotation is yaw, limited by the X range. At sensitivity 5 a horizontal delta of 20
// turns 10 degrees, so yaw 40 would reach 50 and stops at a limit of 45.
void CPlayerRotation::OnDragUpdate(const CDragUpdateSignal& signal)
{
    const float pitch =
        std::clamp(_currentXRotation - signal.MovementDelta.y * _sensitivityY / 10.0f, -_rangeRotationYAngle, _rangeRotationYAngle);
    const float yaw =
        std::clamp(_currentYRotation + signal.MovementDelta.x * _sensitivityX / 10.0f, -_rangeRotationXAngle, _rangeRotationXAngle);
    SetTarget(pitch, yaw);
}

void CPlayerRotation::OnEdgeScroll(const CEdgeScrollSignal& signal)
{
    const float yaw =
        std::clamp(_currentYRotation + signal.MovementDelta.x * _sensitivityX / 10.0f, -_rangeRotationXAngle, _rangeRotationXAngle);
    SetTarget(_currentXRotation, yaw);
}

void CPlayerRotation::OnFreezeStateChanged(const CSetFreezeStateSignal& signal)
{
    // Freezing stops the easing, not the input: drags still move the target, and the rig catches
    // up once the freeze ends.
    _isTimeFreeze = signal.Freeze;
}

// One signal serves both feels and sets the value of the active one; the other feel's value stays
// as it was.
void CPlayerRotation::UpdateDamping(const CUpdateDampingSignal& signal)
{
    (_isNewDamping ? _smoothTimeWeapon : _damping) = signal.Damping;
}

void CPlayerRotation::UpdateSpeedDamping(const CUpdateDampingSpeedSignal& signal)
{
    (_isNewDamping ? _smoothTimeCamera : _dampingNormalizeSpeed) = signal.DampingSpeed;
}

void CPlayerRotation::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    if (_hasDefaultParent)
    {
        Object().SetParent(_defaultParentPosition.Get(), true);
    }
    _targetRotation = Platform::quat(1, 0, 0, 0);
    _previousRotation = _targetRotation;
    RotateParent().SetLocalRotation(_targetRotation);
    _currentXRotation = 0.0f;
    _currentYRotation = 0.0f;
}

void CPlayerRotation::Update()
{
    StepFrame(Platform::CScheduler::Current().DeltaTime());
}

void CPlayerRotation::LateUpdate()
{
    StepLateFrame(Platform::CScheduler::Current().DeltaTime());
}

float CPlayerRotation::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // Keeps the division below finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any non-negative step, so long frames
    // remain stable. From 0 to 10 with no velocity, smooth time 0.2 and a step of 0.1, x is 1, e
    // about 0.368 and the result about 2.6.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step has passed the target; it then lands on it and drops the velocity, so the
    // value doesn't swing back.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Platform::quat CPlayerRotation::SmoothDampQuaternion(Platform::quat current, Platform::quat target, Platform::vec3& velocity,
                                                     float smoothTime, float deltaTime)
{
    const Platform::vec3 from = Platform::QuatToEuler(current);
    const Platform::vec3 to = Platform::QuatToEuler(target);
    Platform::vec3 result;
    for (int axis = 0; axis < 3; ++axis)
    {
        // The goal is restated relative to the start, so 350 to 10 eases towards 370 instead of
        // back through 180. The caller must keep the velocity between frames, one vector per eased
        // transform.
        result[axis] = SmoothDamp(from[axis], from[axis] + DeltaAngle(from[axis], to[axis]), velocity[axis], smoothTime, deltaTime);
    }
    return Platform::EulerToQuat(result);
}

void CPlayerRotation::StepFrame(float deltaTime)
{
    if (_isTimeFreeze)
    {
        return;
    }
    Platform::CTransform& rig = RotateParent();
    if (!_isNewDamping)
    {
        // At step 10 a frame of 0.016 s covers 0.16 of the gap; frames longer than 0.1 s land on
        // the target instead of going past it.
        const float t = std::clamp(_rotationStep * deltaTime, 0.0f, 1.0f);
        // A quaternion and its negation are the same rotation, so the sign is flipped to blend
        // along the shorter arc. The linear blend shortens the quaternion, hence the normalising.
        rig.SetLocalRotation(glm::normalize(
            glm::lerp(rig.LocalRotation(), glm::dot(rig.LocalRotation(), _targetRotation) < 0.0f ? -_targetRotation : _targetRotation, t)));
        return;
    }
    Platform::CTransform& weapon = WeaponTransform();
    weapon.SetLocalRotation(
        SmoothDampQuaternion(weapon.LocalRotation(), _targetRotation, _smoothDampVelocityWeapon, _smoothTimeWeapon, deltaTime));
    rig.SetLocalRotation(SmoothDampQuaternion(rig.LocalRotation(), _targetRotation, _smoothDampVelocity, _smoothTimeCamera, deltaTime));
    // Read after the weapon has been eased, so the sway follows the gap still left this frame and
    // fades as the weapon arrives. The yaw gap also drives an opposite roll.
    const Platform::vec3 weaponEuler = Platform::QuatToEuler(weapon.LocalRotation());
    const Platform::vec3 targetEuler = Platform::QuatToEuler(_targetRotation);
    const float dx = DeltaAngle(weaponEuler.x, targetEuler.x);
    const float dy = DeltaAngle(weaponEuler.y, targetEuler.y);
    Platform::CTransform& incremental = _weaponIncrementalRotation->Transform();
    const Platform::quat sway = Platform::EulerToQuat({dx * _swayMultiplier.x, dy * _swayMultiplier.y, -dy * _swayMultiplier.z});
    incremental.SetLocalRotation(
        SmoothDampQuaternion(incremental.LocalRotation(), sway, _smoothDampVelocityWeaponIncremental, _smoothTimeWeapon, deltaTime));
}

void CPlayerRotation::StepLateFrame(float deltaTime)
{
    // The step is a divisor below, so a zero-length frame has to leave here.
    if (_isNewDamping || _isTimeFreeze || deltaTime <= 0.0f)
    {
        return;
    }
    const Platform::quat delta = glm::inverse(_previousRotation) * _targetRotation;
    const float angle = glm::degrees(glm::angle(delta));
    Platform::vec3 axis = glm::axis(delta);
    // With no turn the axis means nothing; a zero axis makes the goal the identity, and the weapon
    // settles back to rest. The negated test also catches a NaN angle.
    if (!(angle > 1e-6f) || !std::isfinite(axis.x))
    {
        axis = Platform::vec3(0.0f);
    }
    // Degrees per second scaled by the damping: a turn of 2 degrees in 0.02 s at damping 0.01
    // gives an offset of 1 degree.
    const Platform::vec3 offset = axis * angle * _damping / deltaTime;
    const Platform::quat goal = Platform::EulerToQuat(offset);
    const Platform::vec3 e = Platform::QuatToEuler(delta);
    // With the normalising speed at 8, a still look returns at 5 + 8 = 13; once the squared angles
    // sum to 1 or more, only the 8 remains.
    const float speed = std::max(1.0f - (e.x * e.x + e.y * e.y + e.z * e.z), 0.0f) * 5.0f + _dampingNormalizeSpeed;
    const float t = std::clamp(speed * deltaTime, 0.0f, 1.0f);
    Platform::CTransform& weapon = WeaponTransform();
    weapon.SetLocalRotation(glm::slerp(weapon.LocalRotation(), goal, t));
    _previousRotation = _targetRotation;
}

} // namespace Morvik
