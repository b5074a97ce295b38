// Contacts after a step, matched against the step before, told to the listeners as enter, stay and exit.

#include "platform/core/Log.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/physics/PhysicsWorldState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

namespace Platform
{

namespace Detail
{
namespace
{

/// Solid colliders this close count as touching, so a body at rest does not flicker in and out of contact.
constexpr float TouchDistance = 0.01f;

// Calls one kind of listener on an object, or does nothing for a null or destroyed object. Each
// listener is checked again just before its call, as an earlier one may have destroyed or disabled
// it. An exception is logged and the remaining listeners are still told.
template <class TListener, class F>
void TellObject(CObject* object, F&& call)
{
    if (!object || object->IsDestroyed())
    {
        return;
    }
    // A copy of the listeners alone, as listeners may add or destroy components. Most objects that touch have none,
    // and a body lying on the ground is told of in every step.
    std::vector<std::pair<CRef<CComponent>, TListener*>> listeners;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    {
        CComponent& component = object->ComponentAt(i);
        if (auto* listener = CachedCast<TListener>(&component))
        {
            listeners.emplace_back(&component, listener);
        }
    }
    for (const auto& [component, listener] : listeners)
    {
        if (component && component->IsActiveAndEnabled())
        {
            try
            {
                call(*listener);
            }
            catch (...)
            {
                LogCurrentException("physics callback");
            }
        }
    }
}

/// The objects that hear about a collider's contacts: its own, and its body's when that is another.
std::pair<CObject*, CObject*> ListenersOf(const CCollider& collider)
{
    CObject* own = &collider.Object();
    CRef<CRigidBody> body = collider.AttachedBody();
    CObject* bodyObject = body ? &body->Object() : nullptr;
    return {own, bodyObject == own ? nullptr : bodyObject};
}

} // namespace
} // namespace Detail

using namespace Detail;

// Runs in three stages: gather this step's touching pairs, compare them with the last step's to
// make events, then call the listeners. The callbacks come last and work on copies, so what they
// create or destroy cannot disturb the lists being walked.
void CPhysicsWorld::ReportContacts()
{
    std::vector<SContact>& current = _state->Current;
    current.clear();
    // Contacts are matched by pair through indices: a level full of touching colliders has thousands of them.
    CContactIndex& currentIndex = _state->CurrentIndex;
    currentIndex.clear();
    auto& dispatcher = _state->Dispatcher;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        // Bullet keeps a manifold while the bounds of two objects overlap, even when they do not
        // touch.
        if (points == 0)
        {
            continue;
        }
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        bool trigger = IsTriggerObject(objectA) || IsTriggerObject(objectB);
        // Distance is negative when shapes overlap. A gap of 0.004 counts as touching for two
        // solid colliders, but a trigger has to be reached or entered.
        float limit = trigger ? 0.0f : TouchDistance;
        int deepest = -1;
        float impulse = 0;
        for (int p = 0; p < points; ++p)
        {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Adds up all points of the manifold, including those too far apart to be chosen as
            // the deepest.
            impulse += point.getAppliedImpulse();
            if (point.getDistance() <= limit && (deepest < 0 || point.getDistance() < manifold->getContactPoint(deepest).getDistance()))
            {
                deepest = p;
            }
        }
        if (deepest < 0)
        {
            continue;
        }
        const btManifoldPoint& point = manifold->getContactPoint(deepest);
        CCollider* a = ResolveCollider(objectA, point.m_index0);
        CCollider* b = ResolveCollider(objectB, point.m_index1);
        if (!a || !b || a == b)
        {
            continue;
        }
        // The stored index is where the contact will land if it is new, so it must be pushed
        // exactly when added is true. The trigger mark is left out of the key here and compared
        // separately further down.
        auto [slot, added] = currentIndex.try_emplace(SContactPair(a, b, false), current.size());
        SContact contact;
        contact.A = a;
        contact.B = b;
        // The keys are used only to compare pairs. They still match an old contact when its
        // collider is gone and the references in A and B lead nowhere.
        contact.KeyA = a;
        contact.KeyB = b;
        contact.Trigger = trigger;
        contact.Point = FromBullet(point.getPositionWorldOnB());
        contact.Normal = FromBullet(point.m_normalWorldOnB);
        contact.Impulse = impulse;
        // A signed distance despite the name: smaller is deeper.
        contact.Depth = point.getDistance();
        // Velocity of the touching spot, spin included. Bullet expects the spot as an offset from
        // the center of mass; an object that is not a rigid body counts as standing still.
        auto velocityAt = [&point](const btCollisionObject* object, bool first)
        {
            const btRigidBody* rigid = btRigidBody::upcast(object);
            if (!rigid)
            {
                return vec3(0);
            }
            btVector3 at = first ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
            return FromBullet(rigid->getVelocityInLocalPoint(at - rigid->getCenterOfMassPosition()));
        };
        contact.RelativeVelocity = velocityAt(objectA, true) - velocityAt(objectB, false);
        if (added)
        {
            current.push_back(std::move(contact));
        }
        else
        {
            SContact* found = &current[slot->second];
            // Two bodies can share several manifolds for one pair of colliders. Impulses of 3 and
            // 2 are told as 5, while point, normal and velocity come from a single manifold; a
            // deeper one takes over only if it names the colliders in the same order.
            found->Impulse += contact.Impulse;
            if (contact.Depth < found->Depth && found->KeyA == a)
            {
                // Saved because the assignment overwrites the sum with the impulse of this
                // manifold alone.
                float total = found->Impulse;
                *found = std::move(contact);
                found->Impulse = total;
            }
        }
    }

