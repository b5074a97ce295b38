/*
 * Runs hostages built from inline YAML through stray hits, a rescue, a cut rope, a lookup by id
 * and a missing anchor. The tests strike the body or the rope directly with a made-up hit, then
 * read the outcome from the hostage's own state and from the signals that the fixture gathers off
 * a shared bus. A hostage has to go through Prepare after loading, which hands it and its animator
 * that bus. The rope's collider stays off until a rescue starts, so the order of calls matters.
 */
#include "game/hostages/Hostage.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Format.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/hits/HitInfo.h"
#include "game/hostages/HostageAnimator.h"
#include "game/hostages/HostageBinding.h"
#include "game/hostages/HostageCollection.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/mission/targets/ShowAgent.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace Platform;
using ServerData::EHostageId;

namespace
{

// A hostage on a post: body, anchors and a rope of two pieces that hang still until the rope is cut. Its references
// start at {2}, and {3} is the hostage itself, so that it can stand alone or below a collection.
constexpr const char* HostageYaml = R"(
name: {0}
components:
  - type: CHostage
    fields: {{binding: "{2}Rope#CHostageBinding", animator: "{3}#CHostageAnimator", hostageId: {1}, headUiAnchor: {2}Head, handsUiAnchor: {2}Hands}}
  - type: CHostageAnimator
children:
  - name: Head
    position: [0, 1.7, 0]
  - name: Hands
    position: [0, 1.0, -0.2]
  - name: Body
    components:
      - {{type: CBoxCollider, fields: {{size: [0.5, 1.8, 0.4]}}}}
      - {{type: CHostageBodyPart, fields: {{hostage: "{3}#CHostage"}}}}
  - name: Rope
    position: [0, 1.0, -0.25]
    components:
      - {{type: CBoxCollider, enabled: false, fields: {{size: [0.3, 0.3, 0.1]}}}}
      - type: CHostageBinding
        fields: {{hostage: "{3}#CHostage", collider: "{2}Rope#CBoxCollider", ropeRigidbodies: ["{2}Rope/Left#CRigidBody", "{2}Rope/Right#CRigidBody"],
                 ropeColliders: ["{2}Rope/Left#CBoxCollider", "{2}Rope/Right#CBoxCollider"]}}
    children:
      - name: Left
        components: [{{type: CRigidBody, fields: {{mass: 0.1, kinematic: true}}}}, {{type: CBoxCollider, enabled: false}}]
      - name: Right
        components: [{{type: CRigidBody, fields: {{mass: 0.1, kinematic: true}}}}, {{type: CBoxCollider, enabled: false}}]
)";

/// A hostage's marker that only writes down what it is told.
class CHostageMarkerProbe final : public Platform::CLifetimeOwner, public IShowAgent, public IShowAgentHostage
{
public:
    void Setup(CGameCameraController&, CRef<CObject>, bool) override {}
    void Hide() override {}
    void ReturnToPool() override {}
    void Setup(CGameCameraController&, CRef<CObject> head, CRef<CObject> hands) override
    {
        // Raw pointers are enough here, as they are only compared with the anchors found by path.
        Head = head.Get();
        Hands = hands.Get();
        Looks.push_back("head");
    }
    void SwitchToHandcuffs() override { Looks.push_back("handcuffs"); }
    void SwitchToSaved() override { Looks.push_back("saved"); }

    CObject* Head = nullptr;
    CObject* Hands = nullptr;
    // One list for all looks keeps their order, so a test can demand head, then handcuffs, then
    // saved.
    std::vector<std::string> Looks;
};

// Turns signals into plain values: Ends keeps the mission failures in order and Freed counts the
// rescues, so a test can also see that something was not sent, or not sent twice.
class CHostageTest : public testing::Test
{
protected:
    CHostageTest()
    {
        Bus.Subscribe<CMissionEndSignal>([this](const CMissionEndSignal& signal) { Ends.push_back(signal.FailedType); });
        Bus.Subscribe<CHostageFreedSignal>([this](const CHostageFreedSignal&) { ++Freed; });
    }
    // A destructor's body runs before the members are destroyed, so the scene's objects go while
    // the bus, the physics world and the scheduler still exist.
    ~CHostageTest() override { Scene.DestroyAll(); }

    CHostage& MakeHostage(const std::string& name, EHostageId id = EHostageId::FemaleIraq)
    {
        // With an empty prefix and "." the references start at the loaded root:
        // "Rope#CHostageBinding" for the binding and ".#CHostage" for the hostage itself.
        return Prepare(Loader.Instantiate(ParseYaml(Format(HostageYaml, name, EnumName(id), "", "."), name + ".yaml"), Scene));
    }

