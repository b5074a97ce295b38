/*
 * Holds the tuning numbers of mission play as private members with built-in defaults, which
 * loading overwrites from a settings file. Callers read them through const getters and there are
 * no setters, so a loaded config stays as it was read. The blood gradient is the one value with
 * logic behind it: its stops are stored as data and blended on request.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "engine/random/RangeValues.h"

#include <filesystem>
#include <vector>

namespace Morvik
{

// Fixing the underlying type makes this declaration complete enough to cast to and return by
// value, so the header does not need the list of effect ids. The type must match the one in the
// enum's full definition.
enum class EVfxId : int;

/// One colour stop of the blood gradient.
struct SBloodGradientKey
{
    // Where the stop sits on the intensity scale. The lookup walks the stops from front to back,
    // so their times must rise through the list.
    float Time = 0.0f;
    // Opaque red, the same colour the lookup returns when the gradient has no stops at all.
    Platform::vec4 Color{1.0f, 0.0f, 0.0f, 1.0f};

    AUTHORED_FIELDS(SBloodGradientKey, Time, Color)
};

/// The one tuning asset of mission play: speeds, rhythms, timings of agents, bosses, tanks, boats, helicopters and
/// mounted guns, damage over time, gun sway, the player's rotation and the pause before a won mission ends.
/// It holds values only; the shipped values live in content/settings/gameplay.yaml.
class CGameplayConfig final
{
public:
    /// From scene distance to the metres reported for a hit: a scene unit is a metre (a person stands 1.8 units tall).
    static constexpr float DistanceMetersMultiplier = 1.0f;

    /// Reads the tuning from a settings file; a field it does not name keeps its default.
    static CGameplayConfig Load(const std::filesystem::path& file);
    /// The shipped tuning below the content folder.
    static CGameplayConfig LoadShipped(const std::filesystem::path& contentFolder);

    float RadiusEachOtherAlert() const { return _radiusEachOtherAlert; }
    // The ranges are returned by reference into this object: a caller that may outlive the config
    // has to keep a copy.
    const OrvaneEngine::RangedFloat& WalkMovementSpeed() const { return _walkMovementSpeed; }
    const OrvaneEngine::RangedFloat& RunMovementSpeed() const { return _runMovementSpeed; }
    const OrvaneEngine::RangedFloat& CrouchMovementSpeed() const { return _crouchMovementSpeed; }
    const OrvaneEngine::RangedFloat& HurtMovementSpeed() const { return _hurtMovementSpeed; }
    const OrvaneEngine::RangedFloat& SafeWaitTimeInSec() const { return _safeWaitTimeInSec; }
    const OrvaneEngine::RangedFloat& ShootWaitTimeInSec() const { return _shootWaitTimeInSec; }
    const OrvaneEngine::RangedFloat& ShootHurtWaitTimeInSec() const { return _shootHurtWaitTimeInSec; }
    const OrvaneEngine::RangedFloat& HurtRagdollTime() const { return _hurtRagdollTime; }
    const OrvaneEngine::RangedInt& ShootCount() const { return _shootCount; }
    const OrvaneEngine::RangedFloat& BossCombatTime() const { return _bossCombatTime; }
    float ChainExplosionDelay() const { return _chainExplosionDelay; }
    int MountableShootCount() const { return _mountableShootCount; }
    float MountableShootDelayInSec() const { return _mountableShootDelayInSec; }
    // The number is stored as a plain int and only changes type here: the default 8 comes back as
    // the enum value 8.
    EVfxId MountableShootVfx() const { return static_cast<EVfxId>(_mountableShootVfx); }
    float MountableCooldownInSec() const { return _mountableCooldownInSec; }
    const OrvaneEngine::RangedFloat& ParachuteSpeed() const { return _parachuteSpeed; }
    float TankDamage() const { return _tankDamage; }
    const OrvaneEngine::RangedInt& TankShootCount() const { return _tankShootCount; }
    const OrvaneEngine::RangedFloat& TankInitialDelay() const { return _tankInitialDelay; }
    const OrvaneEngine::RangedFloat& TankShootDelay() const { return _tankShootDelay; }
    float HelicopterClimbSpeed() const { return _helicopterClimbSpeed; }
    const OrvaneEngine::RangedFloat& BoatInitialWaitTime() const { return _boatInitialWaitTime; }
    float TimeToEndMission() const { return _timeToEndMission; }
    float PlayerRotationStep() const { return _playerRotationStep; }
    float SensitivityX() const { return _sensitivityX; }
    float SensitivityY() const { return _sensitivityY; }
    float DamageReductionPerCollisionPercent() const { return _damageReductionPerCollisionPercent; }
    float RadiusMissShoot() const { return _radiusMissShoot; }
    float ShakeRadius() const { return _shakeRadius; }
    float SpeedRotation() const { return _speedRotation; }
    float TimeToStartShake() const { return _timeToStartShake; }
    float MinDistanceFactorExplosionForce() const { return _minDistanceFactorExplosionForce; }
    float BleedingDamagePercent() const { return _bleedingDamagePercent; }
    float BleedingDuration() const { return _bleedingDuration; }
    float BleedingTickInterval() const { return _bleedingTickInterval; }
    float FireDamagePercent() const { return _fireDamagePercent; }
    float FireDuration() const { return _fireDuration; }
    float FireTickInterval() const { return _fireTickInterval; }
    /// The blood colour at an intensity in [0, 1], between the gradient's stops.
    Platform::vec4 BloodColor(float intensity) const;
    // The raw stops, for callers that need the list itself and not a blended colour. The reference
    // is tied to the life of this config.
    const std::vector<SBloodGradientKey>& BloodGradient() const { return _bloodGradient; }

private:
    // The initialisers from here down are what a default-built config plays with, and what remains
    // for each field the settings file leaves out. Changing one therefore also changes the result
    // of loading a file that does not name it.
    float _radiusEachOtherAlert = 3.0f;
    // Both ends are equal, so by default walking has one speed and no spread; the same holds for
    // the three movement ranges below. The defaults keep an order: hurt 0.8, crouch 1.0, walk 1.5,
    // run 3.0.
    OrvaneEngine::RangedFloat _walkMovementSpeed{1.5f, 1.5f};
    OrvaneEngine::RangedFloat _runMovementSpeed{3.0f, 3.0f};
    OrvaneEngine::RangedFloat _crouchMovementSpeed{1.0f, 1.0f};
    OrvaneEngine::RangedFloat _hurtMovementSpeed{0.8f, 0.8f};
    OrvaneEngine::RangedFloat _safeWaitTimeInSec{2.0f, 5.0f};
    OrvaneEngine::RangedFloat _shootWaitTimeInSec{1.0f, 3.0f};
    // Longer than the unhurt wait above at both ends, 2 to 5 seconds against 1 to 3.
    OrvaneEngine::RangedFloat _shootHurtWaitTimeInSec{2.0f, 5.0f};
    OrvaneEngine::RangedFloat _hurtRagdollTime{2.0f, 5.0f};
    OrvaneEngine::RangedInt _shootCount{1, 3};
    OrvaneEngine::RangedFloat _bossCombatTime{8.0f, 12.0f};
    float _chainExplosionDelay = 0.2f;
    int _mountableShootCount = 15;
    // Fifteen delays of this length add up to 2.25 seconds, short beside the default cooldown of
    // 20 seconds.
    float _mountableShootDelayInSec = 0.15f;
    /// MuzzleMachineGun.
    int _mountableShootVfx = 8;
    float _mountableCooldownInSec = 20.0f;
    OrvaneEngine::RangedFloat _parachuteSpeed{6.0f, 10.0f};
    float _tankDamage = 10.0f;
    OrvaneEngine::RangedInt _tankShootCount{2, 4};
    OrvaneEngine::RangedFloat _tankInitialDelay{1.0f, 3.0f};
    OrvaneEngine::RangedFloat _tankShootDelay{3.0f, 5.0f};
    float _helicopterClimbSpeed = 8.0f;
    OrvaneEngine::RangedFloat _boatInitialWaitTime{0.0f, 2.0f};
    // This and the next three fields start at zero, so any other value has to come from the
    // settings file.
    float _timeToEndMission = 0.0f;
    float _playerRotationStep = 0.0f;
    float _sensitivityX = 0.0f;
    float _sensitivityY = 0.0f;
    float _damageReductionPerCollisionPercent = 0.2f;
    float _radiusMissShoot = 2.0f;
    float _shakeRadius = 0.25f;
    float _speedRotation = 0.35f;
    float _timeToStartShake = 0.25f;
    float _minDistanceFactorExplosionForce = 0.0f;
    float _bleedingDamagePercent = 0.0f;
    float _bleedingDuration = 0.0f;
    // Zero by default, like the fire interval below: code that divides a duration by it must deal
    // with zero first.
    float _bleedingTickInterval = 0.0f;
    float _fireDamagePercent = 0.0f;
    float _fireDuration = 0.0f;
    float _fireTickInterval = 0.0f;
    // Two stops of the same red at both ends of the scale, so every intensity from 0 to 1 gives
    // plain red until a file supplies other stops.
    std::vector<SBloodGradientKey> _bloodGradient{{0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {1.0f, {1.0f, 0.0f, 0.0f, 1.0f}}};

    // These are the fields that loading can fill. A new tuning member has to be added here as well
    // as declared above, or it keeps its default whatever the file says.
    AUTHORED_FIELDS(CGameplayConfig, _radiusEachOtherAlert, _walkMovementSpeed, _runMovementSpeed, _crouchMovementSpeed, _hurtMovementSpeed,
                    _safeWaitTimeInSec, _shootWaitTimeInSec, _shootHurtWaitTimeInSec, _hurtRagdollTime, _shootCount, _bossCombatTime,
                    _chainExplosionDelay, _mountableShootCount, _mountableShootDelayInSec, _mountableShootVfx, _mountableCooldownInSec,
                    _parachuteSpeed, _tankDamage, _tankShootCount, _tankInitialDelay, _tankShootDelay, _helicopterClimbSpeed,
                    _boatInitialWaitTime, _timeToEndMission, _playerRotationStep, _sensitivityX, _sensitivityY,
                    _damageReductionPerCollisionPercent, _radiusMissShoot, _shakeRadius, _speedRotation, _timeToStartShake,
                    _minDistanceFactorExplosionForce, _bleedingDamagePercent, _bleedingDuration, _bleedingTickInterval, _fireDamagePercent,
                    _fireDuration, _fireTickInterval, _bloodGradient)
};

} // namespace Morvik
