// Building the world's objects from the components: shapes, standalone colliders, bodies and their compounds, joints.

#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorldState.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"

#include <glm/gtx/quaternion.hpp>

namespace Platform
{

namespace Detail
{

SBuiltShape::SBuiltShape() = default;
SBuiltShape::SBuiltShape(SBuiltShape&&) noexcept = default;
SBuiltShape& SBuiltShape::operator=(SBuiltShape&&) noexcept = default;
// Mesh is a member and so is released after this body has run, which keeps the vertex and index
// arrays alive until nothing in Bullet points into them.
SBuiltShape::~SBuiltShape()
{
    // The shape reads the triangles, so it goes first.
    Shape.reset();
    Triangles.reset();
}

SColliderEntry::SColliderEntry(CCollider& collider, std::uint64_t order, SMovedColliders& moved)
    : Collider(&collider), Order(order), Moved(&moved)
{
}

// The transform and the moved lists hold plain pointers to this entry, so it has to leave them
// before its memory goes.
SColliderEntry::~SColliderEntry()
{
    StopFollowing();
}

// Queued means the entry stands in exactly one of the lists of Moved. Filed and Deferred tell
// which; with neither set it is in Fresh. A further move of an entry that is still in Fresh needs
// no work, as it is already waiting there.
void SColliderEntry::OnFollowedChanged()
{
    if (!Queued)
    {
        Queued = true;
        Moved->Fresh.push_back(this);
    }
    else if (Filed)
    {
        // Its square no longer says where it stands: it is judged again by the next query on its layers.
        const LayerMask filed = FiledLayers;
        Moved->Filed.Unfile(*this);
        Moved->Deferred.push_back(this);
        Moved->DeferredLayers |= filed | LayerBit(Collider->Object().Layer());
    }
    else if (Deferred)
    {
        // It may have changed its layer while it waited.
        Moved->DeferredLayers |= LayerBit(Collider->Object().Layer());
    }
}

void SColliderEntry::Follow()
{
    if (!Following)
    {
        Collider->Object().Transform().AddFollower(*this);
        Following = true;
    }
}

// Undoes Follow and takes the entry out of whichever list holds it. It may be called repeatedly:
// both halves are guarded by their flags, and an entry that neither follows nor is queued is left
// as it was.
void SColliderEntry::StopFollowing()
{
    if (Following)
    {
        Collider->Object().Transform().RemoveFollower(*this);
        Following = false;
    }
    if (Queued)
    {
        if (Filed)
        {
            Moved->Filed.Unfile(*this);
        }
        else
        {
            std::erase(Deferred ? Moved->Deferred : Moved->Fresh, this);
        }
        Queued = false;
        Deferred = false;
    }
}
SBodyEntry::SBodyEntry(CRigidBody& body) : Body(&body) {}
SBodyEntry::~SBodyEntry() = default;
SJointEntry::SJointEntry(CJoint& joint) : Joint(&joint) {}
SJointEntry::~SJointEntry() = default;

namespace
{

// Bullet lays the margin around the hull's points, so this is also how far a convex mesh collides
// outside its own triangles.
constexpr float HullMargin = 0.005f;

float Pi()
{
    return 3.14159265358979f;
}

// Counts the ancestors: 0 for a root, 2 for the Head in Hips/Spine/Head.
int DepthOf(const CObject& object)
{
    int depth = 0;
    for (const CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        ++depth;
    }
    return depth;
}

} // namespace

// Makes the Bullet shape and a volume, which RebuildBody uses to weigh the colliders of one body
// against each other. A mesh without vertices or without one full triangle comes back with a null
// Shape; callers must test for that, and Attach leaves such a collider out of the world.
SBuiltShape BuildShape(const SPlacedShape& placed)
{
    SBuiltShape built;
    const SColliderShape& shape = placed.Shape;
    switch (shape.Kind)
    {
    case EColliderShape::Box:
    {
        // Bullet takes half sizes. A flat side is raised to a tiny thickness here, while the
        // volume below is taken from the size as given, so a box with a zero side weighs nothing
        // in the mass center.
        vec3 half = glm::max(shape.Size * 0.5f, vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Thin cover would otherwise have a margin thicker than itself.
        box->setMargin(std::min(DefaultMargin, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
        built.Volume = shape.Size.x * shape.Size.y * shape.Size.z;
        built.Shape = std::move(box);
        break;
    }
    case EColliderShape::Sphere:
    {
        float radius = std::max(shape.Radius, 1e-4f);
        built.Shape = std::make_unique<btSphereShape>(radius);
        built.Volume = 4.0f / 3.0f * Pi() * radius * radius * radius;
        break;
    }
    case EColliderShape::Capsule:
    {
        float radius = std::max(shape.Radius, 1e-4f);
        // Height counts both round ends, while Bullet wants only the straight part. Height 2 with
        // radius 0.5 leaves 1; a height below twice the radius leaves 0, and the capsule becomes a
        // ball.
        float cylinder = std::max(0.0f, shape.Height - 2.0f * radius);
        switch (shape.Axis)
        {
        case EColliderAxis::X:
            built.Shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            break;
        case EColliderAxis::Y:
            built.Shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        case EColliderAxis::Z:
            built.Shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        built.Volume = Pi() * radius * radius * cylinder + 4.0f / 3.0f * Pi() * radius * radius * radius;
        break;
    }
    case EColliderShape::Mesh:
    {
        const auto& mesh = shape.Mesh;
        if (!mesh || mesh->Vertices.empty() || mesh->Indices.size() < 3)
        {
            return built;
        }
        // Shares ownership of the arrays for as long as the shape lives, since the triangle shape
        // below reads them in place.
        built.Mesh = mesh;
        vec3 min(std::numeric_limits<float>::max());
        vec3 max(std::numeric_limits<float>::lowest());
        for (vec3 vertex : mesh->Vertices)
        {
            min = glm::min(min, vertex * placed.MeshScale);
            max = glm::max(max, vertex * placed.MeshScale);
        }
        vec3 size = max - min;
        // The box around the scaled vertices stands in for the true volume: bounds of 2 by 3 by 1
        // count as 6. A mesh lying flat along an axis counts as 0.
        built.Volume = size.x * size.y * size.z;
        if (shape.Convex)
        {
            // The hull copies the points unscaled and applies the scale itself, so the shared
            // vertices stay as they are for colliders of other sizes. The indices play no part in
            // it.
            auto hull = std::make_unique<btConvexHullShape>(&mesh->Vertices[0].x, static_cast<int>(mesh->Vertices.size()), sizeof(vec3));
            hull->setMargin(HullMargin);
            hull->setLocalScaling(ToBullet(placed.MeshScale));
            built.Shape = std::move(hull);
        }
        else
        {
            // This must come before the triangle shape is made: its constructor walks all
            // triangles to build a search tree and would read past the vertices on a bad index.
            for (std::uint32_t index : mesh->Indices)
            {
                if (index >= mesh->Vertices.size())
                {
                    throw CReferenceError("collision mesh index " + std::to_string(index) + " is past its " +
                                          std::to_string(mesh->Vertices.size()) + " vertices");
                }
            }
            // Bullet reads the shared arrays in place and never writes them.
            auto triangles = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->Indices.size() / 3), reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh->Indices.data())),
                static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(mesh->Vertices.size()),
                const_cast<btScalar*>(&mesh->Vertices[0].x), static_cast<int>(sizeof(vec3)));
            auto triangleShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            triangleShape->setLocalScaling(ToBullet(placed.MeshScale));
            built.Triangles = std::move(triangles);
            built.Shape = std::move(triangleShape);
        }
        break;
    }
    }
    return built;
}

} // namespace Detail

using namespace Detail;

// Climbs from the collider's own object to the root and takes the nearest body that has an entry,
// so a forearm's collider goes to the forearm's body and not to the upper arm's. Null means the
// collider stands alone, which is where triggers end up even below a body.
SBodyEntry* CPhysicsWorld::BodyFor(const CCollider& collider) const
{
    if (collider.IsTrigger())
    {
        return nullptr;
    }
    for (const CObject* object = &collider.Object(); object; object = object->Parent())
    {
        if (CRigidBody* body = object->GetComponent<CRigidBody>(); body && body->_entry)
        {
            return body->_entry;
        }
    }
    return nullptr;
}

// Takes a collider out of wherever it is and leaves it Detached, ready for Attach. A standalone
// one leaves the world at once. One inside a body only marks that body Dirty; the compound keeps
// the old child until RebuildBody replaces it, so a rebuild has to follow before the next step.
void CPhysicsWorld::Detach(SColliderEntry& entry)
{
    if (entry.Place == EColliderPlace::Standalone)
    {
        // The world keeps a plain pointer to the object, so it is removed before it is freed.
        _state->World.removeRigidBody(entry.Object.get());
        entry.Object.reset();
        entry.StopFollowing();
    }
    else if (entry.Place == EColliderPlace::InBody && entry.Body)
    {
        EraseOne(entry.Body->Children, &entry);
        entry.Body->Dirty = true;
    }
    entry.Place = EColliderPlace::Detached;
    entry.Body = nullptr;
    entry.ChildIndex = -1;
}

// Expects a Detached entry. With a body, the collider is just listed as a child and takes part
// once the body is rebuilt; without one it gets a Bullet object of its own.
void CPhysicsWorld::Attach(SColliderEntry& entry, SBodyEntry* body)
{
    CCollider& collider = *entry.Collider;
    if (!entry.Shape.Shape)
    {
        return;
    }
    if (body)
    {
        entry.Place = EColliderPlace::InBody;
        entry.Body = body;
        body->Children.push_back(&entry);
        body->Dirty = true;
        return;
    }
    SPlacedShape placed = collider.Placed();
    // Zero mass makes the object static: it is never pushed and gravity does not act on it.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, entry.Shape.Shape.get(), btVector3(0, 0, 0));
    info.m_friction = collider.Friction();
    info.m_restitution = collider.Bounciness();
    info.m_startWorldTransform = ToBullet(placed.Position, placed.Rotation);
    entry.Object = std::make_unique<btRigidBody>(info);
    btRigidBody& object = *entry.Object;
    object.setUserPointer(&entry);
    object.setUserIndex(ColliderTag);
    entry.Trigger = collider.IsTrigger();
    if (entry.Trigger)
    {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (entry.Moving)
    {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet would otherwise put an object it sees as still to sleep, though its pose is
        // driven from outside the simulation.
        object.setActivationState(DISABLE_DEACTIVATION);
    }
    btVector3 shapeCenter;
    btScalar shapeRadius = 0;
    entry.Shape.Shape->getBoundingSphere(shapeCenter, shapeRadius);
    // Radius of a ball about the collider's own origin that holds the shape however it is turned.
    // Bounds centered 2 away with radius 1 give a reach of 3.
    entry.Reach = shapeCenter.length() + shapeRadius;
    entry.ReachVersion = 0;
    entry.Layer = collider.Object().Layer();
    _state->World.addRigidBody(&object, ToFilter(CPhysicsLayers::Bit(entry.Layer)), ToFilter(CPhysicsLayers::CollisionMask(entry.Layer)));
    entry.TransformVersion = collider.Object().Transform().Version();
    entry.Place = EColliderPlace::Standalone;
    entry.Follow();
}

// Replaces the given bodies in three passes. Constraints hold references to the Bullet bodies, so
// they go first; they return only after all bodies are rebuilt, because one joint may link two
// bodies of the same list.
void CPhysicsWorld::RebuildBodies(const std::vector<SBodyEntry*>& bodies)
{
    std::vector<SJointEntry*> rejoin;
    for (auto& joint : _state->Joints)
    {
        for (SBodyEntry* body : bodies)
        {
            if (joint->Constraint && (joint->A == body || joint->B == body))
            {
                DestroyConstraint(*joint);
                rejoin.push_back(joint.get());
                // A joint with both ends in the list is taken down and noted once.
                break;
            }
        }
    }
    for (SBodyEntry* body : bodies)
    {
        RebuildBody(*body);
    }
    for (SJointEntry* joint : rejoin)
    {
        CreateConstraint(*joint);
    }
}

// Throws the Bullet body away and makes it anew from its present children and settings, carrying
// its motion over. Joints to it must be gone by now, so changes go through RebuildBodies. A body
// without children leaves the world, and its waiting impulses and velocities stay for the first
// build that has a collider.
void CPhysicsWorld::RebuildBody(SBodyEntry& entry)
{
    CRigidBody& body = *entry.Body;
    CObject& object = body.Object();
    auto& world = _state->World;
    // Kind and motion are read here because the old body is freed a few lines below.
    bool wasKinematic = entry.Rigid && entry.Rigid->isKinematicObject();
    btVector3 keptVelocity = entry.Rigid ? entry.Rigid->getLinearVelocity() : ToBullet(body._pendingVelocity);
    btVector3 keptSpin = entry.Rigid ? entry.Rigid->getAngularVelocity() : ToBullet(body._pendingAngularVelocity);
    if (entry.InWorld)
    {
        world.removeRigidBody(entry.Rigid.get());
        entry.InWorld = false;
    }
    entry.Rigid.reset();
    entry.Compound.reset();
    entry.Dirty = false;
    // Noted even when the body ends up empty, so Reconcile does not mark it Dirty again for the
    // same settings.
    entry.SettingsVersion = body._settingsVersion;
    entry.Depth = DepthOf(object);
    if (entry.Children.empty())
    {
        // A body with nothing to collide waits for a collider.
        return;
    }

    vec3 origin = object.Transform().Position();
    quat rotation = object.Transform().Rotation();
    // Child poses are taken relative to the object by undoing its position and rotation only.
    // Scale stays in, as a compound's children are laid out in world units.
    quat toLocal = glm::inverse(rotation);
    struct SChildPose
    {
        vec3 Position;
        quat Rotation;
    };
    std::vector<SChildPose> poses;
    vec3 weighted(0);
    float volume = 0;
    for (SColliderEntry* child : entry.Children)
    {
        SPlacedShape placed = child->Collider->Placed();
        SChildPose pose{toLocal * (placed.Position - origin), toLocal * placed.Rotation};
        poses.push_back(pose);
        weighted += pose.Position * child->Shape.Volume;
        volume += child->Shape.Volume;
    }
    // The mean of the child positions weighted by volume, in the body's unscaled local frame.
    // Volumes 1 at x = 0 and 3 at x = 4 give x = 3. When all volumes are zero, the first child's
    // place is used to avoid dividing by zero.
    entry.MassCenter = volume > 0 ? weighted / volume : poses.front().Position;

    entry.Compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.Children.size()));
    for (std::size_t i = 0; i < entry.Children.size(); ++i)
    {
        // Bullet takes a body's origin as its center of mass, so children are shifted by it: in
        // the example above they land at x = -3 and x = 1.
        entry.Compound->addChildShape(ToBullet(poses[i].Position - entry.MassCenter, poses[i].Rotation),
                                      entry.Children[i]->Shape.Shape.get());
        // Must match the order of addChildShape, as the index is what ties a compound's child to
        // its collider.
        entry.Children[i]->ChildIndex = static_cast<int>(i);
    }