    enum class EPhase
    {
        Enter,
        Stay,
        Exit
    };
    struct SEvent
    {
        SContact Contact;
        EPhase Phase;
    };
    std::vector<SEvent> events;
    events.reserve(current.size() + _state->Contacts.size());
    CContactIndex& known = _state->KnownIndex;
    known.clear();
    for (std::size_t i = 0; i < _state->Contacts.size(); ++i)
    {
        const SContact& previous = _state->Contacts[i];
        known.try_emplace(SContactPair(previous.KeyA, previous.KeyB, previous.Trigger), i);
    }
    for (auto& contact : current)
    {
        // The trigger mark is part of this key, so a pair that turned from solid to trigger counts
        // as new: it gets an exit of the old kind and an enter of the new.
        bool seen = known.contains(SContactPair(contact.KeyA, contact.KeyB, contact.Trigger));
        events.push_back({contact, seen ? EPhase::Stay : EPhase::Enter});
    }
    // The list of this step stands under pairs without the trigger mark; the mark comes with the pair's objects.
    for (auto& previous : _state->Contacts)
    {
        auto now = currentIndex.find(SContactPair(previous.KeyA, previous.KeyB, false));
        bool still = now != currentIndex.end() && current[now->second].Trigger == previous.Trigger;
        if (!still)
        {
            // The exit carries the point, normal and impulse of the last step in which the pair
            // touched.
            events.push_back({previous, EPhase::Exit});
        }
    }
    // Done before any listener runs, so this step's list is already the one the next step compares
    // against. The old list's storage is reused and cleared then.
    std::swap(_state->Contacts, current);

    for (const auto& event : events)
    {
        const SContact& contact = event.Contact;
        for (int side = 0; side < 2; ++side)
        {
            const CRef<CCollider>& self = side == 0 ? contact.A : contact.B;
            const CRef<CCollider>& other = side == 0 ? contact.B : contact.A;
            // An event is dropped for both sides once either collider is gone, so destroying one
            // brings no exit to the other.
            if (!self || !other)
            {
                continue;
            }
            auto [own, bodyObject] = ListenersOf(*self);
            if (contact.Trigger)
            {
                auto tell = [&](ITriggerListener& listener)
                {
                    // Asked before each call, since a listener told earlier in this event may have
                    // destroyed the other collider.
                    if (!other)
                    {
                        return;
                    }
                    switch (event.Phase)
                    {
                    case EPhase::Enter:
                        listener.OnTriggerEnter(*other);
                        break;
                    case EPhase::Stay:
                        listener.OnTriggerStay(*other);
                        break;
                    case EPhase::Exit:
                        listener.OnTriggerExit(*other);
                        break;
                    }
                };
                TellObject<ITriggerListener>(own, tell);
                TellObject<ITriggerListener>(bodyObject, tell);
                continue;
            }
            SCollision collision;
            collision.Other = other;
            collision.OtherBody = other->AttachedBody();
            collision.Point = contact.Point;
            // Bullet's normal points from B towards A. Turning it for side B means each listener
            // gets a normal pointing towards itself.
            collision.Normal = side == 0 ? contact.Normal : -contact.Normal;
            // Own velocity minus the other's: with A moving at 3 and B at 1 along a line, A is
            // told 2 and B is told -2.
            collision.RelativeVelocity = side == 0 ? contact.RelativeVelocity : -contact.RelativeVelocity;
            collision.Impulse = contact.Impulse;
            auto tell = [&](ICollisionListener& listener)
            {
                if (!collision.Other)
                {
                    return;
                }
                switch (event.Phase)
                {
                case EPhase::Enter:
                    listener.OnCollisionEnter(collision);
                    break;
                case EPhase::Stay:
                    listener.OnCollisionStay(collision);
                    break;
                case EPhase::Exit:
                    listener.OnCollisionExit(collision);
                    break;
                }
            };
            TellObject<ICollisionListener>(own, tell);
            // Null when the body sits on the collider's own object, so listeners there are not
            // told twice.
            TellObject<ICollisionListener>(bodyObject, tell);
        }
    }
}

} // namespace Platform
