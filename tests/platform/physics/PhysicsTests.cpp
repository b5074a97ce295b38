// Bodies, joints and ragdolls under fixed steps, and the contacts and triggers told to their objects.

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsListeners.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RagdollRig.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Platform;

namespace
{

/// Writes what its object's colliders meet to a shared log.
class CContactLog final : public CComponent, public ICollisionListener, public ITriggerListener
{
public:
    // The log is kept by reference and must outlive the component. The tests hand the fixture's
    // one log to several objects, so lines from different listeners land in a single sequence.
    explicit CContactLog(std::vector<std::string>& log) : _log(log) {}
    // Optional; an empty function is skipped. It runs after the entry is written, so the line is
    // already in the log when the hook destroys the other object.
    std::function<void(CCollider&)> OnEnter;

    void OnCollisionEnter(const SCollision& collision) override { Write("hit", collision.Other->Object()); }
    void OnCollisionStay(const SCollision& collision) override
    {
        LastNormal = collision.Normal;
        Write("touch", collision.Other->Object());
    }
    void OnCollisionExit(const SCollision& collision) override { Write("part", collision.Other->Object()); }
    void OnTriggerEnter(CCollider& other) override
    {
        Write("enter", other.Object());
        if (OnEnter)
        {
            OnEnter(other);
        }
    }
    void OnTriggerStay(CCollider& other) override { Write("inside", other.Object()); }
    void OnTriggerExit(CCollider& other) override { Write("leave", other.Object()); }

    // Set by stay events alone, so it remains zero until a contact has lasted into a stay; the
    // first hit does not fill it.
    vec3 LastNormal{0};

private:
    // Builds a line such as "Crate hit Ground": the listener first, then the event, then what it
    // met. The tests compare these strings whole, so changing a word here changes what they must
    // expect.
    void Write(const std::string& what, const CObject& other)
    {
        std::string entry = Object().Name() + " " + what + " " + other.Name();
        // Stay events come every step; one line says enough.
        if (_log.empty() || _log.back() != entry)
        {
            // A line is dropped just when it equals the one before it. Two listeners that take
            // turns, "Ground touch Crate" then "Crate touch Ground", still fill the log with
            // repeats.
            _log.push_back(entry);
        }
    }
    std::vector<std::string>& _log;
};

using PhysicsTestSupport::CPhysicsTest;

TEST_F(CPhysicsTest, ABodyFallsInFixedStepsAndComesToRestOnTheGround)
{
    Ground();
    CObject& crate = Box("Crate", vec3(0, 3, 0), vec3(1, 1, 1));
    auto& body = crate.AddComponent<CRigidBody>();
    body.SetMass(10);

    // Ten frames must give exactly ten steps, so each of these frames advances the world by one
    // fixed step. The other tests count on this when they use Frames as a number of steps.
    Frames(10);
    EXPECT_EQ(World.StepCount(), 10);
    EXPECT_LT(crate.Transform().Position().y, 3.0f);
    EXPECT_LT(body.Velocity().y, 0.0f);

    // A paused game stops the world.
    Scheduler.SetTimeScale(0);
    // Taken after ten steps, while the crate is in mid-air and moving. A world that ran on during
    // the pause would therefore show a changed position as well as a higher step count.
    vec3 paused = crate.Transform().Position();
    Frames(30);
    EXPECT_EQ(World.StepCount(), 10);
    EXPECT_EQ(crate.Transform().Position(), paused);
    Scheduler.SetTimeScale(1);

    // Long enough to finish the fall from 3 and settle. The crate is 1 high, so its centre rests
    // at 0.5 above a ground whose top is at 0; the up vector then shows that it did not tip over.
    Frames(240);
    EXPECT_NEAR(crate.Transform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.Transform().Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(crate.Transform().Up(), vec3(0, 1, 0)), 1.0f, 1e-3f);
}

TEST_F(CPhysicsTest, ImpulsesAtAPointPushAndTurnABody)
{
    CObject& crate = Box("Crate", vec3(0, 0, 0), vec3(1, 1, 1));
    auto& body = crate.AddComponent<CRigidBody>();
    // Without gravity the impulse is the sole source of velocity, so the numbers below can be
    // worked out by hand.
    body.SetUseGravity(false);
    body.SetMass(2);
    // Given before the world has built the body: it waits and is applied when it is.
    body.AddImpulseAtPosition(vec3(0, 0, 4), vec3(0.5f, 0, 0));
    World.Step();
    // Impulse over mass: 4 / 2 = 2 along z. The turn comes from the offset: (0.5, 0, 0) x (0, 0,
    // 4) = (0, -2, 0), a spin about y, checked by its size and not its sign.
    EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-3f);
    EXPECT_GT(std::abs(body.AngularVelocity().y), 0.5f);
    body.SetVelocity(vec3(1, 0, 0));
    // The spin left by the impulse is cleared so that the next step is a plain slide: at speed 1
    // the crate must move by exactly one fixed step's length of time.
    body.SetAngularVelocity(vec3(0));
    float before = crate.Transform().Position().x;
    World.Step();
    EXPECT_NEAR(crate.Transform().Position().x - before, World.FixedStep(), 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-3f);
}

