/*
 * Defines how each kind of transport is built and ticked, and how helicopters and bikes crash. The
 * crash handlers subscribe to the vehicle's state and act on its changes. A falling helicopter has
 * two ways out of Crashing: ground contact leads to CrashingDestroyed and, once the pieces rest,
 * to Destroyed, while a fall clip that ends first leads straight to Destroyed. A bike is handed to
 * physics until it has been calm long enough. Construct makes the rotation strategy, Initialize
 * connects the handlers, and Tick runs them after the base class.
 */
#include "game/vehicles/transport/TransportKinds.h"

#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Transform.h"
#include "game/actors/Agent.h"
#include "game/actors/abilities/AgentMountHandler.h"
#include "game/actors/health/AgentHealth.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mounts/MachineGun.h"
#include "game/vehicles/transport/TransportModel.h"
#include "game/world/Layer.h"
#include "game/world/points/Waypoint.h"

namespace Morvik
{

void CHelicopterFallHandler::Setup(CVehicleState& state, CHelicopterModel& model)
{
    _state = &state;
    _model = &model;
    state.OnStateChanged().Subscribe(this, &CHelicopterFallHandler::OnStateChanged);
}

void CHelicopterFallHandler::OnStateChanged()
{
    switch (_state->State())
    {
    case ETransportState::Crashing:
        // CTransportAnimatorHandler starts the fall clip on this same state, so the collision and
        // the end of the clip race each other, and the first one decides how the crash ends.
        _model->CollisionDetection().CheckForCollision([this] { OnCollision(); });
        _model->StartCrash();
        break;
    case ETransportState::CrashingDestroyed:
        _model->CollisionDetection().Clear();
        _model->Fall();
        break;
    case ETransportState::Destroyed:
        _model->CollisionDetection().Clear();
        break;
    default:
        break;
    }
}

void CHelicopterFallHandler::OnCollision()
{
    // The position is synced before the state changes, so whatever answers the change finds the
    // model already in place.
    _model->ModelHandler().SyncPositionToNormal();
    _state->CrashDestroyed();
}

// Carries CrashingDestroyed on to Destroyed. Only the first piece is asked whether it still falls,
// and the empty check comes before it because front() on an empty vector is undefined.
void CHelicopterFallHandler::Tick()
{
    if (_state->State() != ETransportState::CrashingDestroyed || _model->FallRigidBodies().empty())
    {
        return;
    }
    if (!_model->FallRigidBodies().front()->IsFalling())
    {
        _state->Destroy();
    }
}

void CTransportAnimatorHandler::Setup(CVehicleState& state, CHelicopterModel& model)
{
    _state = &state;
    _model = &model;
    state.OnStateChanged().Subscribe(this, &CTransportAnimatorHandler::OnStateChanged);
}

void CTransportAnimatorHandler::OnStateChanged()
{
    switch (_state->State())
    {
    case ETransportState::Crashing:
        _model->Animator().PlayFallAnimation([this] { OnFallEnd(); });
        break;
    case ETransportState::Destroyed:
    case ETransportState::CrashingDestroyed:
        _model->Animator().DisableAnimator();
        _model->CollisionDetection().Clear();
        break;
    default:
        break;
    }
}

void CTransportAnimatorHandler::OnFallEnd()
{
    // The clip can end after a ground contact has already moved the state on. Without this check
    // the helicopter would count as destroyed while its pieces were still dropping.
    if (_state->State() != ETransportState::Crashing)
    {
        return;
    }
    _model->ModelHandler().SyncPositionToNormal();
    _state->Destroy();
}

void CBikeCrashingHandler::Setup(CVehicleState& state, CBikeModel& model, CVehicleMovement& movement)
{
    _state = &state;
    _model = &model;
    _movement = &movement;
    state.OnStateChanged().Subscribe(this, &CBikeCrashingHandler::OnStateChanged);
}

// Starts the throw: the body goes over to physics, is pushed clear of the surroundings, and only
// then gets its speed.
void CBikeCrashingHandler::OnStateChanged()
{
    if (_state->State() != ETransportState::Crashing)
    {
        return;
    }
    // These two colliders stay off for the whole throw; DisableRigidBody turns them on again.
    _model->BodyCollider().SetEnabled(false);
    _model->SteeringCollider().SetEnabled(false);
    Platform::CRigidBody& body = _model->RigidBody();
    body.SetKinematic(false);
    _isCrushing = true;
    _stableTime = 0.0f;
    Platform::CPhysicsWorld& world = Platform::CPhysicsWorld::Current();
    std::vector<Platform::CRef<Platform::CCollider>> overlaps;
    const Platform::SBounds bounds = _model->WheelCollider().WorldBounds();
    // The bounds are those of the world, so the box is queried without rotation. It only gathers
    // candidates; ComputePenetration then decides which of them the wheel really touches.
    world.OverlapBox(bounds.Center, bounds.Extents, Platform::quat(1, 0, 0, 0), overlaps, CLayerMask::Environment());
    for (const auto& other : overlaps)
    {
        if (const auto push = world.ComputePenetration(_model->WheelCollider(), *other))
        {
            // The extra tenth leaves a small gap: an overlap of 0.2 moves the body 0.22.
            body.Transform().SetPosition(body.Transform().Position() + push->Direction * push->Distance * 1.1f);
        }
    }
    const float speed = _movement->GetCurrentSpeed();
    Platform::vec3 forward = _model->Transform().Forward();
    // Normalizing a zero vector would give NaN, which would spread into the body's velocity.
    if (glm::dot(forward, forward) > 0)
    {
        forward = glm::normalize(forward);
    }
    // The upward part equals the driving speed and the level part is twice that. At speed 10
    // facing along z, this adds (0, 10, 20) to the velocity the body already has.
    body.SetVelocity(body.Velocity() + Platform::vec3(forward.x * CrushForce * speed, speed, forward.z * CrushForce * speed));
    // No callback is needed, since Tick and not the clip decides when the throw is over.
    _model->Animator().PlayFallAnimation(nullptr);
}

void CBikeCrashingHandler::Tick()
{
    if (!_isCrushing)
    {
        return;
    }
    const Platform::CRigidBody& body = _model->RigidBody();
    const Platform::vec3 angular = body.AngularVelocity();
    // The spin is compared squared, so 0.01 stands for a rate of 0.1. Sideways speed is not looked
    // at. Calm frames add up over the whole throw, and only a new crash sets the sum back to zero.
    if (body.Velocity().y > -0.1f && glm::dot(angular, angular) < 0.01f)
    {
        _stableTime += Platform::CScheduler::Current().DeltaTime();
    }
    if (_stableTime > MaxStableTime)
    {
        DisableRigidBody();
    }
}

void CBikeCrashingHandler::DisableRigidBody()
{
    Platform::CRigidBody& body = _model->RigidBody();
    // A kinematic body is not being thrown, so both Tick and Clear may call this without moving a
    // bike that already rests.
    if (body.IsKinematic())
    {
        return;
    }
    body.SetVelocity(Platform::vec3(0));
    body.SetAngularVelocity(Platform::vec3(0));
    body.SetKinematic(true);
    _isCrushing = false;
    _model->BodyCollider().SetEnabled(true);
    _model->SteeringCollider().SetEnabled(true);
    Platform::CTransform& bodyTransform = body.Transform();
    // The world pose is read before the root moves, because the body hangs under the root and is
    // carried along. With the root at x 0 and the body at x 6, the root goes to 6 and the body to
    // 12, until the local reset below brings it back to 6.
    const Platform::vec3 position = bodyTransform.Position();
    const Platform::quat rotation = bodyTransform.Rotation();
    _model->Transform().SetPositionAndRotation(position, rotation);
    bodyTransform.SetLocalPosition(Platform::vec3(0));
    bodyTransform.SetLocalRotation(Platform::quat(1, 0, 0, 0));
}

namespace TransportAnswers
{
// After a forced stop; blown up at once; slows into its last point; how its route ends (the boat's route decides its
// own); crashes when its driver is hit.
constexpr STransportAnswers Helicopter{ETransportState::Crashing, false, false, EVehicleEnd::Despawn, true};
// These rows fill five of the six fields, so SimultaneousDisembark stays false; CHumvee overrides
// the method instead of using a row of its own.
constexpr STransportAnswers Boat{ETransportState::Combat, true, true, EVehicleEnd::Combat, false};
constexpr STransportAnswers Van{ETransportState::ForceDisembarking, true, true, EVehicleEnd::Disembark, false};
constexpr STransportAnswers Bike{ETransportState::Crashing, false, true, EVehicleEnd::Disembark, true};
} // namespace TransportAnswers

CHelicopter::CHelicopter(const SVehicleServices& services, SVehicleSpawn spawn)
    : CTransportKind(services, std::move(spawn), TransportAnswers::Helicopter)
{
}

CHelicopterModel& CHelicopter::HelicopterModel() const
{
    // The cast is unchecked, so the helicopter must have been given a CHelicopterModel; the van,
    // humvee and bike rely on their models in the same way.
    return static_cast<CHelicopterModel&>(Model());
}

// RotationStrategy dereferences _rotation without a check, so Construct has to run before anyone
// asks for it. The strategy reads the speed through a reference to the movement and must not be
// used once that is gone.
void CHelicopter::Construct()
{
    CTransport::Construct();
    CVehicleMovement& movement = Movement();
    _rotation = std::make_unique<CFlyingVehicleRotationStrategy>(Model(), TiltAmount, TiltSpeed, Model().MaxSpeed(),
                                                                 [&movement] { return movement.GetCurrentSpeed(); });
}

void CHelicopter::Initialize()
{
    CTransport::Initialize();
    _fallHandler.Setup(State(), HelicopterModel());
    _animatorHandler.Setup(State(), HelicopterModel());
}

void CHelicopter::Tick(const CGameTimeTickSignal& signal)
{
    CTransport::Tick(signal);
    // Asked after the base tick, so that a vehicle cleared during it is not touched any further.
    if (!IsCleared())
    {
        _fallHandler.Tick();
        HelicopterModel().OnTick(signal.DeltaTime);
    }
}

CBoat::CBoat(const SVehicleServices& services, SVehicleSpawn spawn) : CTransportKind(services, std::move(spawn), TransportAnswers::Boat) {}

EVehicleEnd CBoat::VehicleEnd() const
{
    const auto& path = MovementPath();
    // Only the last point counts: a disembark point halfway along the route still ends in Combat.
    // An empty route does too, and is tested first because back() needs an element.
    return !path.empty() && path.back()->IsDisembarkPoint() ? EVehicleEnd::Disembark : EVehicleEnd::Combat;
}

void CBoat::Construct()
{
    CTransport::Construct();
    _rotation = std::make_unique<CGroundVehicleRotationStrategy>(static_cast<CBoatModel&>(Model()));
}

CVan::CVan(const SVehicleServices& services, SVehicleSpawn spawn) : CTransportKind(services, std::move(spawn), TransportAnswers::Van) {}

CVanModel& CVan::VanModel() const
{
    return static_cast<CVanModel&>(Model());
}

void CVan::Construct()
{
    CTransport::Construct();
    _rotation = std::make_unique<CGroundVehicleRotationStrategy>(VanModel());
}

void CVan::Initialize()
{
    CTransport::Initialize();
    // The collision impulse is an optional part of the model, so a van may come without one.
    if (CTransportCollisionImpulse* impulse = VanModel().CollisionDetection())
    {
        impulse->Setup();
    }
}

void CVan::Tick(const CGameTimeTickSignal& signal)
{
    CTransport::Tick(signal);
    if (!IsCleared())
    {
        VanModel().OnTick(signal.DeltaTime);
    }
}

// The agent must not be null. It is moved into _special last, because the parameter is empty after
// the move.
void CHumvee::SetSpecial(std::shared_ptr<CAgent> special)
{
    auto& model = static_cast<CHumveeModel&>(Model());
    special->MountHandler().SetMountable(model.MachineGun(), true);
    special->AgentHealth().HitToKill = true;
    _special = std::move(special);
}

void CHumvee::Despawn()
{
    auto& model = static_cast<CHumveeModel&>(Model());
    // Only a gunner still mounted on this humvee's own gun is killed; one who has left it is
    // merely let go. This happens before the base despawn, while the vehicle is not yet cleared.
    if (!IsCleared() && _special && _special->MountHandler().CurrentMountable() == &model.MachineGun())
    {
        _special->AgentHealth().Kill();
    }
    _special.reset();
    CVan::Despawn();
}

CBike::CBike(const SVehicleServices& services, SVehicleSpawn spawn) : CTransportKind(services, std::move(spawn), TransportAnswers::Bike) {}

CBikeModel& CBike::BikeModel() const
{
    return static_cast<CBikeModel&>(Model());
}

void CBike::Construct()
{
    CTransport::Construct();
    CVehicleMovement& movement = Movement();
    _rotation = std::make_unique<CBikeRotationStrategy>(BikeModel(), [&movement] { return movement.GetCurrentSpeed(); });
}

void CBike::Initialize()
{
    CTransport::Initialize();
    _crashingHandler.Setup(State(), BikeModel(), Movement());
}

void CBike::Tick(const CGameTimeTickSignal& signal)
{
    CTransport::Tick(signal);
    if (!IsCleared())
    {
        BikeModel().OnTick(signal.DeltaTime);
        _crashingHandler.Tick();
    }
}

void CBike::Clear()
{
    if (IsCleared())
    {
        return;
    }
    // The flag is tested before the base class clears, so a second call does nothing. Ending the
    // throw afterwards keeps a bike cleared in mid-air from staying under physics, and puts its
    // body back on its root.
    CTransport::Clear();
    _crashingHandler.DisableRigidBody();
}

} // namespace Morvik
