#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// A wheel that steers with the front of the vehicle.
class ISteeringWheel
{
public:
    virtual ~ISteeringWheel() = default;
    virtual void SetSteeringAngle(float degrees) = 0;
};

/// A wheel that rolls with the vehicle's speed.
class IVelocityWheel
{
public:
    virtual ~IVelocityWheel() = default;
    /// The speed as a share of the top speed, 0 to 1.
    virtual void SetVelocity(float velocity) = 0;
};

/// A turning part of a vehicle model, moved once a game tick by its model.
class CVehicleWheel : public Platform::CComponent
{
public:
    virtual void OnUpdate(float deltaTime) = 0;
};

/// A front wheel that follows the steering.
class CSteeringVehicleWheel final : public CVehicleWheel, public ISteeringWheel
{
public:
    void SetSteeringAngle(float degrees) override { _targetAngle = degrees; }
    void OnUpdate(float deltaTime) override;

private:
    float _steeringSpeed = 10.0f;
    float _targetAngle = 0.0f;
    float _currentAngle = 0.0f;

    AUTHORED_FIELDS(CSteeringVehicleWheel, _steeringSpeed)
};

/// A wheel that rolls about its own x axis as fast as the vehicle drives.
class CVelocityVehicleWheel final : public CVehicleWheel, public IVelocityWheel
{
public:
    void SetVelocity(float velocity) override { _velocity = velocity; }
    void OnUpdate(float deltaTime) override;

private:
    float _turningSpeed = 30.0f;
    float _velocity = 0.0f;

    AUTHORED_FIELDS(CVelocityVehicleWheel, _turningSpeed)
};

enum class EAxis : int
{
    None = 0,
    X = 1,
    Y = 2,
    Z = 3,
};
ENUM_NAMES(EAxis, None, X, Y, Z)

/// A part that spins at a steady rate whatever the speed: a rotor, a fan.
class CTurningVehicleWheel final : public CVehicleWheel
{
public:
    void OnUpdate(float deltaTime) override;

private:
    float _turningSpeed = 30.0f;
    EAxis _turningAxis = EAxis::Y;

    AUTHORED_FIELDS(CTurningVehicleWheel, _turningSpeed, _turningAxis)
};

/// A front wheel that both rolls and steers.
class CSteeringVelocityVehicleWheel final : public CVehicleWheel, public ISteeringWheel, public IVelocityWheel
{
public:
    void SetSteeringAngle(float degrees) override { _targetAngle = degrees; }
    void SetVelocity(float velocity) override { _velocity = velocity; }
    void OnUpdate(float deltaTime) override;

private:
    float _turningSpeed = 30.0f;
    float _steeringSpeed = 10.0f;
    float _targetAngle = 0.0f;
    float _currentAngle = 0.0f;
    float _rollAngle = 0.0f;
    float _velocity = 0.0f;

    AUTHORED_FIELDS(CSteeringVelocityVehicleWheel, _turningSpeed, _steeringSpeed)
};

/// A door, hatch or gate of a vehicle: closed at every mission's start, opened for the crew to get out.
class IVehicleDoor
{
public:
    virtual ~IVehicleDoor() = default;
    static constexpr float OpenDuration = 1.0f;
    /// Shuts it at once.
    virtual void Setup() = 0;
    /// Opens it over a second.
    virtual void Open() = 0;
};

/// A door that swings to a rotation.
class CVehicleDoor final : public Platform::CComponent, public IVehicleDoor
{
public:
    void Setup() override;
    void Open() override;

private:
    Platform::vec3 _endRotation{0};
    Platform::quat _closedRotation{1, 0, 0, 0};
    bool _remembered = false;

    AUTHORED_FIELDS(CVehicleDoor, _endRotation)
};

/// A sliding door: it slides back along its own -z.
class CVanDoor final : public Platform::CComponent, public IVehicleDoor
{
public:
    void Setup() override;
    void Open() override;

private:
    float _openDistance = 1.7f;
    Platform::vec3 _closedPosition{0};
    Platform::vec3 _openPosition{0};
    bool _remembered = false;

    AUTHORED_FIELDS(CVanDoor, _openDistance)
};

/// A truck's tailgate: it swings down about its own x axis.
class CMilitaryTruckFence final : public Platform::CComponent, public IVehicleDoor
{
public:
    void Setup() override;
    void Open() override;

private:
    float _openAngle = 90.0f;
    Platform::vec3 _closedAngles{0};
    Platform::vec3 _openAngles{0};
    bool _remembered = false;

    AUTHORED_FIELDS(CMilitaryTruckFence, _openAngle)
};

} // namespace Morvik