TEST_F(CPhysicsTest, AColliderOnAnAnimatedBoneFollowsTheBone)
{
    CObject& character = Scene.CreateObject("Character");
    CObject& arm = character.CreateChild("Arm");
    arm.Transform().SetLocalPosition(vec3(0, 1.5f, 0));
    CObject& hand = arm.CreateChild("Hand");
    hand.Transform().SetLocalPosition(vec3(0.6f, 0, 0));
    hand.AddComponent<CSphereCollider>().SetRadius(0.1f);

    // A fresh ray at each call, along +x at the arm's first height. The hand's centre is at x =
    // 0.6 and its radius 0.1, so the first hit is at 0.5.
    auto handHit = [&] { return World.Raycast(vec3(-5, 1.5f, 0), vec3(1, 0, 0), 10); };
    ASSERT_TRUE(handHit());
    EXPECT_NEAR(handHit()->Point.x, 0.5f, 0.01f);

    // The animation swings the arm down; the hand's collider goes with it, whether a step ran or not.
    arm.Transform().SetLocalRotation(EulerToQuat(vec3(0, 0, -90)));
    EXPECT_FALSE(handHit());
    auto low = World.Raycast(vec3(0, -5, 0), vec3(0, 1, 0), 10);
    ASSERT_TRUE(low);
    EXPECT_EQ(low->Object().Name(), "Hand");
    EXPECT_NEAR(low->Point.y, 0.8f, 0.01f);

    // Moved bones push dynamic bodies out of their way.
    CObject& ball = Scene.CreateObject("Ball");
    ball.Transform().SetPosition(vec3(-1.0f, 0.9f, 0));
    ball.AddComponent<CSphereCollider>().SetRadius(0.1f);
    ball.AddComponent<CRigidBody>().SetUseGravity(false);
    // The ball is taken into the world at rest before the bone comes, so that the push is all that
    // can move it.
    Frames(2);
    // Shifting the root by -1 carries the lowered hand to (-1, 0.9, 0), right where the ball
    // stands. The check asks how far the ball went and leaves the direction open.
    character.Transform().SetPosition(vec3(-1.0f, 0, 0));
    Frames(20);
    EXPECT_GT(glm::length(ball.Transform().Position() - vec3(-1.0f, 0.9f, 0)), 0.05f);
}