    bool kinematic = body.IsKinematic();
    // Bullet reads a mass of 0 as immovable, so a dynamic body is kept just above it even when its
    // mass is set to 0.
    float mass = kinematic ? 0.0f : std::max(body.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0)
    {
        entry.Compound->calculateLocalInertia(mass, inertia);
    }
    // A compound has a single friction and bounciness, so the child at the front of the list
    // decides for the whole body.
    const CCollider& first = *entry.Children.front()->Collider;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.Compound.get(), inertia);
    info.m_friction = first.Friction();
    info.m_restitution = first.Bounciness();
    // Drag slows a body as 1 / (1 + drag * dt) a step would; Bullet's damping is a share lost a second.
    info.m_linearDamping = 1.0f - std::exp(-std::max(0.0f, body.Drag()));
    info.m_angularDamping = 1.0f - std::exp(-std::max(0.0f, body.AngularDrag()));
    // The Bullet body stands at the mass center, not at the object. An unturned object at (0, 1,
    // 0) with its center at x = 3 starts at (3, 1, 0); reading the pose back has to undo this
    // shift.
    info.m_startWorldTransform = ToBullet(origin + rotation * entry.MassCenter, rotation);
    entry.Rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *entry.Rigid;
    rigid.setUserPointer(&entry);
    rigid.setUserIndex(BodyTag);
    if (kinematic)
    {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setActivationState(DISABLE_DEACTIVATION);
    }
    if (!body.UsesGravity())
    {
        // Set before addRigidBody, which otherwise gives a dynamic body the world's gravity and
        // overwrites the zero below.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    entry.Layer = object.Layer();
    world.addRigidBody(&rigid, ToFilter(CPhysicsLayers::Bit(entry.Layer)), ToFilter(CPhysicsLayers::CollisionMask(entry.Layer)));
    entry.InWorld = true;
    if (!kinematic)
    {
        // A body that turns dynamic starts at rest; one rebuilt for another reason keeps its motion.
        bool keep = !wasKinematic;
        // A velocity set while waiting wins over the kept one. Impulses come after, since setting
        // the velocity would wipe out what they add: 2 set, then an impulse of 10 on mass 5, gives
        // 4.
        rigid.setLinearVelocity(body._velocityPending ? ToBullet(body._pendingVelocity) : keep ? keptVelocity : btVector3(0, 0, 0));
        rigid.setAngularVelocity(body._spinPending ? ToBullet(body._pendingAngularVelocity) : keep ? keptSpin : btVector3(0, 0, 0));
        for (const auto& pending : body._pendingImpulses)
        {
            if (pending.AtPoint)
            {
                // Bullet wants the point as an offset from the center of mass, not as a world
                // position.
                rigid.applyImpulse(ToBullet(pending.Impulse), ToBullet(pending.Point) - rigid.getCenterOfMassPosition());
            }
            else
            {
                rigid.applyCentralImpulse(ToBullet(pending.Impulse));
            }
        }
    }
    // Cleared for kinematic bodies too, so impulses given to one are dropped and do not fire when
    // it later turns dynamic.
    body._pendingImpulses.clear();
    body._velocityPending = false;
    body._spinPending = false;
    entry.WrittenVersion = object.Transform().Version();
}

