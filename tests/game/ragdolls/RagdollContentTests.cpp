#include "game/ragdolls/Ragdoll.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "engine/events/RootEventBus.h"
#include "data/missions/EBodyPart.h"
#include "game/characters/CharacterBodyPart.h"
#include "game/hits/Effect.h"
#include "game/ragdolls/RagdollBodyPart.h"
#include "game/ragdolls/RagdollWaterSplash.h"
#include "game/vfx/VfxCollection.h"
#include "game/world/Layer.h"
#include "support/ContentFolder.h"
#include "support/game/InstantiatorWorld.h"
#include "support/game/PhysicsScene.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Morvik;
using namespace Platform;
using ServerData::EBodyPart;

namespace
{

// The ragdoll every character falls with, read from its content, over a flat yard.
class CRagdollContentTest : public testing::Test, protected MorvikTest::CPhysicsScene
{
protected:
    CRagdollContentTest() : CPhysicsScene("Yard")
    {
        Box("Ground", vec3(0, -0.5f, 0), vec3(20, 1, 20));
        const auto source = std::filesystem::path(TestSupport::ContentFolder()) / "templates/characters/shared/Ragdoll.yaml";
        Ragdoll = &CTemplateLoader().Instantiate(LoadYamlFile(source.string()), Scene).RequireComponent<CRagdoll>();
    }

    CRagdoll* Ragdoll = nullptr;
};

} // namespace

// The rifle is part of the body mesh on the right hand, pointing ahead of the chest: a body that falls on its back
// with the hand held stiff at the end of the forearm would leave it standing straight up out of the hand.
TEST_F(CRagdollContentTest, ABodyOnItsBackLetsTheRifleInItsHandGoDownToTheGround)
{
    CRagdollBodyPart* hand = Ragdoll->GetBodyPartOrDefault(EBodyPart::RightHand);
    ASSERT_NE(hand, nullptr) << "the right hand, and the rifle in it, must be a body of the ragdoll";
    EXPECT_EQ(hand->Transform().Object().Layer(), CLayer::HeldWeapon);

    // On its back, a little off straight so that the rifle starts nearly upright, just clear of the ground.
    Ragdoll->Transform().SetPositionAndRotation(vec3(0, 0.3f, -1), EulerToQuat(vec3(-80, 0, 0)));
    Ragdoll->OnGetFromPool();
    ASSERT_GT(hand->Transform().Forward().y, 0.9f);
    Ragdoll->Fall();
    Seconds(4);

    const vec3 forward = hand->Transform().Forward();
    const vec3 muzzle = hand->Transform().Position() + forward * 0.8f;
    EXPECT_LT(forward.y, 0.5f) << "the rifle still points at the sky";
    EXPECT_LT(muzzle.y, 0.45f);
    // Laid in the hand across the other forearm and the chest, the rifle does not throw the body about.
    CRagdollBodyPart* hips = Ragdoll->GetBodyPartOrDefault(EBodyPart::LowerBody);
    ASSERT_NE(hips, nullptr);
    EXPECT_LT(hips->Transform().Position().y, 0.4f);
    EXPECT_LT(glm::length(vec3(hips->Transform().Position().x, 0, hips->Transform().Position().z + 1)), 1.0f);
}