TEST_F(CPhysicsTest, CollisionsAndTriggersAreToldToTheirObjects)
{
    Ground().AddComponent<CContactLog>(Log);
    // The water spans y from 1 to 2 and the crate is 0.5 high. Falling from 3, the crate enters
    // when its centre passes 2.25, leaves at 0.75 and meets the ground at 0.25, so "leave" has to
    // come before "hit" in its list.
    CObject& water = Box("Water", vec3(0, 1.5f, 0), vec3(4, 1, 4));
    water.RequireComponent<CBoxCollider>().SetTrigger(true);
    water.AddComponent<CContactLog>(Log);
    CObject& crate = Box("Crate", vec3(0, 3, 0), vec3(0.5f, 0.5f, 0.5f));
    crate.AddComponent<CRigidBody>();
    auto& crateLog = crate.AddComponent<CContactLog>(Log);

    Frames(200);
    // What each object heard, in order.
    auto heard = [this](const std::string& name)
    {
        std::vector<std::string> lines;
        for (const auto& line : Log)
        {
            if (line.starts_with(name + " ") && std::find(lines.begin(), lines.end(), line) == lines.end())
            {
                lines.push_back(line);
            }
        }
        return lines;
    };
    EXPECT_EQ(heard("Water"), (std::vector<std::string>{"Water enter Crate", "Water inside Crate", "Water leave Crate"}));
    EXPECT_EQ(heard("Ground"), (std::vector<std::string>{"Ground hit Crate", "Ground touch Crate"}));
    EXPECT_EQ(heard("Crate"), (std::vector<std::string>{"Crate enter Water", "Crate inside Water", "Crate leave Water", "Crate hit Ground",
                                                        "Crate touch Ground"}));
    // The normal is given from the listener's side and points away from the other collider,
    // towards the listener: +y for a crate on the ground.
    EXPECT_NEAR(crateLog.LastNormal.y, 1.0f, 0.01f) << "the ground pushes the crate up";

    // Taking the crate away ends the contact without a word, and lifting it off the ground parts them.
    Log.clear();
    crate.Transform().SetPosition(vec3(10, 5, 0));
    Frames(2);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "Crate part Ground"), 1);
}

TEST_F(CPhysicsTest, CollidersThatNothingPushesAreNotToldOfEachOther)
{
    // A shell carried by its object and a rider's zone inside it, both moved by hand: neither can push the other.
    Ground();
    // The shell fills y from 0 to 1, so it touches the ground and encloses the zone, which spans
    // 0.55 to 0.85. Neither has a rigid body, and overlap alone must not produce a hit.
    CObject& shell = Box("Shell", vec3(0, 0.5f, 0), vec3(3, 1, 3));
    shell.AddComponent<CContactLog>(Log);
    CObject& zone = Box("Zone", vec3(0, 0.7f, 0), vec3(0.3f, 0.3f, 0.3f));
    zone.AddComponent<CContactLog>(Log);
    CObject& sensor = Box("Sensor", vec3(5, 1, 0), vec3(1, 1, 1));
    sensor.RequireComponent<CBoxCollider>().SetTrigger(true);
    sensor.AddComponent<CContactLog>(Log);
    // The crate's underside starts at 1.05, just above the shell's top at 1, so it drops onto the
    // shell within the first frames.
    CObject& crate = Box("Crate", vec3(0, 1.3f, 0), vec3(0.5f, 0.5f, 0.5f));
    crate.AddComponent<CRigidBody>();

    for (int i = 0; i < 60; ++i)
    {
        // Runs from 0 to 5.9. The shell reaches 1.5 ahead of its centre and the sensor begins at x
        // = 4.5, so they meet near x = 3, halfway through the loop.
        float x = 0.1f * static_cast<float>(i);
        shell.Transform().SetPosition(vec3(x, 0.5f, 0));
        zone.Transform().SetPosition(vec3(x, 0.7f, 0));
        Frames(1);
    }
    auto heard = [this](const std::string& line) { return std::find(Log.begin(), Log.end(), line) != Log.end(); };
    EXPECT_FALSE(heard("Shell hit Zone"));
    EXPECT_FALSE(heard("Zone hit Shell"));
    EXPECT_FALSE(heard("Shell hit Ground"));
    EXPECT_TRUE(heard("Shell hit Crate")) << "a dynamic body still meets what carries it";
    EXPECT_TRUE(heard("Sensor enter Shell")) << "a trigger still hears what moves into it";
}