// Can be called on an entry that has no constraint. The world is told first because it holds a
// plain pointer, and A and B are cleared so the entry never names a body it is not joined to.
void CPhysicsWorld::DestroyConstraint(SJointEntry& entry)
{
    if (entry.Constraint)
    {
        _state->World.removeConstraint(entry.Constraint.get());
        entry.Constraint.reset();
    }
    entry.A = nullptr;
    entry.B = nullptr;
}

// Builds the joint from the bodies' present poses, which become its zero position: limits count
// from how the bodies stand now. When either body is not ready the entry is left without a
// constraint, and Reconcile tries again on a later pass that has changes to handle.
void CPhysicsWorld::CreateConstraint(SJointEntry& entry)
{
    DestroyConstraint(entry);
    CJoint& joint = *entry.Joint;
    entry.SettingsVersion = joint._settingsVersion;
    CRigidBody* own = joint.Object().GetComponent<CRigidBody>();
    SBodyEntry* a = own ? own->_entry : nullptr;
    if (!a || !a->InWorld)
    {
        return;
    }
    SBodyEntry* b = nullptr;
    // A reference that is set but leads nowhere differs from one never set: only the latter joins
    // to the world.
    if (joint.ConnectedBody().IsSet())
    {
        CRigidBody* connected = joint.ConnectedBody().Get();
        b = connected ? connected->_entry : nullptr;
        if (!b || !b->InWorld || b == a)
        {
            // The connected body is not built yet (or is gone): the joint waits rather than pinning to the world.
            return;
        }
    }

    const CTransform& transform = joint.Object().Transform();
    vec3 anchor = transform.TransformPoint(joint.Anchor());
    vec3 axis = NormalizedOrZero(transform.Rotation() * joint.Axis());
    // A zero axis has no direction to turn the frame to, so the object's own X axis is used.
    if (axis == vec3(0))
    {
        axis = transform.Rotation() * vec3(1, 0, 0);
    }
    // Bullet twists a cone about the frame's X axis and turns a hinge about its Z axis.
    vec3 frameAxis = joint.Kind() == EJointKind::ConeTwist ? vec3(1, 0, 0) : vec3(0, 0, 1);
    btTransform frame = ToBullet(anchor, glm::rotation(frameAxis, axis));
    btRigidBody& rigidA = *a->Rigid;
    btRigidBody& rigidB = b ? *b->Rigid : btTypedConstraint::getFixedBody();
    // One world frame is written in each body's own space, so both sides coincide at the start and
    // the joint pulls on neither. The fixed body stands at the world's origin, so there the frame
    // needs no conversion.
    btTransform frameA = rigidA.getWorldTransform().inverse() * frame;
    btTransform frameB = b ? rigidB.getWorldTransform().inverse() * frame : frame;
    constexpr float toRadians = 3.14159265358979f / 180.0f;
    if (joint.Kind() == EJointKind::ConeTwist)
    {
        auto cone = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        cone->setLimit(joint.SwingLimit1() * toRadians, joint.SwingLimit2() * toRadians, joint.TwistLimit() * toRadians);
        entry.Constraint = std::move(cone);
    }
    else
    {
        auto hinge = std::make_unique<btHingeConstraint>(rigidA, rigidB, frameA, frameB);
        // The default limits of -90 and 0 become about -1.571 and 0 radians.
        hinge->setLimit(joint.LowLimit() * toRadians, joint.HighLimit() * toRadians);
        entry.Constraint = std::move(hinge);
    }
    // Bullet's flag asks whether to disable collision between the two, hence the negation.
    _state->World.addConstraint(entry.Constraint.get(), !joint.CollidesWithConnected());
    entry.A = a;
    entry.B = b;
}