// A pooled ragdoll serves one body after another: whatever pose the last fall left it in, the next starts from the pose
// of its first use, still and held, under the parent it had when it was taken.
TEST_F(CRagdollContentTest, AReturnedRagdollLiesStillInItsFirstPoseUnderItsPoolsParent)
{
    CObject& pool = Ragdoll->Object().Scene().CreateObject("Pool");
    CObject& seat = Ragdoll->Object().Scene().CreateObject("Seat");
    seat.Transform().SetPosition(vec3(3, 1, 0));
    Ragdoll->Object().SetParent(&pool, false);
    Ragdoll->Transform().SetPosition(vec3(0, 1.2f, 0));
    Ragdoll->OnGetFromPool();
    std::vector<std::pair<vec3, quat>> firstPose;
    for (CRagdollBodyPart* part : Ragdoll->BodyParts())
    {
        firstPose.emplace_back(part->Transform().LocalPosition(), part->Transform().LocalRotation());
    }

    // Taken to a vehicle's seat, pushed and left to fall there.
    Ragdoll->SetParent(&seat.Transform());
    EXPECT_EQ(Ragdoll->Object().Parent(), &seat);
    Ragdoll->Fall();
    SBodyPartHitInfo hit;
    hit.BodyPart = EBodyPart::UpperBody;
    hit.HitPoint = Ragdoll->GetBodyPartOrDefault(EBodyPart::UpperBody)->Transform().Position();
    hit.HitForce = vec3(0, 0, 40);
    Ragdoll->ApplyHit(hit);
    // A toe the ragdoll has no body for takes nothing.
    hit.BodyPart = EBodyPart::LeftToe;
    ASSERT_EQ(Ragdoll->GetBodyPartOrDefault(EBodyPart::LeftToe), nullptr);
    Ragdoll->ApplyHit(hit);
    Seconds(1);
    Ragdoll->SetParent(nullptr);
    EXPECT_EQ(Ragdoll->Object().Parent(), &pool) << "none means the parent it had when taken";
    Ragdoll->SetParent(&seat.Transform());

    Ragdoll->OnReturnToPool();
    EXPECT_EQ(Ragdoll->Object().Parent(), &pool);
    Seconds(1);
    for (std::size_t i = 0; i < Ragdoll->BodyParts().size(); ++i)
    {
        CRagdollBodyPart& part = *Ragdoll->BodyParts()[i];
        EXPECT_EQ(part.State(), ERagdollState::None) << EnumName(part.Part());
        EXPECT_TRUE(part.RigidBody().IsKinematic()) << EnumName(part.Part());
        EXPECT_LT(glm::length(part.Transform().LocalPosition() - firstPose[i].first), 1e-4f) << EnumName(part.Part());
        EXPECT_GT(std::abs(glm::dot(part.Transform().LocalRotation(), firstPose[i].second)), 0.9999f) << EnumName(part.Part());
    }
}

// A body that falls into the water throws up one splash, however many of its bones go under, and a barrel that falls
// in throws up its own; the hit zones of the living, which ride their bones through the shallows, pass unnoticed.
TEST_F(CRagdollContentTest, ABodyFallingIntoWaterSplashesOnceAndTheLivingPassUnnoticed)
{
    OrvaneEngine::CRootEventBus bus;
    MorvikTest::CInstantiatorWorld effects(Scheduler, bus);
    auto& pool = Scene.CreateObject("Vfx").AddComponent<CVfxPool>();
    effects.AddEffects(pool, {{EVfxId::WaterSplash, "CTimedVisual"}}, Scene);
    CVfxCollection vfx(bus, pool);
    CObject& water = Scene.CreateObject("Water");
    water.SetLayer(CLayer::Water);
    water.AddComponent<CBoxCollider>().SetSize(vec3(8, 0.6f, 8));
    water.RequireComponent<CBoxCollider>().SetTrigger(true);
    water.AddComponent<CRagdollWaterSplash>().Inject(vfx);

    // Every bone of the body is linked to a hit zone of one character, as a killed character's ragdoll is.
    Ragdoll->Transform().SetPosition(vec3(0, 2, 0));
    Ragdoll->OnGetFromPool();
    for (CRagdollBodyPart* part : Ragdoll->BodyParts())
    {
        CObject& bone = Scene.CreateObject("Bone");
        bone.Transform().SetPositionAndRotation(part->Transform().Position(), part->Transform().Rotation());
        part->Link(bone.AddComponent<CCharacterBodyPart>());
    }
    CObject& zone = Scene.CreateObject("LivingZone");
    zone.SetLayer(CLayer::Character);
    zone.AddComponent<CSphereCollider>();
    zone.Transform().SetPosition(vec3(-2, 2, 2));
    Ragdoll->Fall();
    for (float y = 2; y > 0; y -= 0.1f)
    {
        zone.Transform().SetPosition(vec3(-2, y, 2));
        Frame();
    }
    Seconds(2);
    EXPECT_EQ(vfx.InUseCount(), 1u);

    CObject& barrel = Scene.CreateObject("Barrel");
    barrel.SetLayer(CLayer::PhysicalObjects);
    barrel.Transform().SetPosition(vec3(2, 2, -2));
    barrel.AddComponent<CSphereCollider>();
    barrel.AddComponent<CRigidBody>();
    Seconds(2);
    EXPECT_EQ(vfx.InUseCount(), 2u);
}