TEST_F(CPhysicsTest, AMovingColliderThatNothingCanMeetWaitsAndWakesWhereItStandsWhenSomethingCan)
{
    // Enemy zones meet vehicles only: a crate on the default layer is the only dynamic body at first.
    SPhysicsLayerSettings settings;
    ReadRecord(settings, CJson::Parse(R"({"names": ["Default", "", "", "Ground", "", "Enemy", "Vehicle"],
        "ignored": [{"first": "Enemy", "second": "Default"}, {"first": "Enemy", "second": "Ground"},
                    {"first": "Enemy", "second": "Enemy"}]})"));
    // The layers are applied before the objects are made, since Require and Mask below look the
    // names up. Vehicle appears in no ignored pair, which leaves it as the layer that an Enemy
    // collider can meet.
    CPhysicsLayers::Apply(settings);
    Ground();
    Box("Crate", vec3(-5, 1, 0), vec3(0.5f)).AddComponent<CRigidBody>();
    CObject& zone = Scene.CreateObject("Zone");
    zone.SetLayer(CPhysicsLayers::Require("Enemy"));
    zone.AddComponent<CSphereCollider>().SetRadius(0.3f);
    // The mask lets just the Enemy layer answer, so neither the ground nor the crate can be
    // mistaken for the zone.
    auto zoneBelow = [&](float x) { return World.Raycast(vec3(x, 5, 0), vec3(0, -1, 0), 10, CPhysicsLayers::Mask({"Enemy"})); };
    float x = 0;
    // Thirty moves of 0.2 bring the zone to x = 6. The ray at 0.2, where the first move put it,
    // must find nothing, since the sphere is just 0.3 in radius.
    for (int i = 0; i < 30; ++i)
    {
        x += 0.2f;
        zone.Transform().SetPosition(vec3(x, 0.5f, 0));
        Frames(1);
    }
    ASSERT_TRUE(zoneBelow(x)) << "a ray finds it where it is after steps that left it";
    EXPECT_FALSE(zoneBelow(0.2f));

    // A sensor and a ball on the vehicle layer come where the zone went: the sensor hears it there, and the ball it
    // overlaps is pushed out gently, not by the zone's carried distance as if covered in one step.
    CObject& sensor = Box("Sensor", vec3(x, 0.5f, 0), vec3(1), CPhysicsLayers::Require("Vehicle"));
    sensor.RequireComponent<CBoxCollider>().SetTrigger(true);
    sensor.AddComponent<CContactLog>(Log);
    x += 0.2f;
    // The sensor covers x from 5.5 to 6.5, and the zone moves inside it from 6 to 6.2. The entry
    // has to be told even though the zone met nothing on the way here.
    zone.Transform().SetPosition(vec3(x, 0.5f, 0));
    Frames(2);
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Sensor enter Zone"), Log.end());
    // With the sensor gone there is again nothing on the Vehicle layer, so the ten moves below
    // carry the zone another 2 units with nothing to meet.
    sensor.Destroy();
    Frames(1);
    for (int i = 0; i < 10; ++i)
    {
        x += 0.2f;
        zone.Transform().SetPosition(vec3(x, 0.5f, 0));
        Frames(1);
    }
    CObject& ball = Scene.CreateObject("Ball");
    ball.SetLayer(CPhysicsLayers::Require("Vehicle"));
    // The centres are 0.5 apart and the radii add up to 0.6, an overlap of 0.1. Parting them fully
    // takes the ball to x + 0.6; the check asks for more than x + 0.55.
    ball.Transform().SetPosition(vec3(x + 0.5f, 0.5f, 0));
    ball.AddComponent<CSphereCollider>().SetRadius(0.3f);
    auto& body = ball.AddComponent<CRigidBody>();
    body.SetUseGravity(false);
    Frames(10);
    EXPECT_GT(ball.Transform().Position().x, x + 0.55f) << "the zone pushed the ball";
    // The zone's carried 2 units taken as the motion of one step would be a huge speed, 120 for a
    // step of a sixtieth, and would fling the ball away. Sliding out of an overlap stays well
    // under 5.
    EXPECT_LT(glm::length(body.Velocity()), 5.0f);
}

TEST_F(CPhysicsTest, ListenersMayDestroyWhatTheyMeet)
{
    CObject& mine = Box("Mine", vec3(0, 0.5f, 0), vec3(2, 1, 2));
    mine.RequireComponent<CBoxCollider>().SetTrigger(true);
    auto& log = mine.AddComponent<CContactLog>(Log);
    // Destroys the other object from inside the trigger callback, while the world is still telling
    // its events. Both crates start at the same height and overlap each other, so the second entry
    // can follow closely on the first.
    log.OnEnter = [](CCollider& other) { other.Object().Destroy(); };
    CObject& first = Box("First", vec3(0, 2, 0), vec3(0.5f, 0.5f, 0.5f));
    first.AddComponent<CRigidBody>();
    CObject& second = Box("Second", vec3(0.2f, 2, 0), vec3(0.5f, 0.5f, 0.5f));
    second.AddComponent<CRigidBody>();

    // The references read as false once their object is gone. The plain first and second must not
    // be touched after the frames have run.
    CRef<CObject> firstRef(first);
    CRef<CObject> secondRef(second);
    Frames(60);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    // The ray passes straight through the mine, which is a trigger, and must still report nothing.
    // This test has no ground, so a hit could come just from a collider left behind by a destroyed
    // crate.
    EXPECT_FALSE(World.Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10, AllLayers));
}

