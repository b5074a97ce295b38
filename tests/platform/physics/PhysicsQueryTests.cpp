// The world's queries: rays, sweeps and overlaps, the layers they look on, and colliders found where they stand
// however they moved since the last query.

#include "platform/json/Json.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Platform;
using PhysicsTestSupport::CPhysicsTest;

namespace
{

TEST_F(CPhysicsTest, RaysHitTheNearestColliderOnTheAskedLayersAndSeeTriggersOnlyWhenAsked)
{
    // Half of the depth of 0.5 puts the front face at 10 - 0.25 = 9.75, the distance expected
    // below.
    Box("Wall", vec3(0, 1, 10), vec3(4, 2, 0.5f), CPhysicsLayers::Require("Ground"));
    CObject& enemy = Scene.CreateObject("Enemy");
    enemy.SetLayer(CPhysicsLayers::Require("Enemy"));
    enemy.Transform().SetPosition(vec3(0, 0, 5));
    // The capsule reaches from y = 0 to 1.8. At y = 1 the ray meets its straight part, so the hit
    // lies one radius before the centre: 5 - 0.3 = 4.7.
    auto& body = enemy.AddComponent<CCapsuleCollider>();
    body.SetRadius(0.3f);
    body.SetHeight(1.8f);
    body.SetCenter(vec3(0, 0.9f, 0));
    CObject& zone = Box("Zone", vec3(0, 1, 2), vec3(2, 2, 1));
    zone.RequireComponent<CBoxCollider>().SetTrigger(true);

    struct SCase
    {
        LayerMask Mask;
        ETriggerQuery Triggers;
        const char* Expected;
        float Distance;
    };
    // The zone stands on layer 0, so the mask of Ground and Enemy leaves it out even where
    // triggers are asked for. Nothing stands on the Vehicle layer, hence the case without a hit.
    const SCase cases[] = {
        {AllLayers, ETriggerQuery::Ignore, "Enemy", 4.7f},
        {AllLayers, ETriggerQuery::Collide, "Zone", 1.5f},
        {CPhysicsLayers::Mask({"Ground"}), ETriggerQuery::Ignore, "Wall", 9.75f},
        {CPhysicsLayers::Mask({"Ground", "Enemy"}), ETriggerQuery::Collide, "Enemy", 4.7f},
        {CPhysicsLayers::Mask({"Vehicle"}), ETriggerQuery::Collide, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        // The direction has length 2 on purpose of the check: distances must come out in world
        // units, not in multiples of the vector given.
        auto hit = World.Raycast(vec3(0, 1, 0), vec3(0, 0, 2), 100, c.Mask, c.Triggers);
        if (!c.Expected)
        {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.Expected;
        EXPECT_EQ(hit->Object().Name(), c.Expected);
        EXPECT_NEAR(hit->Distance, c.Distance, 0.01f) << c.Expected;
        // The ray starts at z = 0 and runs along Z, so the z of the point equals the distance.
        EXPECT_NEAR(hit->Point.z, c.Distance, 0.01f) << c.Expected;
        EXPECT_NEAR(hit->Normal.z, -1.0f, 0.01f) << c.Expected;
    }

    std::vector<SRaycastHit> hits;
    World.RaycastAll(vec3(0, 1, 0), vec3(0, 0, 1), 100, hits, AllLayers, ETriggerQuery::Collide);
    // Hits are expected nearest first: the zone at 1.5, the enemy at 4.7 and the wall at 9.75.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Object().Name(), "Zone");
    EXPECT_EQ(hits[1].Object().Name(), "Enemy");
    EXPECT_EQ(hits[2].Object().Name(), "Wall");
    // Too short to reach anything.
    EXPECT_FALSE(World.Raycast(vec3(0, 1, 0), vec3(0, 0, 1), 1.0f));
}

TEST_F(CPhysicsTest, LayersComeFromGameDataAndUnknownNamesAreRefused)
{
    SPhysicsLayerSettings settings;
    // A name's place in the list is its layer number, and an empty name leaves its number unnamed:
    // Ragdoll is 2 and Ground is 3.
    ReadRecord(settings,
               CJson::Parse(R"({"names": ["Default", "", "Ragdoll", "Ground"], "ignored": [{"first": "Ragdoll", "second": "Ragdoll"}]})"));
    CPhysicsLayers::Apply(settings);
    EXPECT_EQ(CPhysicsLayers::Find("Ragdoll"), 2);
    // Applying settings replaces the whole table, so the fixture's Enemy is gone. Find reports an
    // unknown name as -1, while Mask throws for it.
    EXPECT_EQ(CPhysicsLayers::Find("Enemy"), -1);
    // Bit 3 for Ground and bit 0 for Default make 9.
    EXPECT_EQ(CPhysicsLayers::Mask({"Ground", "Default"}), (1u << 3) | 1u);
    // A layer may be paired with itself: ragdolls ignore each other but still collide with the
    // ground.
    EXPECT_FALSE(CPhysicsLayers::Collides(2, 2));
    EXPECT_TRUE(CPhysicsLayers::Collides(2, 3));
    EXPECT_THROW(CPhysicsLayers::Mask({"Enemy"}), CReferenceError);

    SPhysicsLayerSettings twice;
    twice._names = {"Default", "Ground", "Ground"};
    EXPECT_THROW(CPhysicsLayers::Apply(twice), CContentError);
    EXPECT_EQ(CPhysicsLayers::Find("Ragdoll"), 2) << "a refused table changes nothing";
}

TEST_F(CPhysicsTest, AColliderMovingByLittleOrMuchIsFoundWhereItStandsAndNowhereElse)
{
    // Moves smaller and larger than the room its box is given in the broad phase, one after another.
    CObject& zone = Scene.CreateObject("Zone");
    zone.AddComponent<CSphereCollider>().SetRadius(0.1f);
    // Looks straight down from y = 5 over a length of 10, so it passes the zone's height of 0
    // wherever x lies over it.
    auto downAt = [&](float x) { return World.Raycast(vec3(x, 5, 0), vec3(0, -1, 0), 10); };
    ASSERT_TRUE(downAt(0));
    float x = 0;
    for (float move : {0.01f, 0.05f, 0.15f, 0.3f, 0.02f, 1.0f, 0.25f, 4.0f})
    {
        x += move;
        zone.Transform().SetPosition(vec3(x, 0, 0));
        auto hit = downAt(x);
        ASSERT_TRUE(hit) << "after a move of " << move;
        EXPECT_NEAR(hit->Point.y, 0.1f, 0.001f);
        // The sphere has a radius of 0.1, so rays 0.11 to either side just miss. A collider still
        // found at an old place or in its enlarged box would show up here.
        EXPECT_EQ(downAt(x - 0.11f).has_value(), false) << "after a move of " << move;
        EXPECT_EQ(downAt(x + 0.11f).has_value(), false) << "after a move of " << move;
    }

    // A ball that the zone drifts into a little at a time is pushed as by a zone moved there at once.
    CObject& ball = Scene.CreateObject("Ball");
    // The moves add up to 5.78, so the ball starts at 6.28. With two radii of 0.1 the gap between
    // the surfaces is 0.3.
    ball.Transform().SetPosition(vec3(x + 0.5f, 0, 0));
    ball.AddComponent<CSphereCollider>().SetRadius(0.1f);
    // Without gravity the ball stays at the zone's height, and only contact can move it.
    ball.AddComponent<CRigidBody>().SetUseGravity(false);
    Frames(2);
    // 40 steps of 0.02 carry the zone 0.8 forward, past the place where the ball began. They touch
    // after about 15 steps.
    for (int i = 0; i < 40; ++i)
    {
        x += 0.02f;
        zone.Transform().SetPosition(vec3(x, 0, 0));
        Frames(1);
    }
    // Touching spheres have their centres 0.2 apart; asking for 0.15 allows for a little overlap
    // left by the solver.
    EXPECT_GT(ball.Transform().Position().x, x + 0.15f);
}

TEST_F(CPhysicsTest, EachQuerySeesWhatMovedOrChangedLayerSinceTheLastOne)
{
    // Two colliders on one object, a third on a child: all follow the object, and only what changed is looked at.
    CObject& crate = Box("Crate", vec3(0, 0, 5), vec3(1), CPhysicsLayers::Require("Enemy"));
    // This sphere lies wholly inside the crate's box, so the box face is what a ray meets first.
    crate.AddComponent<CSphereCollider>().SetRadius(0.2f);
    CObject& lid = crate.CreateChild("Lid");
    lid.SetLayer(crate.Layer());
    // The lid covers y from 0.75 to 1.25 and the crate from -0.5 to 0.5, so the ray at height 1
    // sees only the lid and the one at 0 only the crate.
    lid.Transform().SetLocalPosition(vec3(0, 1, 0));
    lid.AddComponent<CBoxCollider>().SetSize(vec3(0.5f));
    auto enemyAhead = [&](float y) { return World.Raycast(vec3(0, y, 0), vec3(0, 0, 1), 20, CPhysicsLayers::Mask({"Enemy"})); };
    ASSERT_TRUE(enemyAhead(0));
    ASSERT_TRUE(enemyAhead(1));

    crate.Transform().SetPosition(vec3(3, 0, 5));
    EXPECT_FALSE(enemyAhead(0));
    EXPECT_FALSE(enemyAhead(1)) << "the child moved with its parent";
    crate.Transform().SetPosition(vec3(0, 0, 5));
    ASSERT_TRUE(enemyAhead(1));

    // Only the child changes its layer; the ray at height 0 must still find the parent as an
    // enemy.
    lid.SetLayer(CPhysicsLayers::Require("Vehicle"));
    EXPECT_FALSE(enemyAhead(1)) << "a new layer counts at the next query";
    EXPECT_TRUE(enemyAhead(0));

    // Moved, then switched off or destroyed before any query looked: nothing is left behind for the next one.
    crate.Transform().SetPosition(vec3(0, 0, 7));
    crate.GetComponent<CSphereCollider>()->SetEnabled(false);
    lid.Destroy();
    auto hit = enemyAhead(0);
    ASSERT_TRUE(hit);
    // What remains is the box of size 1 centred at z = 7, whose front face is at 6.5.
    EXPECT_NEAR(hit->Point.z, 6.5f, 0.01f);
    Frames(2);
    crate.Transform().SetPosition(vec3(0, 0, 9));
    hit = enemyAhead(0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.z, 8.5f, 0.01f);

    // A query on other layers leaves what moved to the next one that asks for its layer, as it was filed or as it is now.
    auto onlyGround = [&] { return World.Raycast(vec3(0, 0, 0), vec3(0, 0, 1), 20, CPhysicsLayers::Mask({"Ground"})); };
    crate.Transform().SetPosition(vec3(0, 0, 11));
    // No collider stands on the Ground layer, so this must find nothing. It must not use up the
    // crate's pending move either, or the enemy query after it would look in the old place.
    EXPECT_FALSE(onlyGround());
    hit = enemyAhead(0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.z, 10.5f, 0.01f);
    // Layer and position both change before the next query, so the crate must be neither found
    // under its old layer nor lost when it changes back.
    crate.SetLayer(CPhysicsLayers::Require("Vehicle"));
    crate.Transform().SetPosition(vec3(0, 0, 13));
    EXPECT_FALSE(onlyGround());
    EXPECT_FALSE(enemyAhead(0)) << "filed as an enemy, it is a vehicle now";
    crate.SetLayer(CPhysicsLayers::Require("Enemy"));
    crate.Transform().SetPosition(vec3(0, 0, 15));
    EXPECT_FALSE(onlyGround());
    hit = enemyAhead(0);
    ASSERT_TRUE(hit) << "filed as a vehicle, it is an enemy now";
    EXPECT_NEAR(hit->Point.z, 14.5f, 0.01f);
}

TEST_F(CPhysicsTest, AQueryFindsAMovedColliderWhereItStandsWhetherOrNotEarlierQueriesReachedIt)
{
    // A hit zone that moves between short queries, as a bone does between a bullet's rays.
    CObject& zone = Scene.CreateObject("Zone");
    zone.AddComponent<CSphereCollider>().SetRadius(0.25f);
    std::vector<SRaycastHit> hits;
    std::vector<SRayPassage> passages;
    std::vector<CRef<CCollider>> found;
    // Each entry asks one kind of query whether it meets the zone at a given x. The rays and the
    // sweep start at y = 1 and reach down to -1. The overlaps are centred at y = 0.3 and reach
    // down to 0.2, just into the sphere, whose top is at 0.25.
    const std::vector<std::pair<const char*, std::function<bool(float)>>> queries = {
        {"ray", [&](float x) { return World.Raycast(vec3(x, 1, 0), vec3(0, -1, 0), 2).has_value(); }},
        {"every hit of a ray",
         [&](float x)
         {
             World.RaycastAll(vec3(x, 1, 0), vec3(0, -1, 0), 2, hits);
             return !hits.empty();
         }},
        {"ray through",
         [&](float x)
         {
             World.RaycastThrough(vec3(x, 1, 0), vec3(0, -1, 0), 2, passages);
             return !passages.empty();
         }},
        {"swept sphere", [&](float x) { return World.SphereCast(vec3(x, 1, 0), 0.1f, vec3(0, -1, 0), 2).has_value(); }},
        {"overlapping sphere",
         [&](float x)
         {
             World.OverlapSphere(vec3(x, 0.3f, 0), 0.1f, found);
             return !found.empty();
         }},
        {"overlapping box",
         [&](float x)
         {
             World.OverlapBox(vec3(x, 0.3f, 0), vec3(0.1f), quat(1, 0, 0, 0), found);
             return !found.empty();
         }},
    };
    float at = 0;
    for (const auto& [name, meets] : queries)
    {
        ASSERT_TRUE(meets(at)) << name;
        // Moved far: a query where it was must not meet it there, though the world still had it there.
        zone.Transform().SetPosition(vec3(at + 10, 0, 0));
        EXPECT_FALSE(meets(at)) << name << ", where it was";
        // The zone stays where it was moved to, so the next kind of query starts there; after all
        // six, at is 60.
        at += 10;
        EXPECT_TRUE(meets(at)) << name << ", where it is";
    }

    // Grown where no query reached it, it is met as far off as its new size reaches.
    zone.Transform().SetPosition(vec3(at + 10, 0, 0));
    // The zone now stands at 70 with its small size, and this short query at 60 does not come near
    // it before it grows.
    EXPECT_FALSE(queries[0].second(at));
    zone.Transform().SetLocalScale(vec3(30));
    // Scaled by 30, the radius is 0.25 * 30 = 7.5, so the surface is at 70 - 7.5 = 62.5, 2.5 from
    // the start. The ray ends at 64, well short of the centre, so the collider must be found by
    // its new extent.
    auto grown = World.Raycast(vec3(at, 0, 0), vec3(1, 0, 0), 4);
    ASSERT_TRUE(grown) << "a radius of 7.5 m";
    EXPECT_NEAR(grown->Distance, 2.5f, 0.01f);
}

TEST_F(CPhysicsTest, ManyWaitingZonesAreMetWhereTheyStandHoweverTheyMoveBetweenShortAndLongQueries)
{
    // A row of hit zones across many squares of ground, some moving between queries (into other squares, or back),
    // some changing layer, as soldiers' bones do among bullets' rays.
    constexpr int count = 40;
    std::vector<CObject*> zones;
    for (int i = 0; i < count; ++i)
    {
        CObject& zone = Scene.CreateObject("Zone" + std::to_string(i));
        zone.SetLayer(CPhysicsLayers::Require("Enemy"));
        // The zones stand 3 m apart, far more than their diameter of 0.5, so a downward ray at one
        // of them cannot meet its neighbour.
        zone.Transform().SetPosition(vec3(i * 3.0f, 0, 0));
        zone.AddComponent<CSphereCollider>().SetRadius(0.25f);
        zones.push_back(&zone);
    }
    const LayerMask enemy = CPhysicsLayers::Mask({"Enemy"});
    const auto downAt = [&](vec3 at) { return World.Raycast(at + vec3(0, 1, 0), vec3(0, -1, 0), 2, enemy); };
    std::vector<SRaycastHit> hits;
    const auto alongTheRow = [&](float z)
    {
        // The ray runs from -5 to 125. Zones get as far as x = -1 in the second round and 124 in
        // the third, so a whole row stays within its reach.
        World.RaycastAll(vec3(-5, 0, z), vec3(1, 0, 0), count * 3.0f + 10, hits, enemy);
        return hits.size();
    };
    ASSERT_EQ(alongTheRow(0), static_cast<std::size_t>(count));
    for (int round = 1; round <= 4; ++round)
    {
        // Every third zone moves, starting at 1, 2, 0 and again 1. The fourth round thus takes the
        // first round's zones back to their old x, but on another row.
        for (int i = round % 3; i < count; i += 3)
        {
            const vec3 was = zones[i]->Transform().Position();
            zones[i]->Transform().SetPosition(vec3(was.x + (round % 2 == 0 ? -7.0f : 7.0f), 0, round * 5.0f));
            // Asked right after each move, while later zones of the round have yet to move, so
            // queries and pending moves are interleaved.
            EXPECT_FALSE(downAt(was)) << "zone " << i << " where it was, round " << round;
        }
        // Odd rounds turn one zone into a vehicle. In even rounds the chosen zone already is an
        // enemy and keeps its layer. The enemies number 39, 39, 38 and 38 over the four rounds.
        zones[round]->SetLayer(CPhysicsLayers::Require(round % 2 == 0 ? "Enemy" : "Vehicle"));
        std::size_t enemies = 0;
        for (int i = 0; i < count; ++i)
        {
            const bool isEnemy = zones[i]->Layer() == CPhysicsLayers::Require("Enemy");
            enemies += isEnemy ? 1 : 0;
            auto hit = downAt(zones[i]->Transform().Position());
            // A zone turned into a vehicle must be missed even by a ray aimed at its exact place,
            // since the mask asks for enemies only.
            ASSERT_EQ(hit.has_value(), isEnemy) << "zone " << i << ", round " << round;
            if (hit)
            {
                EXPECT_EQ(&hit->Collider->Object(), zones[i]);
            }
            // A long slanting ray crosses many squares on its way to it.
            const vec3 slant = glm::normalize(vec3(1, 0, round % 2 == 0 ? 1 : -1));
            // Starts 30 m before the zone and runs 60 m, so the zone lies at its middle. Other
            // zones may be hit on the way, so only hits on this one are counted: exactly one,
            // however many squares the ray crosses.
            World.RaycastAll(zones[i]->Transform().Position() - slant * 30.0f, slant, 60, hits, enemy);
            EXPECT_EQ(std::ranges::count_if(hits, [&](const SRaycastHit& each) { return &each.Collider->Object() == zones[i]; }),
                      isEnemy ? 1 : 0)
                << "zone " << i << " on a slanting ray, round " << round;
        }
        std::size_t onRows = 0;
        // Each round moves its zones to z = 5 * round, so rows 0 up to the current round hold them
        // all. If a zone were lost, or met on two rows, the sum would differ from the number of
        // enemies.
        for (int row = 0; row <= round; ++row)
        {
            onRows += alongTheRow(row * 5.0f);
        }
        EXPECT_EQ(onRows, enemies) << "round " << round;
    }
}

TEST_F(CPhysicsTest, ACollidersNewShapeCountsAtTheNextQuery)
{
    // A ray 0.6 m above their centres passes over a small ball, crate and post until each grows.
    CObject& ball = Scene.CreateObject("Ball");
    ball.Transform().SetPosition(vec3(0, 0, 5));
    auto& sphere = ball.AddComponent<CSphereCollider>();
    sphere.SetRadius(0.2f);
    auto& box = *Box("Crate", vec3(3, 0, 5), vec3(0.4f)).GetComponent<CBoxCollider>();
    CObject& post = Scene.CreateObject("Post");
    post.Transform().SetPosition(vec3(6, 0, 5));
    auto& capsule = post.AddComponent<CCapsuleCollider>();
    capsule.SetRadius(0.2f);
    capsule.SetHeight(0.4f);
    // At first all three shapes reach only 0.2 above their centres, below the ray at 0.6.
    auto seen = [&](float x) { return World.Raycast(vec3(x, 0.6f, 0), vec3(0, 0, 1), 20).has_value(); };
    for (float x : {0.0f, 3.0f, 6.0f})
    {
        EXPECT_FALSE(seen(x)) << x;
    }

    // Each change raises the top to 1 and so into the ray: a radius of 1, half of an edge of 2,
    // and half of a height of 2.
    sphere.SetRadius(1);
    box.SetSize(vec3(2));
    capsule.SetHeight(2);
    for (float x : {0.0f, 3.0f, 6.0f})
    {
        EXPECT_TRUE(seen(x)) << x;
    }

    // The ball's top sinks to -2 + 1 = -1. The box keeps its size but, as a trigger, is skipped by
    // a plain raycast. The capsule, laid along X, rises only by its radius of 0.2.
    sphere.SetCenter(vec3(0, -2, 0));
    box.SetTrigger(true);
    capsule.SetDirection(EColliderAxis::X);
    for (float x : {0.0f, 3.0f, 6.0f})
    {
        EXPECT_FALSE(seen(x)) << x << ": moved down, made a trigger, laid down";
    }
}

TEST_F(CPhysicsTest, RaysThroughCoverReportWhereTheyEnterAndLeave)
{
    Box("Plank", vec3(0, 0, 5), vec3(2, 2, 0.1f));
    Box("Wall", vec3(0, 0, 10), vec3(2, 2, 0.5f));
    // A closed mesh crate, hit on both of its faces.
    auto mesh = std::make_shared<SCollisionMesh>();
    for (int i = 0; i < 8; ++i)
    {
        // The bits of the index choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Vertex 5
        // is (0.5, -0.5, 0.5).
        mesh->Vertices.push_back(vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    }
    // Two triangles for each of the six faces, wound counter-clockwise as seen from outside. The
    // order matters, since it decides which way a face's normal points.
    mesh->Indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    CObject& crate = Scene.CreateObject("Crate");
    crate.Transform().SetPosition(vec3(0, 0, 15));
    // The scale turns the unit crate into one of 2 m, so it reaches from z = 14 to 16, the entry
    // and exit expected below.
    crate.Transform().SetLocalScale(vec3(2, 2, 2));
    crate.AddComponent<CMeshCollider>().SetMesh(mesh);

    std::vector<SRayPassage> passages;
    World.RaycastThrough(vec3(0, 0, 0), vec3(0, 0, 1), 100, passages);
    ASSERT_EQ(passages.size(), 3u);
    EXPECT_EQ(passages[0].Collider->Object().Name(), "Plank");
    EXPECT_NEAR(passages[0].Entry, 4.95f, 0.01f);
    EXPECT_NEAR(passages[0].Exit, 5.05f, 0.01f);
    EXPECT_NEAR(passages[0].Thickness(), 0.1f, 0.01f);
    // The exit normal points out of the far face, along the ray, where an entry normal would point
    // against it.
    EXPECT_NEAR(passages[0].ExitNormal.z, 1.0f, 0.01f);
    EXPECT_EQ(passages[1].Collider->Object().Name(), "Wall");
    EXPECT_NEAR(passages[1].Thickness(), 0.5f, 0.01f);
    EXPECT_EQ(passages[2].Collider->Object().Name(), "Crate");
    EXPECT_NEAR(passages[2].Entry, 14.0f, 0.01f);
    EXPECT_NEAR(passages[2].Exit, 16.0f, 0.01f);
    // A sweep meets several of the crate's triangles but reports the crate once, where it touches first.
    std::vector<SRaycastHit> swept;
    World.SphereCastAll(vec3(0, 0, 0), 0.3f, vec3(0, 0, 1), 100, swept);
    ASSERT_EQ(swept.size(), 3u);
    EXPECT_EQ(swept[2].Collider->Object().Name(), "Crate");
    // The sphere touches when its centre is one radius before the face: 14 - 0.3 = 13.7.
    EXPECT_NEAR(swept[2].Distance, 13.7f, 0.05f);

    // A ray that starts inside the wall enters at 0; one that ends inside leaves at its length.
    World.RaycastThrough(vec3(0, 0, 10), vec3(0, 0, 1), 3, passages);
    ASSERT_EQ(passages.size(), 1u);
    EXPECT_NEAR(passages[0].Entry, 0.0f, 0.01f);
    EXPECT_NEAR(passages[0].Exit, 0.25f, 0.01f);
    // The ray ends at z = 5, in the middle of the plank, so the exit is its length of 5 rather
    // than the back face at 5.05.
    World.RaycastThrough(vec3(0, 0, 0), vec3(0, 0, 1), 5, passages);
    ASSERT_EQ(passages.size(), 1u);
    EXPECT_NEAR(passages[0].Entry, 4.95f, 0.01f);
    EXPECT_NEAR(passages[0].Exit, 5.0f, 0.01f);
}

TEST_F(CPhysicsTest, SweepsOverlapsAndPenetrationFindWhatTheyTouch)
{
    Ground();
    CObject& enemy = Box("Enemy", vec3(3, 1, 10), vec3(1, 2, 1), CPhysicsLayers::Require("Enemy"));
    Box("Barrel", vec3(-3, 0.5f, 4), vec3(1, 1, 1), CPhysicsLayers::Require("Vehicle"));

    // A thin ray passes beside the enemy; a fat one catches it.
    LayerMask enemies = CPhysicsLayers::Mask({"Enemy"});
    EXPECT_FALSE(World.Raycast(vec3(2, 1, 0), vec3(0, 0, 1), 50, enemies));
    // The enemy's side is at x = 2.5, half a metre from the ray, so a radius of 0.6 reaches it.
    auto swept = World.SphereCast(vec3(2, 1, 0), 0.6f, vec3(0, 0, 1), 50, enemies);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->Collider.Get(), enemy.GetComponent<CCollider>());
    std::vector<SRaycastHit> hits;
    // A sphere this large would cut into the ground from the start; the mask keeps the ground out
    // of the count.
    World.SphereCastAll(vec3(0, 1, 0), 4.0f, vec3(0, 0, 1), 50, hits, CPhysicsLayers::Mask({"Enemy", "Vehicle"}));
    EXPECT_EQ(hits.size(), 2u);

    std::vector<CRef<CCollider>> found;
    // The enemy's front face at z = 9.5 is 0.5 away, within the radius, while the sphere's bottom
    // at y = 0.4 clears the ground.
    World.OverlapSphere(vec3(3, 1, 9), 0.6f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->Object(), &enemy);
    World.OverlapSphere(vec3(3, 1, 8), 0.4f, found);
    // The list still held the enemy from the query before, so each query must replace its contents
    // rather than add to them.
    EXPECT_TRUE(found.empty());
    // The box is given by half its edges: it covers y from -0.1 to 0.7 and so dips into the
    // ground. Raised by 0.2 in the next query, it starts at 0.1 and clears it.
    World.OverlapBox(vec3(0, 0.3f, 7), vec3(3.2f, 0.4f, 3.2f), quat(1, 0, 0, 0), found, AllLayers);
    EXPECT_EQ(found.size(), 3u) << "ground, barrel and enemy";
    World.OverlapBox(vec3(0, 0.5f, 7), vec3(3.2f, 0.4f, 3.2f), quat(1, 0, 0, 0), found, AllLayers);
    EXPECT_EQ(found.size(), 2u) << "above the ground";
    // Turned a quarter about Y, the long box reaches the barrel no more.
    World.OverlapBox(vec3(0, 0.5f, 4), vec3(0.5f, 0.4f, 3.2f), EulerToQuat(vec3(0, 0, 0)), found, CPhysicsLayers::Mask({"Vehicle"}));
    EXPECT_TRUE(found.empty());
    // With the turn, the half length of 3.2 lies along X and passes the barrel's near side at x =
    // -2.5. In the query before it lay along Z, and the box reached only 0.5 to each side.
    World.OverlapBox(vec3(0, 0.5f, 4), vec3(0.5f, 0.4f, 3.2f), EulerToQuat(vec3(0, 90, 0)), found, CPhysicsLayers::Mask({"Vehicle"}));
    EXPECT_EQ(found.size(), 1u);

    // A crate sunk 0.2 into the ground is pushed up by 0.2.
    CObject& sunk = Box("Sunk", vec3(6, 0.3f, 0), vec3(1, 1, 1));
    // The order of the arguments matters: the direction is the way the first collider has to move
    // to leave the second, here up. The crate's bottom is at 0.3 - 0.5 = -0.2, hence the distance.
    auto penetration = World.ComputePenetration(*sunk.GetComponent<CCollider>(), *Scene.FindRoot("Ground")->GetComponent<CCollider>());
    ASSERT_TRUE(penetration);
    EXPECT_NEAR(penetration->Distance, 0.2f, 0.01f);
    EXPECT_NEAR(penetration->Direction.y, 1.0f, 0.01f);
    // Colliders that stand apart give no result at all, rather than one with a distance of zero.
    EXPECT_FALSE(World.ComputePenetration(*enemy.GetComponent<CCollider>(), *sunk.GetComponent<CCollider>()));

    SBounds bounds = enemy.GetComponent<CCollider>()->WorldBounds();
    // Extents are half sizes: the enemy is 2 high, so 1 is expected.
    EXPECT_NEAR(bounds.Extents.y, 1.0f, 1e-4f);
    // Seen from z = 0, the nearest point lies straight ahead on the front face, at 10 - 0.5 = 9.5.
    EXPECT_NEAR(enemy.GetComponent<CCollider>()->ClosestPoint(vec3(3, 1, 0)).z, 9.5f, 1e-4f);
}

} // namespace