    /// The hostage's tree as one child of a larger tree.
    static std::string AsChild(const std::string& name, EHostageId id)
    {
        // Here the references start at the larger tree's root, so for First they read
        // "First/Rope#CHostageBinding" and "First#CHostage".
        std::string yaml = Format(HostageYaml, name, EnumName(id), name + "/", name);
        std::string child;
        bool first = true;
        // The raw string opens with a line break, which starting at 1 skips. It also ends with
        // one, so find succeeds for the last line too and end never becomes npos.
        for (std::size_t start = 1, end; start < yaml.size(); start = end + 1)
        {
            end = yaml.find('\n', start);
            // The dash makes the first line a list item, and four spaces put the later lines level
            // with the text after it, so "name" and "components" stay keys of the same mapping.
            child += (first ? "  - " : "    ") + yaml.substr(start, end - start) + "\n";
            first = false;
        }
        return child;
    }

    CHostage& Prepare(CObject& object)
    {
        auto& hostage = object.RequireComponent<CHostage>();
        // The bus has to be in place before the animator's Initialize runs. MakeHostage comes
        // through here by itself, while hostages inside a larger tree need a call each.
        hostage.Inject(Bus);
        object.RequireComponent<CHostageAnimator>().Inject(Bus);
        object.RequireComponent<CHostageAnimator>().Initialize();
        return hostage;
    }

    // Only the source varies, so a different outcome comes from who did the damage. The other
    // numbers agree with each other: from (0, 1, -80) to (0, 1, 0) is 80 along +z.
    static CHitInfo HitFrom(EDamageSourceType source)
    {
        return CHitInfo(10, 0, nullptr, source, vec3(0, 1, 0), vec3(0, 0, 1), vec3(0, 1, -80), 80);
    }
    static CHostageBodyPart& Body(CHostage& hostage) { return hostage.Object().FindPath("Body")->RequireComponent<CHostageBodyPart>(); }

    CScheduler Scheduler;
    CPhysicsWorld Physics;
    OrvaneEngine::CRootEventBus Bus;
    CScene Scene{"Hostages"};
    CTemplateLoader Loader;
    // Initialised through Scene, so it must stay declared below it.
    CGameCameraController& Camera = Scene.CreateObject("Camera").AddComponent<CGameCameraController>();
    std::vector<EMissionFailedType> Ends;
    int Freed = 0;
};

TEST_F(CHostageTest, ShootingABystanderFailsTheMissionButABlastDoesNot)
{
    CHostage& hostage = MakeHostage("Hostage");
    // The two sources that must not fail the mission go first, so one empty check covers both. The
    // one-element list after the player's hit then shows a single failure.
    Body(hostage).Hit(HitFrom(EDamageSourceType::Explosion));
    Body(hostage).Hit(HitFrom(EDamageSourceType::Agent));
    EXPECT_TRUE(Ends.empty());
    Body(hostage).Hit(HitFrom(EDamageSourceType::Player));
    EXPECT_EQ(Ends, (std::vector{EMissionFailedType::AllyEliminated}));
    EXPECT_FALSE(hostage.Binding().IsColliderEnabled()) << "no bullet can reach the rope before the rescue";
}

TEST_F(CHostageTest, ARescueOpensTheRopeToBulletsAndACutRopeFreesTheHostageOnce)
{
    CHostage& hostage = MakeHostage("Hostage");
    CHostageMarkerProbe marker;
    hostage.ShowMarker(&marker, Camera);
    EXPECT_EQ(marker.Head, hostage.Object().FindPath("Head"));
    EXPECT_EQ(marker.Hands, hostage.Object().FindPath("Hands"));

    hostage.StartRescue();
    EXPECT_TRUE(hostage.IsRescueAvailable());
    EXPECT_TRUE(hostage.Binding().IsColliderEnabled());
    EXPECT_TRUE(hostage.Object().RequireComponent<CHostageAnimator>().IsWaitingResque());
    // The root has no position in the YAML, so the rope's own offset of (0, 1.0, -0.25) is the
    // centre to expect.
    EXPECT_NEAR(glm::distance(hostage.Binding().RopeCenterPosition(), vec3(0, 1.0f, -0.25f)), 0, 0.01f);

    // The player's bullet on the body during the rescue fails nothing; a blast does not cut the rope.
    Body(hostage).Hit(HitFrom(EDamageSourceType::Player));
    hostage.Binding().Hit(HitFrom(EDamageSourceType::Explosion));
    EXPECT_TRUE(Ends.empty());
    EXPECT_FALSE(hostage.IsFreed());

    hostage.Binding().Hit(HitFrom(EDamageSourceType::Player));
    EXPECT_TRUE(hostage.IsFreed());
    EXPECT_EQ(Freed, 1);
    EXPECT_FALSE(hostage.Binding().IsColliderEnabled());
    EXPECT_FALSE(hostage.Object().RequireComponent<CHostageAnimator>().IsWaitingResque());
    // Both pieces start kinematic with their colliders off, and the cut must reverse both settings
    // on both pieces.
    for (const char* piece : {"Rope/Left", "Rope/Right"})
    {
        EXPECT_FALSE(hostage.Object().FindPath(piece)->RequireComponent<CRigidBody>().IsKinematic()) << piece;
        EXPECT_TRUE(hostage.Object().FindPath(piece)->RequireComponent<CBoxCollider>().IsEnabled()) << piece;
    }
    // The order spans the whole test, from ShowMarker to the cut. Afterwards the hostage must have
    // let go of the marker, a local that dies before the hostage does.
    EXPECT_EQ(marker.Looks, (std::vector<std::string>{"head", "handcuffs", "saved"}));
    EXPECT_EQ(hostage.Marker(), nullptr);

    hostage.Binding().Hit(HitFrom(EDamageSourceType::Player));
    EXPECT_EQ(Freed, 1);
}