TEST_F(CPhysicsTest, ARagdollFallsWithWeightAndStaysInOnePiece)
{
    Ground();
    CObject& character = Scene.CreateObject("Character");
    character.Transform().SetPosition(vec3(0, 0, 0));
    CObject& hips = character.CreateChild("Hips");
    hips.Transform().SetLocalPosition(vec3(0, 1.0f, 0));
    CObject& spine = hips.CreateChild("Spine");
    spine.Transform().SetLocalPosition(vec3(0, 0.15f, 0));
    CObject& head = spine.CreateChild("Head");
    head.Transform().SetLocalPosition(vec3(0, 0.6f, 0));
    CObject& thigh = hips.CreateChild("Thigh");
    thigh.Transform().SetLocalPosition(vec3(0.12f, -0.1f, 0));
    CObject& shin = thigh.CreateChild("Shin");
    shin.Transform().SetLocalPosition(vec3(0, -0.45f, 0));

    // The bone and its parent are named by their paths under the character, and each parent is
    // listed before its children. The centre lies half the height above the joint, which suits the
    // hips, spine and head.
    auto bone = [](std::string path, std::string parent, float radius, float height, float mass)
    {
        SRagdollBone made;
        made._bone = std::move(path);
        made._parent = std::move(parent);
        made._radius = radius;
        made._height = height;
        made._center = vec3(0, height * 0.5f, 0);
        made._mass = mass;
        return made;
    };
    std::vector<SRagdollBone> bones = {
        bone("Hips", "", 0.15f, 0.3f, 12),
        bone("Hips/Spine", "Hips", 0.14f, 0.55f, 14),
        bone("Hips/Spine/Head", "Hips/Spine", 0.11f, 0.25f, 5),
        bone("Hips/Thigh", "Hips", 0.08f, 0.45f, 8),
        bone("Hips/Thigh/Shin", "Hips/Thigh", 0.06f, 0.45f, 4),
    };
    // Legs hang down from their joints.
    for (std::size_t i = 3; i < bones.size(); ++i)
    {
        bones[i]._center = vec3(0, -0.22f, 0);
        bones[i]._joint = EJointKind::Hinge;
        bones[i]._axis = vec3(1, 0, 0);
        bones[i]._lowLimit = -10;
        bones[i]._highLimit = 120;
    }
    auto& rig = character.AddComponent<CRagdollRig>();
    rig.SetBones(bones);
    rig.Build();
    ASSERT_EQ(rig.Bodies().size(), 5u);

    // Animated: the physics leaves the bones where the animation puts them.
    Frames(30);
    // The joints stack up to 1 + 0.15 + 0.6 = 1.75. Any pull of gravity over thirty frames would
    // break the tight tolerance.
    EXPECT_NEAR(head.Transform().Position().y, 1.75f, 1e-4f);

    auto distance = [](CObject& a, CObject& b) { return glm::length(a.Transform().Position() - b.Transform().Position()); };
    // Measured before the fall, 0.6 for the neck and 0.45 for the knee, so the later checks show
    // whether the joints held.
    float neck = distance(spine, head);
    float knee = distance(thigh, shin);
    rig.SetSimulated(true);
    // On the head's mass of 5 alone the impulse would give a speed of 8, on all 43 together about
    // 0.9. The joints share it out, and that strain is what could pull the body apart.
    rig.AddImpulseAt(head.Transform().Position() + vec3(0, 0.1f, 0), vec3(0, 0, 40));
    Frames(240);

    EXPECT_LT(head.Transform().Position().y, 0.5f) << "the body lies on the ground";
    EXPECT_GT(head.Transform().Position().y, 0.0f) << "and not under it";
    EXPECT_GT(head.Transform().Position().z, 0.3f) << "pushed the way it was hit";
    EXPECT_NEAR(distance(spine, head), neck, 0.05f);
    EXPECT_NEAR(distance(thigh, shin), knee, 0.05f);
    EXPECT_NEAR(distance(hips, spine), 0.15f, 0.05f);
    for (CRigidBody* body : rig.Bodies())
    {
        EXPECT_LT(glm::length(body->Velocity()), 0.3f) << body->Object().Name();
    }

    // Back to animated: the bones stay where the animation puts them again.
    rig.SetSimulated(false);
    spine.Transform().SetLocalRotation(quat(1, 0, 0, 0));
    // The fall has changed the bones' transforms, so the test does the animation's work and
    // restores the hips and spine. The head's height hangs on these two, so the leg may stay as it
    // fell.
    hips.Transform().SetPositionAndRotation(vec3(0, 1, 0), quat(1, 0, 0, 0));
    Frames(10);
    EXPECT_NEAR(head.Transform().Position().y, 1.75f, 1e-3f);
}

