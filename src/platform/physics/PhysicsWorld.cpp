/*
 * Keeps the process's single physics world and the registry of enabled colliders, bodies and
 * joints that feeds it. Components enlist and delist through static calls that work with or
 * without a world; a change is recorded by raising the registry's version, and removal also
 * reaches the current world at once. Each step takes in registry changes, follows moved objects,
 * simulates, writes bodies back, reports contacts and then signals that it is done. Component and
 * entry point at each other, so whichever goes first must clear the link.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/app/FrameLoop.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorldState.h"
#include "platform/physics/RigidBody.h"

namespace Platform
{

namespace Detail
{

// Built on first use, so components can enlist before any world exists.
SPhysicsRegistry& Registry()
{
    static SPhysicsRegistry registry;
    return registry;
}

// Returns the pointer by reference, so the constructor and destructor set it through this call.
CPhysicsWorld*& CurrentWorld()
{
    static CPhysicsWorld* current = nullptr;
    return current;
}

namespace
{

// Finds the entry by address and hands its ownership to the caller, keeping the order of the rest;
// null when it is not listed. A caller that ignores the result destroys the entry there.
template <class T>
std::unique_ptr<T> TakeEntry(std::vector<std::unique_ptr<T>>& list, T* entry)
{
    for (auto it = list.begin(); it != list.end(); ++it)
    {
        if (it->get() == entry)
        {
            auto taken = std::move(*it);
            list.erase(it);
            return taken;
        }
    }
    return nullptr;
}

} // namespace
} // namespace Detail

using namespace Detail;

CPhysicsWorld::CPhysicsWorld(SPhysicsSettings settings) : _settings(settings), _state(std::make_unique<SWorldState>())
{
    // Throwing here leaves the existing world current, since the destructor of a half-built one
    // does not run.
    if (CurrentWorld())
    {
        throw CReferenceError("a physics world exists already");
    }
    CurrentWorld() = this;
    _state->World.setGravity(ToBullet(_settings.Gravity));
    _state->Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_state->PairFilter);
    // Every box that moves is given to the broad phase as its collider is caught up; left to itself, the world would
    // work out again before each step the box of every still or sleeping object in the level.
    _state->World.setForceUpdateAllAabbs(false);
}

CPhysicsWorld::CPhysicsWorld(CFrameLoop& loop, SPhysicsSettings settings) : CPhysicsWorld(settings)
{
    CScheduler* scheduler = &loop.Scheduler();
    // The delta is read each time the phase runs, not when the work is added.
    loop.AddPhaseWork(EFramePhase::Physics, *this, [this, scheduler] { Advance(scheduler->DeltaTime()); });
}

CPhysicsWorld::~CPhysicsWorld()
{
    Lifetime().End();
    auto& world = _state->World;
    // Constraints refer to rigid bodies, so they go before the bodies leave the world.
    for (auto& joint : _state->Joints)
    {
        DestroyConstraint(*joint);
        joint->Joint->_entry = nullptr;
    }
    for (auto& collider : _state->Colliders)
    {
        if (collider->Object)
        {
            world.removeRigidBody(collider->Object.get());
        }
        // The component may outlive this world, so it must not keep a pointer to a freed entry. It
        // stays in the registry.
        collider->Collider->_entry = nullptr;
    }
    for (auto& body : _state->Bodies)
    {
        if (body->InWorld)
        {
            world.removeRigidBody(body->Rigid.get());
        }
        body->Body->_entry = nullptr;
    }
    _state->Joints.clear();
    _state->Bodies.clear();
    _state->Colliders.clear();
    CurrentWorld() = nullptr;
}

CPhysicsWorld& CPhysicsWorld::Current()
{
    if (!CurrentWorld())
    {
        throw CReferenceError("no physics world exists");
    }
    return *CurrentWorld();
}

bool CPhysicsWorld::HasCurrent()
{
    return CurrentWorld() != nullptr;
}

// Registry.

void CPhysicsWorld::Enlist(CCollider& collider)
{
    auto& registry = Registry();
    if (std::find(registry.Colliders.begin(), registry.Colliders.end(), &collider) == registry.Colliders.end())
    {
        registry.Colliders.push_back(&collider);
    }
    // Runs for a collider already listed too, so enlisting again still marks it as changed.
    Touch(collider);
}

void CPhysicsWorld::Enlist(CRigidBody& body)
{
    auto& registry = Registry();
    if (std::find(registry.Bodies.begin(), registry.Bodies.end(), &body) == registry.Bodies.end())
    {
        registry.Bodies.push_back(&body);
        registry.BodiesChanged = true;
        ++registry.Version;
    }
}

void CPhysicsWorld::Enlist(CJoint& joint)
{
    auto& registry = Registry();
    if (std::find(registry.Joints.begin(), registry.Joints.end(), &joint) == registry.Joints.end())
    {
        registry.Joints.push_back(&joint);
        ++registry.Version;
    }
}

void CPhysicsWorld::Delist(CCollider& collider)
{
    EraseOne(Registry().Colliders, &collider);
    // A pointer left among the changed colliders would dangle once the component is gone.
    EraseOne(Registry().ChangedColliders, &collider);
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(collider);
    }
}

void CPhysicsWorld::Delist(CRigidBody& body)
{
    EraseOne(Registry().Bodies, &body);
    Registry().BodiesChanged = true;
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(body);
    }
}

void CPhysicsWorld::Delist(CJoint& joint)
{
    EraseOne(Registry().Joints, &joint);
    ++Registry().Version;
    if (CurrentWorld())
    {
        CurrentWorld()->Remove(joint);
    }
}

void CPhysicsWorld::Touch()
{
    ++Registry().Version;
}

void CPhysicsWorld::Touch(CCollider& collider)
{
    auto& changed = Registry().ChangedColliders;
    if (std::find(changed.begin(), changed.end(), &collider) == changed.end())
    {
        changed.push_back(&collider);
    }
    ++Registry().Version;
}

// Removal happens at once: the component's memory may go before the next step.

void CPhysicsWorld::Remove(CCollider& collider)
{
    SColliderEntry* entry = collider._entry;
    if (!entry)
    {
        return;
    }
    // Read now because the entry is freed below, while its body still has to be rebuilt without
    // it.
    SBodyEntry* body = entry->Body;
    Detach(*entry);
    // Contacts on either side are dropped here without calling a listener.
    std::erase_if(_state->Contacts, [&](const SContact& contact) { return contact.KeyA == &collider || contact.KeyB == &collider; });
    collider._entry = nullptr;
    TakeEntry(_state->Colliders, entry);
    if (body)
    {
        RebuildBodies({body});
    }
}

void CPhysicsWorld::Remove(CRigidBody& body)
{
    SBodyEntry* entry = body._entry;
    if (!entry)
    {
        return;
    }
    // Only the constraints go; the joint entries stay listed until their own components are
    // removed.
    for (auto& joint : _state->Joints)
    {
        if (joint->A == entry || joint->B == entry)
        {
            DestroyConstraint(*joint);
        }
    }
    if (entry->InWorld)
    {
        _state->World.removeRigidBody(entry->Rigid.get());
        entry->InWorld = false;
    }
    // The colliders outlive their body, so they are unlinked before its entry is freed.
    for (SColliderEntry* child : entry->Children)
    {
        child->Place = EColliderPlace::Detached;
        child->Body = nullptr;
        child->ChildIndex = -1;
    }
    body._entry = nullptr;
    TakeEntry(_state->Bodies, entry);
    _state->Dirty = true;
}

void CPhysicsWorld::Remove(CJoint& joint)
{
    SJointEntry* entry = joint._entry;
    if (!entry)
    {
        return;
    }
    DestroyConstraint(*entry);
    joint._entry = nullptr;
    TakeEntry(_state->Joints, entry);
}

// Stepping.

void CPhysicsWorld::Synchronize(LayerMask layers)
{
    Reconcile();
    FollowObjects(layers, false);
}

void CPhysicsWorld::Synchronize(LayerMask layers, const SQueryReach& reach)
{
    Reconcile();
    FollowObjects(layers, false, &reach);
}

void CPhysicsWorld::Advance(float scaledDelta)
{
    // Written as negations so that NaN is turned away along with zero and negative values.
    if (!(scaledDelta > 0) || !(_settings.FixedStep > 0))
    {
        return;
    }
    _accumulated += scaledDelta;
    int steps = 0;
    // With a step of 1/60 s, 0.04 s runs two steps and keeps about 0.007 s for the next call.
    while (_accumulated >= _settings.FixedStep && steps < _settings.MaxStepsPerFrame)
    {
        _accumulated -= _settings.FixedStep;
        RunStep();
        ++steps;
    }
    // At the cap, a remainder shorter than one step is kept and a longer one is dropped whole:
    // with six steps of 1/60 s, 0.2 s uses 0.1 s and discards the other 0.1 s.
    if (steps == _settings.MaxStepsPerFrame && _accumulated >= _settings.FixedStep)
    {
        _accumulated = 0;
    }
}

// Leaves the accumulated time alone, so the next Advance is not shortened by it.
void CPhysicsWorld::Step()
{
    RunStep();
}

void CPhysicsWorld::RunStep()
{
    Reconcile();
    FollowObjects(StepLayers(), true);
    // Zero substeps makes Bullet advance by exactly this time in one go, without its own
    // accumulator.
    _state->World.stepSimulation(_settings.FixedStep, 0);
    ++_steps;
    // Comes before the contacts are reported, so listeners find the bodies' new state.
    WriteBack();
    ReportContacts();
    // What listeners changed is taken in before anyone queries or steps again.
    Reconcile();
    _stepped();
}

} // namespace Platform