TEST_F(CHostageTest, TwoHostagesOfOneIdAreEachFreedByTheirOwnRope)
{
    // Two children share an id, and the third has None to show that a hostage whose id is not
    // asked for stays inactive.
    const std::string yaml = "name: Hostages\ncomponents: [{type: CHostageCollection, fields: {hostages: [First#CHostage, "
                             "Second#CHostage, Other#CHostage]}}]\nchildren:\n" +
                             AsChild("First", EHostageId::FemaleIraq) + AsChild("Second", EHostageId::FemaleIraq) +
                             AsChild("Other", EHostageId::None);
    CObject& root = Loader.Instantiate(ParseYaml(yaml, "hostages.yaml"), Scene);
    CHostage& first = Prepare(*root.FindPath("First"));
    CHostage& second = Prepare(*root.FindPath("Second"));
    CHostage& other = Prepare(*root.FindPath("Other"));
    auto& collection = root.RequireComponent<CHostageCollection>();
    collection.Inject(Bus);
    collection.Initialize();
    EXPECT_FALSE(first.Object().ActiveSelf()) << "nobody is held until a mission with a rescue sets the hostages up";

    const std::vector<EHostageId> ids{EHostageId::FemaleIraq};
    collection.SetupMissionHostages(ids);
    EXPECT_TRUE(first.Object().ActiveSelf());
    EXPECT_TRUE(second.Object().ActiveSelf());
    EXPECT_FALSE(other.Object().ActiveSelf());

    // Asking over the bus covers the collection's answer to the request as well as its lookup by
    // id.
    auto found =
        Bus.ProcessTask<CGetHostagesRequest, CGetHostagesResponse>().value().HostageCollection->GetHostages(EHostageId::FemaleIraq);
    ASSERT_EQ(found.size(), 2u);
    for (const CRef<CHostage>& hostage : found)
    {
        hostage->StartRescue();
    }
    // Freed counts both hostages together, so 1 and then 2 means one signal per rope. The shared
    // id must not carry the first rescue over to the second hostage.
    first.Binding().Hit(HitFrom(EDamageSourceType::Player));
    EXPECT_EQ(Freed, 1);
    EXPECT_FALSE(second.IsFreed());
    second.Binding().Hit(HitFrom(EDamageSourceType::Player));
    EXPECT_EQ(Freed, 2);
}

TEST_F(CHostageTest, AHostageWithoutAnchorsCannotShowItsMarkerAndTheKillCameraSlowsIt)
{
    CHostage& hostage = MakeHostage("Hostage");
    // Hands is still there: losing one of the two anchors is enough for the error.
    hostage.Object().FindPath("Head")->Destroy();
    CHostageMarkerProbe marker;
    try
    {
        hostage.ShowMarker(&marker, Camera);
        // Without this, a ShowMarker that returned normally would let the test pass, as the catch
        // block would not run.
        ADD_FAILURE() << "no error";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "CHostage 'Hostage' has missing UI anchor references!");
    }

    // The scale reaches the animator over the bus it was given in Prepare, with no direct call.
    Bus.Send(CBulletTimeScaleChangeSignal(0.05f));
    EXPECT_FLOAT_EQ(hostage.Object().RequireComponent<CHostageAnimator>().Speed(), 0.05f);
}

} // namespace