TEST_F(CPhysicsTest, ComponentsThatComeAndGoKeepTheWorldWhole)
{
    Ground();
    CObject& car = Scene.CreateObject("Car");
    car.Transform().SetPosition(vec3(0, 2, 0));
    auto& body = car.AddComponent<CRigidBody>();
    CObject& cabin = car.CreateChild("Cabin");
    // The cabin is 1 high with its centre at 0.5, and the bed 0.5 high at 0.25, so both undersides
    // are level with the car's origin. The car therefore rests with its own position at y = 0.
    cabin.Transform().SetLocalPosition(vec3(0, 0.5f, 0));
    cabin.AddComponent<CBoxCollider>().SetSize(vec3(1, 1, 2));
    CObject& bed = car.CreateChild("Bed");
    bed.Transform().SetLocalPosition(vec3(0, 0.25f, 1.5f));
    bed.AddComponent<CBoxCollider>().SetSize(vec3(2, 0.5f, 1));
    Frames(120);

    // Both child colliders are one body that rests on the ground.
    EXPECT_EQ(cabin.GetComponent<CCollider>()->AttachedBody().Get(), &body);
    EXPECT_NEAR(car.Transform().Position().y, 0.0f, 0.03f);
    EXPECT_NEAR(glm::dot(car.Transform().Up(), vec3(0, 1, 0)), 1.0f, 1e-3f);
    // The cabin covers z from -1 to 1 and the bed from 1 to 2, so a ray down at z = 1.5 can meet
    // the bed but not the cabin.
    auto hit = World.Raycast(vec3(0, 5, 1.5f), vec3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Bed");
    EXPECT_EQ(hit->Body().Get(), &body);

    // Without its body the wreck is static geometry; without the bed it is a cabin alone.
    car.DestroyComponent(body);
    Frames(1);
    EXPECT_FALSE(cabin.GetComponent<CCollider>()->AttachedBody());
    bed.Destroy();
    Frames(1);
    hit = World.Raycast(vec3(0, 5, 1.5f), vec3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Ground");
    // Switching an object off takes effect for the very next ray, with no frame in between; the
    // two destructions above were each given one.
    cabin.SetActive(false);
    hit = World.Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Ground");
}

TEST_F(CPhysicsTest, AMeshColliderWaitsForItsTrianglesAndSaysSoOnce)
{
    // Capturing starts before the collider exists, so its first complaint is counted too.
    TestSupport::CLogCapture warnings(ELogSeverity::Warning);
    CObject& rock = Scene.CreateObject("Rock");
    auto& collider = rock.AddComponent<CMeshCollider>();
    Frames(5);
    // A new box changes the world while the rock still has no mesh, and that must not bring the
    // warning up again. It stands at x = 5, clear of the ray at x = 0.
    Box("Pebble", vec3(5, 0, 0), vec3(1, 1, 1));
    Frames(5);
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_FALSE(World.Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10));

    auto mesh = std::make_shared<SCollisionMesh>();
    mesh->Vertices = {vec3(-1, 0, -1), vec3(1, 0, -1), vec3(0, 0, 1)};
    mesh->Indices = {0, 1, 2};
    collider.SetMesh(mesh);
    // No frame runs after the mesh is set: the ray must find the triangle at once. It comes down
    // at the origin, which lies inside the three vertices.
    auto hit = World.Raycast(vec3(0, 5, 0), vec3(0, -1, 0), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object().Name(), "Rock");
}

} // namespace