// Brings the Bullet world in line with the registered components, in an order each stage depends
// on: body entries, collider places, body rebuilds, then joints. Bodies are only marked during the
// first two stages, so one with ten changed colliders is rebuilt once. When neither the registry's
// version nor the Dirty mark has changed, it costs a single test.
void CPhysicsWorld::Reconcile()
{
    auto& registry = Registry();
    if (registry.Version == _reconciled && !_state->Dirty)
    {
        return;
    }
    // Bodies first, so colliders find the body they belong to.
    for (CRigidBody* body : registry.Bodies)
    {
        if (!body->_entry)
        {
            auto entry = std::make_unique<SBodyEntry>(*body);
            body->_entry = entry.get();
            _state->Bodies.push_back(std::move(entry));
        }
        else if (body->_entry->SettingsVersion != body->_settingsVersion)
        {
            body->_entry->Dirty = true;
        }
    }
    auto place = [this](CCollider& collider)
    {
        SColliderEntry* entry = collider._entry;
        if (!entry)
        {
            auto created = std::make_unique<SColliderEntry>(collider, _state->NextColliderOrder++, _state->Moved);
            entry = created.get();
            collider._entry = entry;
            _state->Colliders.push_back(std::move(created));
        }
        if (entry->ShapeVersion != collider.ShapeVersion())
        {
            // The Bullet object made from the old shape must go before the shape is replaced.
            // Detaching also makes the test below attach the collider again.
            Detach(*entry);
            SPlacedShape placed = collider.Placed();
            entry->Shape = BuildShape(placed);
            entry->Scale = glm::abs(collider.Object().Transform().LossyScale());
            // Noted even when nothing could be built, so an empty mesh is warned of once per
            // change of shape and not on each pass.
            entry->ShapeVersion = collider.ShapeVersion();
            if (!entry->Shape.Shape)
            {
                LogWarning("collider on {} has no shape to build (an empty mesh?)", collider.Object().Name());
            }
        }
        SBodyEntry* body = BodyFor(collider);
        // Catches both a collider with no place yet and one whose nearest body changed, as when a
        // body is added to a parent. A standalone collider has a null Body, so it stays put while
        // no body claims it.
        if (entry->Shape.Shape && (entry->Place == EColliderPlace::Detached || entry->Body != body))
        {
            Detach(*entry);
            Attach(*entry, body);
        }
    };
    // Which body a collider belongs to changes only when bodies come or go; otherwise only changed colliders are looked at.
    if (registry.BodiesChanged || _state->Dirty)
    {
        for (CCollider* collider : registry.Colliders)
        {
            place(*collider);
        }
    }
    else
    {
        for (CCollider* collider : registry.ChangedColliders)
        {
            place(*collider);
        }
    }
    registry.ChangedColliders.clear();
    registry.BodiesChanged = false;
    std::vector<SBodyEntry*>& dirty = _state->Scratch;
    dirty.clear();
    for (auto& body : _state->Bodies)
    {
        if (body->Dirty)
        {
            dirty.push_back(body.get());
        }
    }
    if (!dirty.empty())
    {
        RebuildBodies(dirty);
    }
    for (CJoint* joint : registry.Joints)
    {
        if (!joint->_entry)
        {
            auto entry = std::make_unique<SJointEntry>(*joint);
            joint->_entry = entry.get();
            _state->Joints.push_back(std::move(entry));
        }
        SJointEntry& entry = *joint->_entry;
        // A joint still waiting for a body has no constraint and is tried again here. This comes
        // after the rebuilds because both ends must already be in the world.
        if (!entry.Constraint || entry.SettingsVersion != joint->_settingsVersion)
        {
            CreateConstraint(entry);
        }
    }
    _reconciled = registry.Version;
    _state->Dirty = false;
}

} // namespace Platform
