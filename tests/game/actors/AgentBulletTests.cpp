#include "game/actors/shooting/AgentBullet.h"

#include "platform/app/FrameLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "game/actors/shooting/AgentBulletFactory.h"
#include "game/hits/HitInfo.h"
#include "game/hits/IImpactable.h"
#include "game/impacts/ImpactableObject.h"
#include "game/vfx/VisualTrail.h"
#include "game/world/Layer.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

/// The player as an agent's bullet reaches it: a part that counts the hits dealt to it.
class CHitCountingPart final : public IDamageableTransform
{
public:
    explicit CHitCountingPart(Platform::CScene& scene) : _object(scene.CreateObject("Player")) {}
    Platform::CTransform& Transform() const override { return _object.Transform(); }
    Platform::SUniqueId HitId() const override { return _id; }
    void Hit(const CHitInfo& hitInfo) override { Damage.push_back(hitInfo.Damage); }

    std::vector<float> Damage;

private:
    Platform::CObject& _object;
    Platform::SUniqueId _id = Platform::SUniqueId::New();
};

/// Something a missed bullet passes through on its way, as it does an agent's body: it counts the hits it takes.
class CShootThroughDummy final : public Platform::CComponent, public IImpactDamageable
{
public:
    EImpactId ImpactId() const override { return EImpactId::Flesh; }
    Platform::CTransform& Transform() const override { return Object().Transform(); }
    bool IsReduceDamage() const override { return true; }
    bool TriggerShoot() const override { return false; }
    bool IsShootThrough() const override { return true; }
    float ImpactScale() const override { return 1.0f; }
    Platform::SUniqueId HitId() const override { return Id; }
    void Hit(const CHitInfo& hitInfo) override { Damage.push_back(hitInfo.Damage); }

    Platform::SUniqueId Id = Platform::SUniqueId::New();
    std::vector<float> Damage;
};

class CAgentBulletTest : public testing::Test
{
protected:
    CAgentBulletTest()
    {
        CLayer::Apply();
        World.Pools.AddEffects(World.VfxPool, {{EVfxId::Trail, "CVisualTrail"}}, World.Scene);
    }
    ~CAgentBulletTest() override { Platform::CPhysicsLayers::Reset(); }

    /// A wall across the line of fire, halfway to the player.
    void BuildWall()
    {
        Platform::CObject& wall = World.Scene.CreateObject("Wall");
        wall.SetLayer(CLayer::Obstacle);
        wall.AddComponent<Platform::CBoxCollider>().SetSize(Platform::vec3(10, 10, 1));
        wall.AddComponent<CImpactableObject>().SetImpact(EImpactId::Concrete, false);
        wall.Transform().SetPosition(Platform::vec3(0, 0, 20));
    }

    /// Steps the bullet on real time, as the time tick does, until it is done with.
    static void Fly(CAgentBullet& bullet)
    {
        for (int frame = 0; frame < 300 && !bullet.IsFinished(); ++frame)
        {
            bullet.Step(1.0f / 60.0f);
        }
    }

    CAgentWorld World;
    Platform::CSceneManager Scenes;
    Platform::CFrameLoop Loop{World.World.Scheduler, Scenes};
    Platform::CPhysicsWorld Physics{Loop};
    CHitCountingPart Player{World.Scene};
};

TEST_F(CAgentBulletTest, ADamagingBulletHitsThePlayerOnceOnArrivalUnlessAWallStopsItOnTheWay)
{
    Player.Transform().SetPosition(Platform::vec3(0, 0, 40));
    for (bool wall : {false, true})
    {
        if (wall)
        {
            BuildWall();
        }
        Player.Damage.clear();
        auto& trail = World.Vfx.Get<CVisualTrail>(EVfxId::Trail);
        CAgentBullet& bullet = World.Bullets.CreateBullet(trail, Player, Platform::vec3(0), 12, 3, Platform::SUniqueId::New(), true, true);
        Fly(bullet);
        EXPECT_TRUE(bullet.IsFinished()) << "wall " << wall;
        EXPECT_LT(bullet.DistanceTravelled(), wall ? 30.0f : 45.0f) << "wall " << wall;
        EXPECT_EQ(Player.Damage, wall ? std::vector<float>{} : std::vector<float>{12.0f}) << "wall " << wall;
    }
}

// A miss flies on toward its end point and deals its damage to what it passes: each thing once however long it is
// inside it, never the one who fired it, and it is spent after 500 units.
TEST_F(CAgentBulletTest, AMissDamagesWhatItPassesOnceNeverItsShooterAndFliesFiveHundredUnits)
{
    Platform::CObject& body = World.Scene.CreateObject("Body");
    body.SetLayer(CLayer::Character);
    body.AddComponent<Platform::CBoxCollider>().SetSize(Platform::vec3(2, 2, 12));
    body.Transform().SetPosition(Platform::vec3(0, 0, 30));
    auto& dummy = body.AddComponent<CShootThroughDummy>();
    for (bool ownShot : {false, true})
    {
        dummy.Damage.clear();
        auto& trail = World.Vfx.Get<CVisualTrail>(EVfxId::Trail);
        const Platform::SUniqueId shooter = ownShot ? dummy.Id : Platform::SUniqueId::New();
        CAgentBullet& bullet = World.Bullets.CreateBullet(trail, Platform::vec3(0, 0, 100), Platform::vec3(0), 9, 2, shooter);
        Fly(bullet);
        EXPECT_EQ(dummy.Damage, ownShot ? std::vector<float>{} : std::vector<float>{9.0f}) << "own shot " << ownShot;
        EXPECT_TRUE(bullet.IsFinished());
        EXPECT_GE(bullet.DistanceTravelled(), 500.0f);
        EXPECT_LT(bullet.DistanceTravelled(), 500.0f + CAgentBullet::BulletSpeed / 60.0f);
    }
}

} // namespace
